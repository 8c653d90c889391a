/*
 * Plays the animations of counters and what decorates them. The views keep no numbers: a caller
 * passes the old and new values with a callback for the steps between, and the view hands them to
 * its animator. Where a count runs on a kinematic animator, the range is set before the animation
 * that plays it is started.
 */
#include "quillo/view/widgets/counter_views.h"

#include "base/field_table.h"
#include "engine/render/image.h"
#include "quillo/vfx/counter_vfx.h"
#include "quillo/vfx/widget_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(SparklesView, (Component), Sparkles_, Vfx_);

void SparklesView::ShowSparkles() {
    SetActive(true);
    for (const Handle<Image>& sparkle : Sparkles_) {
        // Hidden first, so that a picture left lit by an earlier run does not show at full
        // strength before its twinkle begins.
        sparkle->SetAlpha(0);
        Vfx_->StartSparkles(sparkle);
    }
}

FIELD_TABLE(CircleNotificationView, (Component), Kinemator_, Offset_);

void CircleNotificationView::Show(Action<> onComplete) {
    Offset_->SetActive(true);
    // The animator would otherwise run through its last count again.
    Kinemator_->SetDynamicAnimation(0, 0, Action<int>());
    Kinemator_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

void CircleNotificationView::UpdateAmount(int from, int to, Action<int> onUpdateAmount, Action<> onComplete) {
    Kinemator_->SetDynamicAnimation(from, to, std::move(onUpdateAmount));
    Kinemator_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

void CircleNotificationView::Hide() {
    // The badge stays active until the outro has ended, or there would be nothing to see fading.
    Kinemator_->PlayAnimation(KinemationPreset::Outro, Bind(this, [this] { Offset_->SetActive(false); }));
}

FIELD_TABLE(RareNumberedTagView, (Component), RareKinem_, SparklesView_);

void RareNumberedTagView::ShowComponent(Action<> onComplete) {
    RareKinem_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

void RareNumberedTagView::UpdateRare(int from, int to, Action<int> onUpdate, Action<> onComplete) {
    // A fall from 3 to 0 therefore shows no count, and `onUpdate` is not called.
    if (to <= 0) return onComplete();
    // Needed even after SetupComponent, which turns the sparkles off when the tag starts at 0.
    SparklesView_->ShowSparkles();
    RareKinem_->SetDynamicAnimation(from, to, std::move(onUpdate));
    RareKinem_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

FIELD_TABLE(TextAnimView, (Component), TextAnimVfx_);

void TextAnimView::UpdateText(int prevValue, int newValue, Action<int> onUpdateValue, Action<> onComplete) {
    TextAnimVfx_->StartTextAnimation(prevValue, newValue, std::move(onUpdateValue), std::move(onComplete));
}

FIELD_TABLE(FeedbackView, (Component), FeedbackTextKinem_, FeedbackTextDsLayoutChanger_);

void FeedbackView::PositiveFeedback() {
    FeedbackTextDsLayoutChanger_->ChangeTo("Positive");
    FeedbackTextKinem_->PlayAnimation(KinemationPreset::IntroPositive);
}

void FeedbackView::NegativeFeedback() {
    FeedbackTextDsLayoutChanger_->ChangeTo("Negative");
    FeedbackTextKinem_->PlayAnimation(KinemationPreset::IntroNegative);
}

void FeedbackView::OnValidate(std::vector<std::string>& problems) {
    // These are the names that the two feedback methods ask for, so a renamed layout must change
    // in both places.
    RequireLayouts(problems, FeedbackTextDsLayoutChanger_, {"Positive", "Negative"});
}

}  // namespace Velkor::Quillo::View
