/*
 * Blocks a button while it shakes, and changes its style by name.
 */
#include "quillo/view/widgets/button_view.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/text/text_label.h"
#include "quillo/vfx/widget_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ButtonView, (Component), ShakeVfx_, Button_, ButtonRectTransform_, (CoinsText_, Optional),
            (DsLayoutHelper_, Optional), CoinsTextColor_);

void ButtonView::ShakeButton() {
    Button_->SetInteractable(false);
    // This callback is what makes the button pressable again, so it is handed over before the
    // shake starts.
    ShakeVfx_->Setup(CoinsText_, Bind(this, [this] { Button_->SetInteractable(true); }));
    ShakeVfx_->ShakeRotation(ButtonRectTransform_);
    if (CoinsText_) ShakeVfx_->ShakeColor(CoinsText_, CoinsTextColor_);
}

void ButtonView::ChangeTo(const std::string& styleName) {
    // Needs a layout helper, which is optional; callers can ask LayoutHelper() first.
    DsLayoutHelper_->ChangeTo(styleName);
}

FIELD_TABLE(PowerupButtonView, (Component), Kinemator_);

}  // namespace Velkor::Quillo::View
