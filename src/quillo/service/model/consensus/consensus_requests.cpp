/*
 * Fills the consensus requests from domain objects, reducing a language to its code and a match to
 * its id.
 */
#include "quillo/service/model/consensus/consensus_requests.h"

#include "base/field_table.h"
#include "quillo/domain/consensus/consensus_partida.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(ConsensusConteudoRequest, (), Lang);
FIELD_TABLE(ConsensusPartidaRequest, (), Categoria, Letra);
FIELD_TABLE(ConsensusValidateRequest, (), Partida, Resposta);
FIELD_TABLE(ConsensusPartidaResultadoRequest, (), Partida, Despesas);

ConsensusConteudoRequest::ConsensusConteudoRequest(const Ref<Tamsel::Pellum::ILanguage>& language)
    : Lang(NotNull(language, "language")->Code) {}

ConsensusValidateRequest::ConsensusValidateRequest(std::string resposta, const Ref<Domain::ConsensusPartida>& partida)
    : Partida(partida->Id), Resposta(std::move(resposta)) {}

ConsensusPartidaResultadoRequest::ConsensusPartidaResultadoRequest(const Ref<Domain::ConsensusPartida>& partida)
    : Partida(partida->Id), Despesas(Response::ToCustos(partida->Despesas)) {}

}  // namespace Velkor::Quillo::Service::Model::Request
