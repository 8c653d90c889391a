#pragma once

#include <string>

#include "engine/controls/slider.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

NAMED_ENUM(CollectAnimType, Gem = 0, Coin = 1);

/// The motions of a currency or XP counter in the header.
class HeaderItemVfx : public BaseVfx {
    REFLECTED(HeaderItemVfx);

public:
    /// A full bar takes a second.
    void StartSliderAnimation(const Handle<Slider>& slider, float value, Action<> onComplete = nullptr);
    /// Bounces a coin or wobbles a gem.
    void StartCollectAnimation(Action<> onComplete = nullptr);
    /// Counts in equal whole steps, which may fall short of `newValue`: show that in `onComplete`.
    void StartTextAnimation(int previousValue, int newValue, Action<std::string> onUpdate, Action<> onComplete);
    /// Completes the counting at once.
    void DudaTextAnimation() { TextAnimSeq_.Complete(); }

private:
    void ResetIcon();

    TimmingConfig AnimationTC_{Motion::RewardFlight};
    CollectAnimType AnimationType_ = CollectAnimType::Coin;
    Handle<RectTransform> IconRectTransform_;
    float CoinStartYPos_ = 0;
    float CoinFinalYPos_ = 10;
    float GemMaxZRot_ = 14;
    float GemMinZRot_ = -14;

    Sequence TextAnimSeq_;
};

/// Counts a number up or down.
class TextAnimVfx : public BaseVfx {
    REFLECTED(TextAnimVfx);

public:
    /// Counts in equal whole steps, which may fall short of `newValue`: show that in `onComplete`.
    void StartTextAnimation(int previousValue, int newValue, Action<int> onUpdate, Action<> onComplete);

private:
    TimmingConfig AnimationTC_{Motion::RewardFlight, 0.2f};
};

}  // namespace Velkor::Quillo::Vfx
