/*
 * Converts a round in its two stages, one still to be played and one already judged, to domain
 * objects. A result runs through its categories, and each category through the word of the player
 * and, if there is one, that of the opponent. The caller adds the measured time of play to a
 * result.
 */
#include "quillo/service/model/partida/rodada.h"

#include "base/field_table.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(Rodada, (), Id, Numero, Letra);
FIELD_TABLE(RodadaJogavel, (Rodada), Categorias, Tempo);
FIELD_TABLE(RespostaJogador, (), Resposta, Pontuacao, Resultado);
FIELD_TABLE(Resposta, (), Categoria, Player, Oponente);
FIELD_TABLE(RodadaResultado, (Rodada), Respostas, PremiacaoRecebida, Status, TempoPlayer, TempoOponente,
            PontuacaoPlayer, PontuacaoOponente);

Ref<Domain::RodadaJogavel> RodadaJogavel::ToDomain() const {
    // This takes two steps: the answer's categories become Domain::Categoria first, and
    // ToCategoriaJogavel then makes the playable form of each.
    auto categorias = Lists::Select(ToDomainList(Categorias), &Domain::Categoria::ToCategoriaJogavel);
    return New<Domain::RodadaJogavel>(Id, Letra, Numero, std::move(categorias), Tempo);
}

Ref<Domain::Resposta> RespostaJogador::ToDomain() const {
    return New<Domain::Resposta>(Required(Resposta, "texto"), Resultado, Pontuacao);
}

Ref<Domain::CategoriaResposta> Resposta::ToDomain() const {
    // The category is unpacked field by field instead of being converted, so Categoria must not be
    // null, and neither may Player.
    return New<Domain::CategoriaResposta>(Categoria->Id, Categoria->Nome, Categoria->Descricao, Categoria->Peso,
                                          Categoria->OneWord, Player->ToDomain(), ToDomainOrNull(Oponente));
}

Ref<Domain::RodadaResultado> RodadaResultado::ToDomain(TimeSpan tempoRealDeJogo) const {
    // Three times stand side by side here. They share a type, so a swap would compile and put a
    // time in the wrong place.
    return New<Domain::RodadaResultado>(Id, Letra, Numero, ToDomainList(Respostas), TempoPlayer, TempoOponente,
                                        tempoRealDeJogo, Status, PontuacaoPlayer, PontuacaoOponente,
                                        PremiacaoRecebida->ToDomain());
}

}  // namespace Velkor::Quillo::Service::Model::Response
