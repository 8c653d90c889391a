/*
 * Builds the judged result of a round and derives per-side figures from its list of categories.
 * The two helpers take a pointer to member that selects the player's or the opponent's answer, so
 * the same loop serves both sides. Nothing is cached: each call walks Respostas again and reflects
 * its current contents.
 */
#include "quillo/domain/partida/rodada_resultado.h"

#include "base/lists.h"

namespace Velkor::Quillo::Domain {

namespace {

using Side = Ref<Resposta> CategoriaResposta::*;

// The null test has to come before the read of Resultado, because the opponent's answer is null
// until they have played. A side with Raro, null and Raro gives 2.
int CountRare(const std::vector<Ref<CategoriaResposta>>& categorias, Side side) {
    return Lists::CountIf(categorias, [side](const Ref<CategoriaResposta>& categoria) {
        const Ref<Resposta>& resposta = (*categoria).*side;
        return resposta && resposta->Resultado == Resultado::Raro;
    });
}

// Null answers add nothing, so an empty list or an opponent who has not played yet gives 0.
float SumWeights(const std::vector<Ref<CategoriaResposta>>& categorias, Side side) {
    float sum = 0;
    for (const Ref<CategoriaResposta>& categoria : categorias) {
        if (const Ref<Resposta>& resposta = (*categoria).*side) sum += resposta->PontuacaoAbsoluta;
    }
    return sum;
}

}  // namespace

CategoriaResposta::CategoriaResposta(Guid id, std::string nome, std::string descricao, int peso, bool oneWord,
                                     Ref<Resposta> respostaPlayer, Ref<Resposta> respostaOponente)
    : Categoria(id, std::move(nome), std::move(descricao), peso, 0, oneWord),
      RespostaPlayer(NotNull(respostaPlayer, "respostaPlayer")),
      RespostaOponente(std::move(respostaOponente)) {}

// The state passes through Known because Finalizada is true for anything other than EmAndamento,
// and would take Unknown for a finished round.
RodadaResultado::RodadaResultado(Guid id, std::string letra, int numero, std::vector<Ref<CategoriaResposta>> respostas,
                                 TimeSpan tempoPlayer, TimeSpan tempoOponente, TimeSpan tempoRealDeJogo,
                                 Domain::ResultadoState resultadoState, int pontuacaoPlayer, int pontuacaoOponente,
                                 Ref<Domain::PremiacaoRecebida> premiacaoRecebida)
    : Rodada(id, std::move(letra), numero),
      Respostas(std::move(respostas)),
      TempoPlayer(tempoPlayer),
      TempoOponente(tempoOponente),
      TempoTotal(tempoRealDeJogo),
      ResultadoState(Known(resultadoState, "ResultadoState can't be Unknown")),
      PontuacaoPlayer(pontuacaoPlayer),
      PontuacaoOponente(pontuacaoOponente),
      PremiacaoRecebida(std::move(premiacaoRecebida)) {}

int RodadaResultado::RarasPlayer() const {
    return CountRare(Respostas, &CategoriaResposta::RespostaPlayer);
}

int RodadaResultado::RarasOponente() const {
    return CountRare(Respostas, &CategoriaResposta::RespostaOponente);
}

float RodadaResultado::PontuacaoAbsolutaPlayer() const {
    return SumWeights(Respostas, &CategoriaResposta::RespostaPlayer);
}

float RodadaResultado::PontuacaoAbsolutaOponente() const {
    return SumWeights(Respostas, &CategoriaResposta::RespostaOponente);
}

}  // namespace Velkor::Quillo::Domain
