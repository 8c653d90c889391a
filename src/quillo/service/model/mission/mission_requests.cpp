/*
 * Fills the requests for collecting a mission's prize and for swapping a mission, both of which
 * identify the mission by period, number and pool.
 */
#include "quillo/service/model/mission/mission_requests.h"

#include "base/field_table.h"
#include "quillo/domain/mission/mission.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(MissaoPremiacaoRequest, (), Periodo, Numero, Pool);
FIELD_TABLE(MissionRequest, (), Periodo, Numero, Pool, CustoTroca);

// The period is sent as the number of its enumerator, so renumbering that enum changes what the
// request says.
MissaoPremiacaoRequest::MissaoPremiacaoRequest(const Ref<Domain::Mission>& mission)
    : Periodo(static_cast<int>(mission->TipoDePeriodo)),
      Numero(mission->NumeroIdentificador),
      Pool(mission->PoolNumero) {}

// Repeats the three identifying fields because the two requests share no base; a change to them
// belongs in both constructors.
MissionRequest::MissionRequest(const Ref<Domain::Mission>& mission, const Ref<Domain::Despesa>& despesa)
    : Periodo(static_cast<int>(mission->TipoDePeriodo)),
      Numero(mission->NumeroIdentificador),
      Pool(mission->PoolNumero),
      CustoTroca(New<Response::Custo>(despesa)) {}

}  // namespace Velkor::Quillo::Service::Model::Request
