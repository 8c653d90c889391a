#pragma once

#include <map>
#include <string>

#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// A state machine whose states are the presets of an animator, and whose named triggers lead to them from any state.
class TriggerAnimator : public Component {
    REFLECTED(TriggerAnimator);

public:
    std::map<std::string, KinemationPreset> Triggers;
    Handle<KinematorBase> Animator;

    /// An unknown trigger does nothing.
    void SetTrigger(const std::string& trigger);
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
