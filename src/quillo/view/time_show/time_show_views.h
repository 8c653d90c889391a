#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class DudaTimerVfx;
class TimeShowOpponentVfx;
class TimeShowVfx;
}  // namespace Velkor::Quillo::Vfx

namespace Velkor::Quillo::View {

/// A player's timer bursting onto the screen (templates/time_show/duda_timer). Setup rewinds it for another burst.
class DudaTimerView : public Component {
    REFLECTED(DudaTimerView);

public:
    void Setup();
    void ShowTimer();

private:
    Handle<Vfx::DudaTimerVfx> DudaTimerVfx_;
    Handle<RectTransform> TimerPosition_;
    Handle<RectTransform> TimerRotation_;
    Handle<RectTransform> BackgroundFront_;
    Handle<RectTransform> BackgroundBack_;
    Handle<RectTransform> DudaTransform_;
    Handle<CanvasGroup> DudaCanvas_;
    Handle<RectTransform> ShineSwipe_;
    Handle<RectTransform> RaysTransform_;
    Handle<CanvasGroup> RaysCanvas_;
};

/// The entrance of the screen that shows the player's own time.
class TimeShowView : public Component {
    REFLECTED(TimeShowView);

public:
    void Setup();
    void StartAnim();

private:
    Handle<DudaTimerView> DudaTimerView_;
    Handle<CanvasGroup> Title_;
    Handle<CanvasGroup> PlayerProfile_;
    Handle<Vfx::TimeShowVfx> TimeShowVfx_;
};

/// The entrance of the opponent whose time has run out for the player.
class TimeShowOpponentView : public Component {
    REFLECTED(TimeShowOpponentView);

public:
    void Setup();
    void StartAnim();

private:
    Handle<DudaTimerView> DudaTimerView_;
    Handle<Vfx::TimeShowOpponentVfx> TimeShowOpponentVfx_;
    Handle<CanvasGroup> Overlay_;
    Handle<RectTransform> OpponentProfileCard_;
};

}  // namespace Velkor::Quillo::View
