#pragma once

#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Domain {
class MissionResumo;
class PlayerRefresh;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct MissaoResumo;
struct PlayerRefresh;

/// The base of every answer that updates the local player.
struct PlayerMetaData : IApiModel {
    REFLECTED(PlayerMetaData);
    /// Throws when the answer gave null.
    Ref<Domain::PlayerRefresh> GetPlayerRefresh() const;

    Ref<Response::PlayerRefresh> PlayerRefresh;
};

/// The base of the answers that end a match, which may have advanced missions.
struct PlayerMissionMetaData : PlayerMetaData {
    REFLECTED(PlayerMissionMetaData);
    /// May be null.
    Ref<Domain::MissionResumo> GetMissionResumo() const;

    Ref<Response::MissaoResumo> MissaoResumo;
};

}  // namespace Velkor::Quillo::Service::Model::Response
