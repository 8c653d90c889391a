#pragma once

#include <string>

#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_profile.h"
#include "quillo/domain/social/i_display_player.h"

namespace Velkor::Quillo::Domain {

class PlayerCollectible;

/// A player's link to Facebook.
class PlayerFacebook {
public:
    /// A blank id counts as none.
    explicit PlayerFacebook(std::string facebookId);

    std::string FacebookId;
};

/// A player as match lists, rankings and friend lists show them.
class PlayerResumo : public PlayerIdentificavel, public IDisplayPlayer {
public:
    PlayerResumo(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerCollectible> collectibles,
                 Ref<Domain::PlayerFacebook> playerFacebook = nullptr);

    std::string DisplayName() const override { return Profile->Username; }
    std::string AvatarUrl() const override { return Profile->AvatarUrl; }
    std::string FacebookId() const override;
    bool ContentCreator() const override { return Profile->ContentCreator; }
    Guid QuilloId() const override { return Id; }
    FriendSource Source() const override { return FriendSource::Quillo; }
    /// A summary already carries its id.
    void UpdateQuilloId(const Ref<PlayerResumo>&) override {}

    Ref<PlayerProfile> Profile;
    Ref<PlayerLevel> Level;
    Ref<PlayerCollectible> Collectibles;
    /// Null without a link.
    Ref<Domain::PlayerFacebook> PlayerFacebook;
};

using IPlayerFacebook = PlayerFacebook;
using IPlayerResumo = PlayerResumo;

}  // namespace Velkor::Quillo::Domain
