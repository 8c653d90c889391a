#pragma once

#include "base/event.h"
#include "engine/math/rect.h"

namespace Velkor {

/// The surface the game is shown on, in pixels from the bottom left. The window or the driver sets its size.
class Screen final : public virtual Object {
public:
    /// What the screens are designed for, and the size until one is set.
    static constexpr glm::ivec2 ReferenceSize{750, 1334};

    static Screen& Current();

    glm::ivec2 Size() const { return Size_; }
    int Width() const { return Size_.x; }
    int Height() const { return Size_.y; }
    void SetSize(glm::ivec2 size);

    /// That of a phone whose display this screen would fill, so that a dp is two canvas units at any size.
    float Dpi() const;

    /// The part that no notch or system bar covers.
    Rect SafeArea() const;
    /// Pixels at the left, bottom, right and top.
    void SetSafeInsets(Vector4 insets);

    /// Before a change of the size, while everything is still laid out for the size that was shown.
    Event<> Resizing;
    /// After a change of the size or the safe area.
    Event<> Changed;

private:
    glm::ivec2 Size_ = ReferenceSize;
    Vector4 SafeInsets_{0};
};

}  // namespace Velkor
