/*
 * Keeps the screen's size and safe insets, raising events only when a value really differs, and
 * derives density and safe area from them on demand.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace Velkor {
namespace {

constexpr float ReferenceDpi = 320;

}  // namespace

Screen& Screen::Current() {
    return Stage::Current().System<Screen>();
}

void Screen::SetSize(glm::ivec2 size) {
    // A side of zero or less becomes 1, which keeps Dpi above zero.
    size = glm::max(size, 1);
    if (Size_ == size) return;
    Resizing.Invoke();
    Size_ = size;
    Stage::MarkChanged();
    Changed.Invoke();
}

float Screen::Dpi() const {
    const Vector2 scale = Vector2(Size_) / Vector2(ReferenceSize);
    // The tighter side decides: 1500 by 1334 scales by 2 and 1, giving 320.
    return ReferenceDpi * std::min(scale.x, scale.y);
}

Rect Screen::SafeArea() const {
    return Rect::FromMinMax({0, 0}, Size_).Inset(SafeInsets_);
}

void Screen::SetSafeInsets(Vector4 insets) {
    if (std::exchange(SafeInsets_, insets) != insets) Changed.Invoke();
}

}  // namespace Velkor
