/*
 * Builds a player's summary from required parts and an optional Facebook link.
 */
#include "quillo/domain/player/player_resumo.h"

#include "base/strings.h"

namespace Velkor::Quillo::Domain {

PlayerFacebook::PlayerFacebook(std::string facebookId) {
    // A blank id leaves the field empty, so readers need to test only for an empty string.
    if (!Strings::IsBlank(facebookId)) FacebookId = std::move(facebookId);
}

PlayerResumo::PlayerResumo(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level,
                           Ref<PlayerCollectible> collectibles, Ref<Domain::PlayerFacebook> playerFacebook)
    : PlayerIdentificavel(id),
      Profile(NotNull(profile, "profile")),
      Level(NotNull(level, "level")),
      Collectibles(NotNull(collectibles, "collectibles")),
      PlayerFacebook(std::move(playerFacebook)) {}

// A missing link and a link with a blank id give the same empty result.
std::string PlayerResumo::FacebookId() const {
    return PlayerFacebook ? PlayerFacebook->FacebookId : std::string();
}

}  // namespace Velkor::Quillo::Domain
