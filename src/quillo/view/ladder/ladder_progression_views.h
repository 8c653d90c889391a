#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class HorizontalLayoutGroup;
class RectMask;
class Slider;
}  // namespace Velkor

namespace Velkor::Quillo::Vfx {
class ChallengerProgressionVfx;
class ProgressionStepVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

class ChestIconSetupView;
class DsImageView;
class SparklesView;

/// The bar that runs through a challenger's rounds. It is as wide as the screen, so that it joins its neighbours'.
class ProgressionBarView : public Component {
    REFLECTED(ProgressionBarView);

public:
    /// The bar of the ladder's last challenger ends at its last round.
    void Setup(int totalSteps, bool isLastStep);
    /// Up to the middle of that round, or of the one before it when an animation is to go the rest of the way.
    void SetFillBar(int stepIndex, bool prepareForAnimation);
    float GetPercentageByStep(int step) const;
    void StartNextStepAnimation(Action<> onAnimationComplete);

private:
    void SetFillEnd(float percentage);

    Handle<Slider> Slider_;
    Handle<RectMask> SliderRectMask_;
    Handle<RectMask> SliderBackgroundRectMask_;
    Handle<RectTransform> BgGlow_;
    /// Ends where the fill does, or is about to, and carries the glow there.
    Handle<RectTransform> ProgressBar_;
    std::vector<Handle<HorizontalLayoutGroup>> MarkerLayouts_;
    Handle<Vfx::ChallengerProgressionVfx> ChallengerProgressionVfx_;

    int StepIndex_ = 0;
    int TotalSteps_ = 0;
    int MarginWidth_ = 0;
    float StepPercentageSize_ = 0;
    float MarginPercentageSize_ = 0;
};

/// The socket on the bar in which a round's stamp sits.
class ProgressionStepBackgroundView : public Component {
    REFLECTED(ProgressionStepBackgroundView);

public:
    void Init() { StepBackground_->SetActive(true); }

private:
    Handle<GameObject> StepBackground_;
};

/// A round's stamp: its number, or a tick once it is won.
class LadderProgressionStepView : public Component {
    REFLECTED(LadderProgressionStepView);

public:
    void ShowStepCompleted(bool completed);
    void AnimateCollected();
    void Selected();

private:
    Handle<RectTransform> BlueStampBackground_;
    Handle<RectTransform> StepComplete_;
    Handle<Vfx::ProgressionStepVfx> ProgressionStepVfx_;
};

/// The balloon with a round's prize.
class LadderProgressionBalloonView : public Component {
    REFLECTED(LadderProgressionBalloonView);

public:
    NESTED_ENUM(PrizeType, Unknown = 0, Coins, Gems, Xp, Chest, UltimateChest);

    /// Unknown removes the balloon. A chest that is `coletado` stands open.
    void Setup(PrizeType type, bool coletado);
    /// Every sparkle starts from transparent and twinkles.
    void AnimateSparkles();
    /// Lets the prize overlay's chest fly out of this balloon, if it holds one.
    void SetBagItemActive();

private:
    bool HoldsChest() const;

    Handle<SparklesView> SparklesHolder_;
    Handle<GameObject> Container_;
    Handle<DsImageView> RewardIcon_;
    Handle<GameObject> XpText_;
    Handle<ChestIconSetupView> ChestIconSetupView_;

    PrizeType BalloonPrizeType_ = PrizeType::Unknown;
};

}  // namespace Velkor::Quillo::View
