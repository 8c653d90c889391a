/*
 * Checks the values of a level on construction and lets a newer level overwrite it in place.
 */
#include "quillo/domain/player/player_level.h"

#include "quillo/domain/util/checks.h"
#include "quillo/domain/util/xp_fraction.h"

namespace Velkor::Quillo::Domain {

PlayerLevel::PlayerLevel(int currentLevel, int xp, int xpNextLevel)
    : CurrentLevel(AtLeast(currentLevel, 1, "currentLevel")),
      Xp(NotNegative(xp, "xp")),
      XpNextLevel(NotNegative(xpNextLevel, "xpNextLevel")) {}

float PlayerLevel::XpPercent() const {
    return XpFraction(Xp, XpNextLevel);
}

// Assigns into the existing object, so holders of this level see the new values.
void PlayerLevel::Update(const Ref<PlayerLevel>& newLevel) {
    *this = *NotNull(newLevel, "newLevel");
}

}  // namespace Velkor::Quillo::Domain
