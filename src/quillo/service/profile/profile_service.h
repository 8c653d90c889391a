/*
 * Declares the service that fetches, edits and holds the local player's profile. PlayerProfile
 * reads the held copy without a server call, and the copy changes only when GetOwnProfile or
 * Update succeeds.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/profile/i_profile_service.h"

namespace Velkor::Quillo::Service {

/// Keeps the local player's profile; those of others belong to the screens that ask for them.
class ProfileService : public GameService, public virtual IProfileService {
public:
    using GameService::GameService;

    // Null until the first successful load or edit, so callers have to check it.
    Ref<Domain::Profile> PlayerProfile() const override { return PlayerProfile_; }
    // Asks the server each time, even when a profile is already held.
    Task<> LoadPlayerProfile() override { return GetOwnProfile(); }
    Task<ServiceResponse<Ref<Domain::Profile>>> GetProfile(Ref<Domain::PlayerIdentificavel> player) override;
    Task<ServiceResponse<Ref<Domain::Profile>>> Update(Ref<Domain::AvatarIdentificavel> avatar,
                                                       std::string username) override;
    Task<ServiceResponse<Ref<Domain::PlayerFollow>>> ReportPlayer(Ref<Domain::PlayerResumo> player,
                                                                  Domain::ReportReason reason,
                                                                  Ref<Domain::Partida> partida) override;

private:
    Task<ServiceResponse<Ref<Domain::Profile>>> GetOwnProfile();

    Ref<Domain::Profile> PlayerProfile_;
};

}  // namespace Velkor::Quillo::Service
