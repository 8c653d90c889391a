#pragma once

#include "engine/scene/component.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// Runs one action a frame later, and then removes itself.
class KinemFrameDelayObj : public Component {
    REFLECTED(KinemFrameDelayObj);

public:
    void PlayOnNextFrame(Action<> action);
};

namespace KinemUtils {

/// The action is dropped if the object is destroyed first.
void PlayOnNextFrame(const AnyObject& object, Action<> action);

}  // namespace KinemUtils
}  // namespace Velkor::Tamsel::Corvex::Kinem
