#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Fades in the parts of the screen that shows the player's time.
class TimeShowVfx : public TweenVfx {
    REFLECTED(TimeShowVfx);

public:
    void FadeIn(const Handle<CanvasGroup>& group, float delay);
};

/// Brings in the opponent who called duda.
class TimeShowOpponentVfx : public TweenVfx {
    REFLECTED(TimeShowOpponentVfx);

public:
    void FadeIn(const Handle<CanvasGroup>& group, float delay);
    void ScaleBounce(const AnyObject& rect, float delay);
};

/// The burst of the timer at duda. Call Setup and then, in the same frame, the motions.
class DudaTimerVfx : public BaseVfx {
    REFLECTED(DudaTimerVfx);

public:
    using BaseVfx::Setup;
    void Setup() { Restart(MainSequence_); }
    void ScaleBounce(const AnyObject& target, float delay);
    void Shake(const AnyObject& target, float delay);
    void JumpBounce(const AnyObject& target, float delay);
    void Swipe(const AnyObject& target, float delay);
    void FadeInOutRays(const Handle<CanvasGroup>& group, float delay);
    void RotateRays(const AnyObject& target, float delay);
    void ShowDudaText(const AnyObject& rect, const Handle<CanvasGroup>& group, float delay);

private:
    /// A main sequence inside the shared one, which begins by waiting.
    Sequence After(float delay);

    Sequence MainSequence_;
};

}  // namespace Velkor::Quillo::Vfx
