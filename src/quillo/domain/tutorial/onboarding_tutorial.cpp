/*
 * Creates the stored tutorial state with a fresh id, and decides from the player's level whether
 * the tutorial is running.
 */
#include "quillo/domain/tutorial/onboarding_tutorial.h"

#include "base/field_table.h"
#include "quillo/domain/player/player_local.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(OnboardingTutorial, (), Id, Ongoing);

OnboardingTutorial::OnboardingTutorial() {
    Id = Guid::NewGuid();
}

OnboardingTutorial::OnboardingTutorial(const Ref<PlayerLocal>& playerLocal) : OnboardingTutorial() {
    // Level 1 starts it; level 2 does not.
    Ongoing = NotNull(playerLocal, "playerLocal")->Level->CurrentLevel < 2;
}

}  // namespace Velkor::Quillo::Domain
