#pragma once

#include "base/enum.h"
#include "base/ref.h"
#include "quillo/domain/marathon/marathon_score.h"

namespace Velkor::Quillo::Domain {

class Custo;
class DoubleXpRewardedInfo;
class MarathonPlayerRanking;
class PlayerRefresh;
class PlayerStatsMarathonResumo;
class PremiacaoRecebida;

NAMED_ENUM(MarathonResultadoState, Unknown = 0, PodeContinuar, Terminou);

/// What the end of a run offers, before the server has been told of it.
class MarathonPartidaResultadoResumo {
public:
    MarathonPartidaResultadoResumo(Ref<IMarathonScore> marathonScore, MarathonResultadoState resultadoState,
                                   bool assistiuRewarded)
        : MarathonScore(std::move(marathonScore)), ResultadoState(resultadoState), AssistiuRewarded(assistiuRewarded) {}
    virtual ~MarathonPartidaResultadoResumo() = default;

    Ref<IMarathonScore> MarathonScore;
    MarathonResultadoState ResultadoState;
    bool AssistiuRewarded;  ///< The run was continued after a rewarded video.
};
using IMarathonPartidaResultadoResumo = MarathonPartidaResultadoResumo;

/// A finished run, as the server judged it.
class MarathonPartidaResultado : public MarathonPartidaResultadoResumo {
public:
    MarathonPartidaResultado(Ref<IMarathonScore> marathonScore, bool assistiuRewarded)
        : MarathonPartidaResultadoResumo(std::move(marathonScore), MarathonResultadoState::Terminou, assistiuRewarded) {
    }

    Ref<MarathonPlayerRanking> PlayerRanking;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<PlayerStatsMarathonResumo> Stats;
    Ref<Custo> CustoRetry;  ///< The cost of playing again.
    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo;  ///< Null without an offer.
};
using IMarathonPartidaResultado = MarathonPartidaResultado;

/// The counters of a run that analytics reports.
class MarathonAnalytics {
public:
    int BestStreak = 0;
    int CorrectAnswers = 0;
    int TotalCategories = 0;
    int SkipsUsed = 0;
};
using IMarathonAnalytics = MarathonAnalytics;

}  // namespace Velkor::Quillo::Domain
