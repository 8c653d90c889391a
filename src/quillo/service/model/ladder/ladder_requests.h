#pragma once

#include "quillo/service/model/partida/rodada_request.h"

namespace Velkor::Quillo::Domain {
class PartidaLadder;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

// PlayerLadder is the player's own instance of a ladder.

struct LadderRequest : IDataModel {
    REFLECTED(LadderRequest);
    LadderRequest() = default;
    LadderRequest(Guid partidaLadder, bool recomecar) : PlayerLadder(partidaLadder), Recomecar(recomecar) {}

    Guid PlayerLadder;
    /// Start the ladder again.
    bool Recomecar = false;
};

struct LadderPartidaRequest : IDataModel {
    REFLECTED(LadderPartidaRequest);
    LadderPartidaRequest() = default;
    LadderPartidaRequest(Guid partidaLadder, Ref<Response::Custo> custoRetry)
        : PlayerLadder(partidaLadder), CustoRetry(std::move(custoRetry)) {}

    Guid PlayerLadder;
    /// Null unless a retry was paid for.
    Ref<Response::Custo> CustoRetry;
};

struct RodadaLadderRequest : RodadaRequest {
    REFLECTED(RodadaLadderRequest);
    RodadaLadderRequest() = default;
    explicit RodadaLadderRequest(const Ref<Domain::PartidaLadder>& partidaLadder);

    Guid PlayerLadder;
};

}  // namespace Velkor::Quillo::Service::Model::Request
