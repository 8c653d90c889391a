#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor {

/// What a rectangle itself says of its size along one axis.
struct OwnSize {
    REFLECTED(OwnSize);
    NESTED_ENUM(Kind, Fixed, Stretched, Unset);

    /// As the object was authored or last resized by code, whatever a group has made of it since.
    static OwnSize Of(const RectTransform& rect, int axis);

    Kind Is = Kind::Unset;
    float Value = 0;
};

/// A group overwrites its children's anchors and sizes, and leaves this on each to remember what they were.
class LayoutRecord : public Component {
    REFLECTED(LayoutRecord);

public:
    /// Gives the rectangle the state that its group has chosen.
    static void Overwrite(RectTransform& rect, const RectTransform::State& state);

private:
    friend struct OwnSize;

    OwnSize Width_;
    OwnSize Height_;
    /// Any other size was set by somebody else, and is the rectangle's own from then on.
    Vector2 GivenSize_{0};
};

}  // namespace Velkor
