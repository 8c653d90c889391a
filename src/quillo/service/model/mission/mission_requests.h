/*
 * Declares the bodies for collecting a mission's prize and for swapping a mission, each filled
 * from a domain mission.
 */
#pragma once

#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Domain {
class Mission;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

/// Collects a mission's prize.
struct MissaoPremiacaoRequest : IDataModel {
    REFLECTED(MissaoPremiacaoRequest);
    // Declaring the other constructor suppresses the implicit default one, so it is asked for
    // explicitly.
    MissaoPremiacaoRequest() = default;
    explicit MissaoPremiacaoRequest(const Ref<Domain::Mission>& mission);

    // The numeric value of the mission's TipoDePeriodo.
    int Periodo = 0;
    int Numero = 0;
    int Pool = 0;
};

/// Swaps a mission for another.
struct MissionRequest : IDataModel {
    REFLECTED(MissionRequest);
    MissionRequest() = default;
    MissionRequest(const Ref<Domain::Mission>& mission, const Ref<Domain::Despesa>& despesa);

    int Periodo = 0;
    int Numero = 0;
    int Pool = 0;
    // Built from the expense passed to the constructor; a default-constructed request leaves it
    // unset.
    Ref<Response::Custo> CustoTroca;
};

}  // namespace Velkor::Quillo::Service::Model::Request
