/*
 * Holds a player's three equipped identifiers, none of which may be empty at construction.
 */
#include "quillo/domain/collectibles/player_collectible.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PlayerCollectible::PlayerCollectible(std::string theme, std::string timer, std::string frame)
    : Theme(NotEmpty(std::move(theme), "theme")),
      Timer(NotEmpty(std::move(timer), "timer")),
      Frame(NotEmpty(std::move(frame), "frame")) {}

// Replaces all three together; a null argument is refused before anything is overwritten.
void PlayerCollectible::Update(const Ref<PlayerCollectible>& newCollectibles) {
    *this = *NotNull(newCollectibles, "newCollectibles");
}

}  // namespace Velkor::Quillo::Domain
