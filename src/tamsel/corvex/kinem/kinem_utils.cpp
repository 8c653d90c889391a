/*
 * Delays an action by a frame through a helper component, so that the wait is tied to the life of
 * the object.
 */
#include "tamsel/corvex/kinem/kinem_utils.h"

#include <utility>

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(KinemFrameDelayObj, (Component));

void KinemFrameDelayObj::PlayOnNextFrame(Action<> action) {
    CallNextFrame([this, action = std::move(action)] {
        Remove();
        action();
    });
}

void KinemUtils::PlayOnNextFrame(const AnyObject& object, Action<> action) {
    // An empty action adds no component, and each other call adds one of its own.
    if (action) object->AddComponent<KinemFrameDelayObj>()->PlayOnNextFrame(std::move(action));
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
