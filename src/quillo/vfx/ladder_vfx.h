#pragma once

#include "engine/controls/slider.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Advances the bar of a challenger's rounds.
class ChallengerProgressionVfx : public BaseVfx {
    REFLECTED(ChallengerProgressionVfx);

public:
    void GoToNextStep(const Handle<Slider>& slider, float value, float duration, Action<> onComplete = nullptr);
    void ShowGlow(const AnyObject& rect);
};

/// Slides the ladder on to the next challenger.
class LadderSceneVfx : public BaseVfx {
    REFLECTED(LadderSceneVfx);

public:
    void SlideToNext(const AnyObject& rect, Vector2 position, Action<> onComplete = nullptr);

private:
    TimmingConfig SlideTC_{0.5f, 0.3f};
};

/// Stamps a step of the ladder as done.
class ProgressionStepVfx : public BaseVfx {
    REFLECTED(ProgressionStepVfx);

public:
    void ShowStepComplete(const AnyObject& step, const AnyObject& stamp);
};

}  // namespace Velkor::Quillo::Vfx
