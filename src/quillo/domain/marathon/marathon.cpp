/*
 * Keeps the state of a marathon event and answers from it whether the loaded data is stale, what a
 * run costs and what can be shown. The remaining time is turned into a deadline at construction,
 * so later answers depend on the clock and need no ticking.
 */
#include "quillo/domain/marathon/marathon.h"

#include "quillo/domain/custo/custo.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

BaseMarathon::BaseMarathon(MarathonResumoStatus status, TimeSpan tempoRestante, TimeSpan cooldownRetry)
    : CooldownRetry(New<Cooldown>(cooldownRetry)), Status(status), DataFim(DateTime::Now() + tempoRestante) {
    // Unknown is 0 and sorts below NovoEvento, so it is refused here.
    if (status < MarathonResumoStatus::NovoEvento) throw ArgumentOutOfRangeError("status");
}

TimeSpan BaseMarathon::TempoRestante() const {
    return DataFim - DateTime::Now();
}

bool BaseMarathon::HasChanges() const {
    // In Resultado the deadline has normally passed already; counting that as a change would ask
    // for a reload again and again.
    const bool wasRunning = Status == MarathonResumoStatus::NovoEvento || Status == MarathonResumoStatus::Jogavel;
    return wasRunning && TempoRestante() <= TimeSpan::Zero();
}

Marathon::Marathon(MarathonResumoStatus status, TimeSpan tempoRestante, Ref<Domain::Custo> custo,
                   TimeSpan cooldownRetry, Ref<MarathonRanking> ranking, Ref<MarathonRankingResultado> resultado)
    : BaseMarathon(status, tempoRestante, cooldownRetry),
      Custo(std::move(custo)),
      Ranking(std::move(ranking)),
      Resultado(std::move(resultado)) {}

bool Marathon::HasChanges() const {
    return BaseMarathon::HasChanges() || ColetouPremio;
}

bool Marathon::PossuiRanking() const {
    // The status is tested first, so Ranking may be null outside Jogavel but must be set in it.
    return Status == MarathonResumoStatus::Jogavel && !Ranking->Players.empty();
}

bool Marathon::AtualizarResultado() const {
    return Status == MarathonResumoStatus::Resultado && !ColetouPremio;
}

Ref<Custo> Marathon::GetCusto() const {
    // The free cost is a new object for each call; before the cooldown ends the caller gets the
    // shared Custo.
    return CooldownRetry->Finished() ? New<Domain::Custo>(CustoType::Free, 0) : Custo;
}

MarathonResumo::MarathonResumo(MarathonResumoStatus status, int pontuacao, TimeSpan tempoRestante,
                               TimeSpan cooldownRetry, bool shouldShowNotification)
    : BaseMarathon(status, tempoRestante, cooldownRetry),
      Pontuacao(NotNegative(pontuacao, "pontuacao")),
      ShouldShowNotification(shouldShowNotification) {}

}  // namespace Velkor::Quillo::Domain
