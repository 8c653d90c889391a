#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Vfx {
class TimerVfx;
}

namespace Velkor::Quillo::View {

/// The flaps of a flip clock.
class TimerView : public Component {
    REFLECTED(TimerView);

public:
    void Setup();
    /// Calls back when the flap has landed.
    void Flip(Action<> callback);

private:
    Handle<Vfx::TimerVfx> TimerVfx_;
};

}  // namespace Velkor::Quillo::View
