#include "quillo/service/model/ladder/ladder_requests.h"

#include "base/field_table.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(LadderRequest, (), PlayerLadder, Recomecar);
FIELD_TABLE(LadderPartidaRequest, (), PlayerLadder, CustoRetry);
FIELD_TABLE(RodadaLadderRequest, (RodadaRequest), PlayerLadder);

RodadaLadderRequest::RodadaLadderRequest(const Ref<Domain::PartidaLadder>& partidaLadder)
    : RodadaRequest(partidaLadder, nullptr), PlayerLadder(partidaLadder->Ladder->PlayerLadderInstance) {}

}  // namespace Velkor::Quillo::Service::Model::Request
