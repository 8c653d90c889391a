#pragma once

#include <vector>

#include "base/enum.h"
#include "base/time_span.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/marathon/marathon_score.h"
#include "quillo/domain/partida/partida_identificavel.h"

namespace Velkor::Quillo::Domain {

class Despesa;
class MarathonRodada;
class MarathonRodadaSetup;

/// The server's verdict on one answer.
NAMED_ENUM(MarathonRespostaStatus, Unknown = 0, Errada = 1, Correta = 3, Rara = 4);

/// A marathon run between two answers: every answer and a continue replace it by a new one over the same draws.
class MarathonPartida : public PartidaIdentificavel {
public:
    /// A new run, whose id comes with the server's first answer.
    MarathonPartida(const Ref<MarathonRodadaSetup>& rodadaSetup, TimeSpan tempoPartida, TimeSpan tempoContinue,
                    Ref<Despesa> custoRetry, SceneAnalyticsIdentifier origin,
                    TipoPartidaAnalyticsIdentifier tipoPartida);
    /// The run after an answer.
    MarathonPartida(Guid id, const Ref<MarathonRodadaSetup>& rodadaSetup, Ref<MarathonScore> playerScore,
                    TimeSpan tempoPartida, TimeSpan tempoTotal, MarathonRespostaStatus respostaValida,
                    Ref<Despesa> custoRetry, SceneAnalyticsIdentifier origin,
                    TipoPartidaAnalyticsIdentifier tipoPartida);
    /// The run after a continue.
    MarathonPartida(Guid id, const Ref<MarathonRodadaSetup>& rodadaSetup, Ref<MarathonScore> playerScore,
                    TimeSpan tempoPartida, TimeSpan tempoContinue, Ref<Despesa> custoRetry,
                    SceneAnalyticsIdentifier origin, TipoPartidaAnalyticsIdentifier tipoPartida);

    void SortearNovaRodada(int rodadaAtualNumero, bool manterConfiguracoes);
    void AdicionarDespesa(Ref<Despesa> novaDespesa) { Despesas.push_back(std::move(novaDespesa)); }
    /// Records a skip, and what the next one costs.
    void Pular(int newCost);
    void OnTimePassed(TimeSpan totalTime) { TempoGasto = totalTime; }
    void AtualizarLocalInfoCategoriasSorteadas() const;
    void AddTotalTime(TimeSpan time) { TempoTotal += time; }

    Ref<MarathonRodada> RodadaAtual;
    Ref<MarathonRodadaSetup> RodadaSetup;
    Ref<MarathonScore> PlayerScore;
    TimeSpan TempoPartida;   ///< The time left to play when this word began.
    TimeSpan TempoGasto;     ///< The time spent since then.
    TimeSpan TempoContinue;  ///< What a continue granted; zero otherwise.
    TimeSpan TempoTotal;     ///< The time played before this word.
    MarathonRespostaStatus RespostaValida = MarathonRespostaStatus::Unknown;
    int PulosRealizados = 0;  ///< Since the last answer.
    SceneAnalyticsIdentifier Origin;
    TipoPartidaAnalyticsIdentifier TipoPartida;
    int PularCost = 0;
    std::vector<Ref<Despesa>> Despesas;  ///< Since the last answer.
    Ref<Despesa> CustoRetry;             ///< What was paid to enter the run.
};
using IMarathonPartida = MarathonPartida;

}  // namespace Velkor::Quillo::Domain
