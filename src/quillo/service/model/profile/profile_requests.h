#pragma once

#include <string>

#include "base/guid.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Request {

/// The player's new name and avatar.
struct ProfileRequest : IDataModel {
    REFLECTED(ProfileRequest);
    ProfileRequest() = default;
    ProfileRequest(std::string username, Guid avatarId) : Username(std::move(username)), AvatarId(avatarId) {}

    std::optional<std::string> Username;
    Guid AvatarId;
};

/// A report of a player. The match and the round are empty when it is made outside one.
struct ReportRequest : IDataModel {
    REFLECTED(ReportRequest);
    ReportRequest() = default;
    ReportRequest(Domain::ReportReason reason, Guid playerId, Guid partidaId, Guid rodadaId)
        : Reason(reason), PlayerId(playerId), PartidaId(partidaId), RodadaId(rodadaId) {}

    Domain::ReportReason Reason{};
    Guid PlayerId;
    Guid PartidaId;
    Guid RodadaId;
};

}  // namespace Velkor::Quillo::Service::Model::Request
