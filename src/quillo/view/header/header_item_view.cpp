/*
 * Drives one header counter: its animations are left to effect components, while this class
 * decides when its canvas overrides the sorting order. Two things can lift the canvas, a highlight
 * and a collect animation, and AutoChangeCanvasOrder_ records the highlight so that the animation
 * does not undo it. ButtonIsActive_, set by ShowButton, decides whether Highlight may touch the
 * button at all.
 */
#include "quillo/view/header/header_item_view.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/render/canvas.h"
#include "quillo/vfx/counter_vfx.h"
#include "quillo/vfx/widget_vfx.h"
#include "tamsel/corvex/bag.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(HeaderItemView, (Component), ChangeCanvasOrder_, CoinsTextColor_, Button_, (ButtonIcon_, Optional), Canvas_,
            CoinsText_, (BagItem_, Optional), HeaderItemVfx_, ShakeVfx_, (Slider_, Optional), FeedbackKinem_,
            FeedbackDsLayoutChanger_);

void HeaderItemView::OnCreate() {
    // Focus only switches the highlight on. Nothing here ends it, so that takes a call to
    // Highlight(false).
    if (BagItem_) BagItem_->OnFocus.Add(Bind(this, [this] { Highlight(true); }));
}

Event<>& HeaderItemView::OnCollectFirstHit() {
    // The spare event lets callers subscribe without asking whether this counter has a bag item.
    return BagItem_ ? BagItem_->OnCollectFirstHit : NoFirstHit_;
}

void HeaderItemView::Highlight(bool value) {
    AutoChangeCanvasOrder_ = value;
    if (ChangeCanvasOrder_) Canvas_->SetOverrideSorting(value);
    // Without a shown button, neither its icon nor its interactable state is touched. Otherwise
    // Highlight(false) would bring back an icon that ShowButton(false) had put away.
    if (!ButtonIsActive_) return;
    if (ButtonIcon_) ButtonIcon_->SetActive(!value);
    Button_->SetInteractable(!value);
}

void HeaderItemView::ShowButton(bool show) {
    ButtonIsActive_ = show;
    Canvas_->SetOverrideSorting(false);
    if (ButtonIcon_) ButtonIcon_->SetActive(show);
}

void HeaderItemView::SetupXp(float percent) {
    Slider_->SetValue(percent);
}

void HeaderItemView::StartXpAnimation(float percentage, Action<> onComplete) {
    HeaderItemVfx_->StartSliderAnimation(Slider_, percentage, onComplete);
}

void HeaderItemView::StartCollectAnimation() {
    LiftUnlessHighlighted(true);
    // The highlight is checked again when the animation ends. If one began in the meantime, the
    // canvas stays lifted until the highlight itself is taken away.
    HeaderItemVfx_->StartCollectAnimation(Bind(this, [this] { LiftUnlessHighlighted(false); }));
}

void HeaderItemView::UpdateText(int prevValue, int newValue, Action<std::string> onUpdateValue, Action<> onComplete) {
    HeaderItemVfx_->StartTextAnimation(prevValue, newValue, onUpdateValue, onComplete);
}

void HeaderItemView::DudaUpdateText() {
    HeaderItemVfx_->DudaTextAnimation();
}

void HeaderItemView::NotEnoughFeedback() {
    ShakeVfx_->Setup(CoinsText_, nullptr);
    ShakeVfx_->ShakeColor(CoinsText_, CoinsTextColor_);
}

void HeaderItemView::PositiveFeedback() {
    // The layout is switched before the animation starts, so the label moves in its positive form
    // from the beginning. NegativeFeedback keeps the same order.
    FeedbackDsLayoutChanger_->ChangeTo("Positive");
    FeedbackKinem_->PlayAnimation(KinemationPreset::IntroPositive);
}

void HeaderItemView::NegativeFeedback() {
    FeedbackDsLayoutChanger_->ChangeTo("Negative");
    FeedbackKinem_->PlayAnimation(KinemationPreset::IntroNegative);
}

// Does nothing for a counter whose order must not change, or while a highlight holds the canvas
// up.
void HeaderItemView::LiftUnlessHighlighted(bool lift) {
    if (ChangeCanvasOrder_ && !AutoChangeCanvasOrder_) Canvas_->SetOverrideSorting(lift);
}

}  // namespace Velkor::Quillo::View
