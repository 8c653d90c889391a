/*
 * Fills the requests for a played round and for a random opponent from domain objects. A
 * RodadaRequest takes its values partly from the match and partly from the match's current round,
 * with one RespostaRequest per category.
 */
#include "quillo/service/model/partida/rodada_request.h"

#include "base/field_table.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/player/player_publico.h"

namespace Velkor::Quillo::Service::Model::Request {

FIELD_TABLE(RespostaRequest, (), Categoria, Resposta);
FIELD_TABLE(RodadaRequest, (), GameMode, Letra, Tempo, Respostas, Partida, Rodada, Oponente, Lang, Despesas,
            LetrasTrocadas, CategoriasTrocadas, HintsUtilizadas);
FIELD_TABLE(PartidaRandomConfig, (), Lang, Mode);
FIELD_TABLE(RespostaOfertadaRequest, (), Categoria, Letra, Resultado);

// Categoria is declared before Resposta and so is initialised first, which puts the NotNull check
// ahead of the second use of the pointer. Changing the order of the fields would undo that.
RespostaRequest::RespostaRequest(const Ref<Domain::CategoriaJogavel>& categoriaJogavel)
    : Categoria(NotNull(categoriaJogavel, "categoriaJogavel")->Id), Resposta(categoriaJogavel->Resposta) {}

RodadaRequest::RodadaRequest(const Ref<Domain::Partida>& partida, const Ref<Domain::PlayerIdentificavel>& bot) {
    // NotNull covers the match alone, so the caller must pass one that has a current round.
    const Domain::RodadaJogavel& rodada = *NotNull(partida, "partida")->RodadaAtual;
    GameMode = partida->GameMode();
    Letra = rodada.Letra;
    Tempo = rodada.TempoRealDeJogo;
    Respostas = Lists::Select(rodada.Categorias, [](const auto& categoria) { return New<RespostaRequest>(categoria); });
    Partida = partida->Id;
    Rodada = rodada.Id;
    // A bot with id A wins over a match opponent with id B, so A is sent. Without a bot B is sent,
    // and with neither the Guid keeps its default.
    if (bot) {
        Oponente = bot->Id;
    } else if (partida->Oponente) {
        Oponente = partida->Oponente->PlayerPublico->Id;
    }
    Lang = partida->Language->Code;
    Despesas = Response::ToCustos(rodada.Despesas);
    // These three counts belong to the match, whereas the Despesas above belong to the round.
    LetrasTrocadas = partida->LetrasTrocadas;
    CategoriasTrocadas = partida->CategoriasTrocadas;
    HintsUtilizadas = partida->HintsUtilizadas;
}

PartidaRandomConfig::PartidaRandomConfig(const Ref<Tamsel::Pellum::ILanguage>& language, Domain::GameMode mode)
    : Lang(NotNull(language, "language")->Code), Mode(Domain::Known(mode, "GameMode can't be Unknown")) {}

}  // namespace Velkor::Quillo::Service::Model::Request
