/*
 * Sets up a dialog box as a tooltip and passes showing and hiding on to it. Setup clears the
 * focused object, so SetDialogBoxFocusedObj has to come after it.
 */
#include "quillo/view/tooltip/gameplay_tool_tip_view.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/view/widgets/dialog_box_view.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(GameplayToolTipView, (Component), DialogBoxView_, ImageComponents_, OneWordColor_);

void GameplayToolTipView::Setup(bool isOneWord) {
    DialogBoxView_->Setup(Canvas::RootOf(this));
    DialogBoxView_->DialogFocusedObj = nullptr;
    // Leaves without resetting any colour: a view set up with true and later with false keeps
    // OneWordColor_ on its images.
    if (!isOneWord) return;
    for (const auto& image : ImageComponents_) {
        image->SetColor(Tamsel::Corvex::DsColorComponent::Of(OneWordColor_), {});
        image->UpdateDesign();
    }
}

void GameplayToolTipView::SetDialogBoxFocusedObj(const AnyObject& object) {
    DialogBoxView_->DialogFocusedObj = object->GetTransform();
}

void GameplayToolTipView::ShowAndHide(bool simple, Action<> onComplete) {
    DialogBoxView_->ShowAndHide(simple, std::move(onComplete));
}

void GameplayToolTipView::Hide() {
    DialogBoxView_->Hide();
}

}  // namespace Velkor::Quillo::View
