/*
 * Handles the clock's colours, the slider that ends a round and the fitting of content to short
 * screens. The slider goes from Setup, which leaves it waiting, to Enable, which makes it usable,
 * and a release near its end disables it and calls back. Its interactable state is the only record
 * of whether it is enabled.
 */
#include "quillo/view/round/round_views.h"

#include <utility>

#include "base/field_table.h"
#include "base/format.h"
#include "base/logging.h"
#include "engine/render/image.h"
#include "engine/text/text_label.h"
#include "quillo/vfx/round_vfx.h"
#include "quillo/view/design_system/ds_views.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RoundView, (Component), TimerBackground_, TimerText_, TimerBackgroundColor_, TimerTextColor_);
FIELD_TABLE(DudaButtonView, (Component), DudaSlider_, DsLayoutChanger_, DudaButtonVfx_);
FIELD_TABLE(ContentHideView, (Component), HidingElement_, ParentRect_, BottomContent_);
FIELD_TABLE(LeftElementsView, (Component), Kinemator_);

void RoundView::ChangeTimerColor() {
    TimerText_->SetColor(TimerTextColor_);
    Tint(TimerBackground_, TimerBackgroundColor_);
}

void DudaButtonView::Setup(Action<> callback) {
    Callback_ = std::move(callback);
    Disable();
    DsLayoutChanger_->ChangeTo("Waiting");
}

void DudaButtonView::Enable() {
    DudaSlider_->SetInteractable(true);
    DsLayoutChanger_->ChangeTo("Ready");
}

void DudaButtonView::Disable() {
    // Leaves the layout alone, so after a completed slide the button keeps the "Ready" look until
    // Setup is called again.
    DudaSlider_->SetInteractable(false);
}

bool DudaButtonView::Enabled() const {
    return DudaSlider_->Interactable();
}

void DudaButtonView::OnPointerUp(const PointerEvent&) {
    constexpr float FarEnough = 0.9f;
    if (!Enabled()) return;
    // A release at 0.9 or beyond counts as complete, while one at 0.85 sends the slider back to
    // zero and leaves it enabled.
    if (DudaSlider_->Value() < FarEnough) return DudaButtonVfx_->MoveSliderToZero(DudaSlider_);
    // Disabling comes before the callback, so a callback that calls Enable is not undone
    // afterwards.
    Disable();
    Callback_();
}

void DudaButtonView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, DsLayoutChanger_, {"Waiting", "Ready"});
}

void ContentHideView::OnRectResized() {
    constexpr float HeightForEverything = 850;
    constexpr float HeightForFullContent = 660;
    constexpr float ShrunkContentHeight = 500;
    // At a height of 900 everything stays; at 700 only the element is hidden; at 600 the bottom
    // content is also set to 500.
    HidingElement_->SetActive(ParentRect_->Height() >= HeightForEverything);
    if (ParentRect_->Height() >= HeightForFullContent) return;
    BottomContent_->SetHeight(ShrunkContentHeight);
    Log::I(this, Strings::Format("Changed rect height to: {0}", BottomContent_->Height()));
}

}  // namespace Velkor::Quillo::View
