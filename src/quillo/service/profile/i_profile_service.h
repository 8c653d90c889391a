#pragma once

#include <string>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class ReportReason : int;
class AvatarIdentificavel;
class Partida;
class PlayerFollow;
class PlayerIdentificavel;
class PlayerResumo;
class Profile;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Loads players' profiles, edits the local one, and reports players.
class IProfileService : public virtual IService, public virtual IBootable {
public:
    /// The local player's, as last loaded; null until a load has succeeded.
    virtual Ref<Domain::Profile> PlayerProfile() const = 0;
    /// A boot step whose failure does not matter.
    virtual Task<> LoadPlayerProfile() = 0;
    /// For anybody but the local player the data is a ProfileOponente.
    virtual Task<ServiceResponse<Ref<Domain::Profile>>> GetProfile(Ref<Domain::PlayerIdentificavel> player) = 0;
    virtual Task<ServiceResponse<Ref<Domain::Profile>>> Update(Ref<Domain::AvatarIdentificavel> avatar,
                                                               std::string username) = 0;
    /// `partida` may be null.
    virtual Task<ServiceResponse<Ref<Domain::PlayerFollow>>> ReportPlayer(Ref<Domain::PlayerResumo> player,
                                                                          Domain::ReportReason reason,
                                                                          Ref<Domain::Partida> partida) = 0;
};

}  // namespace Velkor::Quillo::Service
