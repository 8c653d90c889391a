#pragma once

#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Slides the loading card in from the bottom of the screen, or out again.
class BottomLoadingVfx : public BaseVfx {
    REFLECTED(BottomLoadingVfx);

public:
    void SlideAndFade(const AnyObject& rect, float y, const Handle<CanvasGroup>& group, float opacity,
                      Action<> onComplete = nullptr);

private:
    TimmingConfig SlideTC_{Motion::Entrance};

    Sequence MainSeq_;
};

/// Fades the loading overlay.
class OverlayLoadingVfx : public BaseVfx {
    REFLECTED(OverlayLoadingVfx);

public:
    void ShowAnim(const Handle<CanvasGroup>& group, Action<> callback = nullptr);
    void HideAnim(const Handle<CanvasGroup>& group, Action<> callback = nullptr);
};

/// Spins the indicator of a pull to refresh.
class CardsRefreshVfx : public BaseVfx {
    REFLECTED(CardsRefreshVfx);

public:
    void RotateLoop(const AnyObject& rect);
    void DudaLoop() { MainSeq_.Kill(); }

private:
    TimmingConfig LoopTC_{0.9f};

    Sequence MainSeq_;
};

}  // namespace Velkor::Quillo::Vfx
