/*
 * Builds the bodies that answer a word and that end a run, both copied from the current domain
 * run. The answering request extends the ending one, so the base first fills in the run's id,
 * expenses and retry cost, and the derived part adds the current round, the answer and the times.
 */
#include "quillo/service/model/marathon/marathon_requests.h"

#include "base/field_table.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(MarathonRodadaRequestResumo, (), Partida, Despesas, CustoRetry);
FIELD_TABLE(MarathonRodadaRequest, (MarathonRodadaRequestResumo), NumeroRodada, Categoria, Letra, Resposta, Lang,
            TempoGasto, TempoContinuar, CategoriasLetrasTrocadas);

// Partida is declared first and so initialised first, which makes its NotNull check run before the
// other initialisers read the run, including those of the derived request.
MarathonRodadaRequestResumo::MarathonRodadaRequestResumo(const Ref<Domain::MarathonPartida>& partida)
    : Partida(NotNull(partida, "partida")->Id),
      Despesas(Response::ToCustos(partida->Despesas)),
      CustoRetry(New<Response::Custo>(partida->CustoRetry)) {}

MarathonRodadaRequest::MarathonRodadaRequest(std::string resposta, const Ref<Domain::MarathonPartida>& partida)
    : MarathonRodadaRequestResumo(partida),
      NumeroRodada(partida->RodadaAtual->Numero),
      Categoria(partida->RodadaAtual->Categoria->Id),
      Letra(partida->RodadaAtual->Letra),
      Resposta(std::move(resposta)),
      Lang(partida->Language->Code),
      TempoGasto(partida->TempoGasto),
      TempoContinuar(partida->TempoContinue),
      CategoriasLetrasTrocadas(partida->PulosRealizados) {}

}  // namespace Velkor::Quillo::Service::Model::Request
