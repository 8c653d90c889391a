/*
 * Keeps the object's own place apart from the shift laid over it, so that a new shift replaces the
 * last one instead of adding to it.
 */
#include "tamsel/corvex/kinem/kinem_shift.h"

#include <cmath>

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

/// Resizing a rectangle may round its position.
constexpr float SamePlaceDistance = 0.01f;

}  // namespace

FIELD_TABLE(KinemShift, (Component), Shift_, Place_);

void KinemShift::SetShift(int axis, float shift) {
    Vector2 position = GetTransform()->AnchoredPosition();
    // With place 100 and shift 20 the object should stand at 120. If it is found at 300, somebody
    // moved it, and 300 becomes its place before the new shift is added.
    const bool wasMoved = std::abs(position[axis] - (Place_[axis] + Shift_[axis])) > SamePlaceDistance;
    if (wasMoved) Place_[axis] = position[axis];
    Shift_[axis] = shift;
    position[axis] = Place_[axis] + shift;
    GetTransform()->SetAnchoredPosition(position);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
