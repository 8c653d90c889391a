#pragma once

#include <string>
#include <vector>

#include "base/guid.h"
#include "base/time_span.h"
#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Domain {
class MarathonPartida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Request {

/// Ends a run.
struct MarathonRodadaRequestResumo : IDataModel {
    REFLECTED(MarathonRodadaRequestResumo);
    MarathonRodadaRequestResumo() = default;
    explicit MarathonRodadaRequestResumo(const Ref<Domain::MarathonPartida>& partida);

    Guid Partida;
    std::vector<Ref<Response::Custo>> Despesas;  ///< Since the last answer.
    Ref<Response::Custo> CustoRetry;             ///< What was paid to enter the run.
};

/// Answers the current word of a run.
struct MarathonRodadaRequest : MarathonRodadaRequestResumo {
    REFLECTED(MarathonRodadaRequest);
    MarathonRodadaRequest() = default;
    MarathonRodadaRequest(std::string resposta, const Ref<Domain::MarathonPartida>& partida);

    int NumeroRodada = 0;
    Guid Categoria;
    std::string Letra;
    std::string Resposta;
    std::string Lang;
    TimeSpan TempoGasto;
    TimeSpan TempoContinuar;
    int CategoriasLetrasTrocadas = 0;  ///< The skips since the last answer.
};

}  // namespace Velkor::Quillo::Service::Model::Request
