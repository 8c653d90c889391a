/*
 * Carries the state of a marathon run from one answer to the next. The three constructors meet in
 * the last one, and each successor receives the same MarathonRodadaSetup, so letters and
 * categories go on from the same queues. Words are drawn through that setup, while skips, expenses
 * and times are kept here and start afresh in each new object.
 */
#include "quillo/domain/marathon/marathon_partida.h"

#include "quillo/domain/marathon/marathon_rodada_setup.h"

namespace Velkor::Quillo::Domain {

// The score is built with a bonus of 0, which gives it Level0 rather than the Unknown of a score
// without a bonus.
MarathonPartida::MarathonPartida(const Ref<MarathonRodadaSetup>& rodadaSetup, TimeSpan tempoPartida,
                                 TimeSpan tempoContinue, Ref<Despesa> custoRetry, SceneAnalyticsIdentifier origin,
                                 TipoPartidaAnalyticsIdentifier tipoPartida)
    : MarathonPartida(Guid(), rodadaSetup, New<MarathonScore>(0, 0, 0), tempoPartida, tempoContinue,
                      std::move(custoRetry), origin, tipoPartida) {}

// Passes zero as the continue time, because tempoTotal is time already played and not time
// granted.
MarathonPartida::MarathonPartida(Guid id, const Ref<MarathonRodadaSetup>& rodadaSetup, Ref<MarathonScore> playerScore,
                                 TimeSpan tempoPartida, TimeSpan tempoTotal, MarathonRespostaStatus respostaValida,
                                 Ref<Despesa> custoRetry, SceneAnalyticsIdentifier origin,
                                 TipoPartidaAnalyticsIdentifier tipoPartida)
    : MarathonPartida(id, rodadaSetup, std::move(playerScore), tempoPartida, TimeSpan::Zero(), std::move(custoRetry),
                      origin, tipoPartida) {
    if (respostaValida == MarathonRespostaStatus::Unknown) {
        throw InvalidOperationError("Resposta invalida! respostaValida");
    }
    // The shared constructor leaves these two at their defaults, so they can only be set after it
    // has run.
    TempoTotal = tempoTotal;
    RespostaValida = respostaValida;
}

// rodadaSetup must not be null: its Language is read for the base class before anything else is
// stored.
MarathonPartida::MarathonPartida(Guid id, const Ref<MarathonRodadaSetup>& rodadaSetup, Ref<MarathonScore> playerScore,
                                 TimeSpan tempoPartida, TimeSpan tempoContinue, Ref<Despesa> custoRetry,
                                 SceneAnalyticsIdentifier origin, TipoPartidaAnalyticsIdentifier tipoPartida)
    : PartidaIdentificavel(id, rodadaSetup->Language),
      RodadaSetup(rodadaSetup),
      PlayerScore(std::move(playerScore)),
      TempoPartida(tempoPartida),
      TempoContinue(tempoContinue),
      Origin(origin),
      TipoPartida(tipoPartida),
      CustoRetry(std::move(custoRetry)) {}

void MarathonPartida::SortearNovaRodada(int rodadaAtualNumero, bool manterConfiguracoes) {
    RodadaAtual = RodadaSetup->SortearRodada(rodadaAtualNumero, manterConfiguracoes);
}

// Draws no word itself; SortearNovaRodada does that.
void MarathonPartida::Pular(int newCost) {
    PularCost = newCost;
    ++PulosRealizados;
}

void MarathonPartida::AtualizarLocalInfoCategoriasSorteadas() const {
    RodadaSetup->UpdateLocalInfoCategoriasSorteadas();
}

}  // namespace Velkor::Quillo::Domain
