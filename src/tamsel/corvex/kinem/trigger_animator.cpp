/*
 * Looks up the preset stored under a trigger's name and has the animator play it; without an
 * animator nothing happens.
 */
#include "tamsel/corvex/kinem/trigger_animator.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(TriggerAnimator, (Component), Triggers, Animator);

void TriggerAnimator::SetTrigger(const std::string& trigger) {
    const auto found = Triggers.find(trigger);
    if (found != Triggers.end() && Animator) Animator->PlayAnimation(found->second);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
