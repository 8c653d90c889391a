/*
 * Lays out and animates a challenger's progress bar, the stamps on it and the prize balloons above
 * its rounds. The bar's Setup turns the canvas width into shares of the bar for one step and for
 * the margin, and every later fill position is computed from those, so it has to run first.
 * SetFillBar then places the fill and remembers the round, from which StartNextStepAnimation moves
 * on by one. Stamps and balloons are independent of the bar and only switch their own parts or
 * hand them to an effect.
 */
#include "quillo/view/ladder/ladder_progression_views.h"

#include <cmath>

#include "base/field_table.h"
#include "engine/controls/slider.h"
#include "engine/layout/layout_group.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "quillo/vfx/ladder_vfx.h"
#include "quillo/view/design_system/ds_views.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/widgets/counter_views.h"

namespace Velkor::Quillo::View {

namespace {

/// On a canvas of the reference width. A wider one adds its surplus.
constexpr float BarMargin = 20;
constexpr float StepSeconds = 1;
constexpr float SelectedStampScale = 1.2f;

}  // namespace

FIELD_TABLE(ProgressionBarView, (Component), Slider_, SliderRectMask_, SliderBackgroundRectMask_, BgGlow_, ProgressBar_,
            MarkerLayouts_, ChallengerProgressionVfx_);

// `totalSteps` must be above zero, as it divides the width. On a canvas 1000 wide with a margin of
// 100 and four steps, a step is (1000 - 200) / 4 = 200 wide, which gives shares of 0.2 for the
// step and 0.1 for the margin.
void ProgressionBarView::Setup(int totalSteps, bool isLastStep) {
    const float width = Canvas::RootOf(this)->GetTransform()->Width();
    MarginWidth_ = static_cast<int>(std::floor((width - Screen::ReferenceSize.x) / 2 + BarMargin));
    // Read back from the rounded integer, so that the fill is computed from the same whole number
    // as the markers' padding.
    const auto marginWidth = static_cast<float>(MarginWidth_);
    for (const auto& markers : MarkerLayouts_) {
        LayoutPadding padding = markers->Padding();
        padding.Left = padding.Right = std::abs(MarginWidth_);
        markers->SetPadding(padding);
    }

    const float stepWidth = (width - 2 * marginWidth) / static_cast<float>(totalSteps);
    TotalSteps_ = totalSteps;
    StepPercentageSize_ = stepWidth / width;
    MarginPercentageSize_ = marginWidth / width;

    SetFillEnd(0);
    BgGlow_->SetActive(false);
    Slider_->SetValue(0);
    ChallengerProgressionVfx_->Setup(nullptr);
    if (!isLastStep) return;

    // Cuts off the margin and half a step, which leaves the bar ending at the middle of its last
    // round. With a width of 1000, a margin of 100 and steps of 200 that is 200 off, so it ends at
    // 0.8, where GetPercentageByStep puts step 3 of four.
    const Vector4 shortened{0, 0, stepWidth / 2 + marginWidth, 0};
    SliderRectMask_->SetPadding(shortened);
    SliderBackgroundRectMask_->SetPadding(shortened);
}

void ProgressionBarView::SetFillBar(int stepIndex, bool prepareForAnimation) {
    // Preparing round 0 stores -1, and StartNextStepAnimation then adds one and arrives at round
    // 0.
    StepIndex_ = prepareForAnimation ? stepIndex - 1 : stepIndex;
    const float percentage = GetPercentageByStep(StepIndex_);
    Slider_->SetValue(percentage);
    SetFillEnd(percentage);
    // While an animation is pending the glow stays off, because it is shown on arrival. A full bar
    // has no end within the screen to mark, so it gets none.
    if (percentage > 0 && percentage < 1 && !prepareForAnimation) BgGlow_->SetActive(true);
}

// The half step aims at the middle of a round: with shares of 0.1 and 0.2, step 0 gives 0.2 and
// step 3 gives 0.8. A step at or past the total fills the bar to the screen's edge, margin
// included.
float ProgressionBarView::GetPercentageByStep(int step) const {
    if (step >= TotalSteps_) return 1;
    return MarginPercentageSize_ + (static_cast<float>(step) + 0.5f) * StepPercentageSize_;
}

// StepIndex_ is not advanced here, so a second call without SetFillBar in between aims at the same
// round.
void ProgressionBarView::StartNextStepAnimation(Action<> onAnimationComplete) {
    const float percentage = GetPercentageByStep(StepIndex_ + 1);
    // The end jumps to the target before the slider sets off, so that the glow is already in place
    // when it is switched on.
    SetFillEnd(percentage);
    const auto arrive = [=, this] {
        if (percentage < 1) {
            // Zero scale comes before activation, otherwise the glow would show at full size
            // before its effect begins.
            BgGlow_->SetLocalScale(0);
            BgGlow_->SetActive(true);
            ChallengerProgressionVfx_->ShowGlow(BgGlow_);
        }
        // Runs for a full bar as well, where the glow is skipped.
        onAnimationComplete();
    };
    ChallengerProgressionVfx_->GoToNextStep(Slider_, percentage, StepSeconds, Bind(this, arrive));
}

void ProgressionBarView::SetFillEnd(float percentage) {
    ProgressBar_->SetAnchorMax({percentage, ProgressBar_->AnchorMax().y});
}

FIELD_TABLE(ProgressionStepBackgroundView, (Component), StepBackground_);
FIELD_TABLE(LadderProgressionStepView, (Component), BlueStampBackground_, StepComplete_, ProgressionStepVfx_);

void LadderProgressionStepView::ShowStepCompleted(bool completed) {
    StepComplete_->SetActive(completed);
    BlueStampBackground_->SetActive(!completed);
}

// Unlike ShowStepCompleted, this leaves the blue stamp active and hands both parts to the effect,
// with the tick starting from nothing.
void LadderProgressionStepView::AnimateCollected() {
    StepComplete_->SetLocalScale(0);
    StepComplete_->SetActive(true);
    ProgressionStepVfx_->ShowStepComplete(StepComplete_, BlueStampBackground_);
}

void LadderProgressionStepView::Selected() {
    BlueStampBackground_->SetLocalScale(SelectedStampScale);
}

FIELD_TABLE(LadderProgressionBalloonView, (Component), SparklesHolder_, Container_, RewardIcon_, XpText_,
            ChestIconSetupView_);

void LadderProgressionBalloonView::Setup(PrizeType type, bool coletado) {
    // Stored before anything else because HoldsChest reads the field, not the argument. After
    // Unknown it also makes SetBagItemActive do nothing.
    BalloonPrizeType_ = type;
    if (type == PrizeType::Unknown) return Container_->DestroyObject();

    const bool golden = type == PrizeType::UltimateChest;
    SparklesHolder_->SetActive(golden);
    XpText_->SetActive(type == PrizeType::Xp);
    RewardIcon_->SetActive(!HoldsChest());
    ChestIconSetupView_->SetActive(HoldsChest());
    ChestIconSetupView_->Setup();
    // Coins, Gems and Xp end here. Xp takes the last picture and shows its text as well.
    if (!HoldsChest())
        return RewardIcon_->ShowImage("1", type == PrizeType::Coins ? "1" : type == PrizeType::Gems ? "0" : "3");

    ChestIconSetupView_->SetChestType(golden);
    ChestIconSetupView_->UpdateChestStatus(coletado);
    if (golden) AnimateSparkles();
}

void LadderProgressionBalloonView::AnimateSparkles() {
    SparklesHolder_->ShowSparkles();
}

void LadderProgressionBalloonView::SetBagItemActive() {
    if (HoldsChest()) ChestIconSetupView_->SetBagItemActive();
}

bool LadderProgressionBalloonView::HoldsChest() const {
    return BalloonPrizeType_ == PrizeType::Chest || BalloonPrizeType_ == PrizeType::UltimateChest;
}

}  // namespace Velkor::Quillo::View
