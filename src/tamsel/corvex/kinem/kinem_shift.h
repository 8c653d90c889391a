#pragma once

#include "engine/scene/component.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Displaces its object from the place that somebody else gives it. When a layout or code moves the object, that is
/// its new place, so an animation that ends on no shift always ends where the object belongs.
class KinemShift : public Component {
    REFLECTED(KinemShift);

public:
    /// Axis 0 is x and 1 is y.
    float Shift(int axis) const { return Shift_[axis]; }
    void SetShift(int axis, float shift);

private:
    Vector2 Shift_{0};
    Vector2 Place_{0};
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
