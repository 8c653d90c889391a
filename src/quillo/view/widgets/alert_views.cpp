/*
 * Holds three small alert parts, each of which hands its one decision to a widget: a sprite, a
 * burst of sparkles or a layout.
 */
#include "quillo/view/widgets/alert_views.h"

#include "base/field_table.h"
#include "engine/render/image.h"
#include "quillo/view/widgets/counter_views.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ConnectionErrorAlertView, (Component), ConnectionImage_, BackendImage_, ErrorIcon_);

void ConnectionErrorAlertView::SetErrorIcon(bool isInternetError) {
    // Every error that is not an internet error shows BackendImage_.
    ErrorIcon_->SetSprite(isInternetError ? ConnectionImage_ : BackendImage_);
}

FIELD_TABLE(NoCoinsAlertView, (Component), Sparkles_);

void NoCoinsAlertView::Setup() {
    Sparkles_->ShowSparkles();
}

FIELD_TABLE(PendingPurchaseAlertView, (Component), LayoutChanger_);

void PendingPurchaseAlertView::Setup(Product product) {
    LayoutChanger_->ChangeTo(product);
}

void PendingPurchaseAlertView::OnValidate(std::vector<std::string>& problems) {
    // Goes by the Product enum, so a product added there needs a layout in LayoutChanger_ as well.
    Tamsel::Corvex::RequireLayouts<Product>(problems, LayoutChanger_);
}

}  // namespace Velkor::Quillo::View
