/*
 * Joins the daily and weekly missions with their milestone and answers questions across both
 * periods; the constructor's null checks let the other methods use all three directly.
 */
#include "quillo/domain/mission/mission_list.h"

#include "base/lists.h"

namespace Velkor::Quillo::Domain {

void MissionMilestone::UpdateProgressAndPrize(const Ref<PremiacaoRecebida>& premiacao) {
    ++Progresso;
    // Progress counts even without a prize, and a null keeps the earlier Premiacao.
    if (premiacao) Premiacao = premiacao;
}

MissionList::MissionList(Ref<MissionPorPeriodo> diaria, Ref<MissionPorPeriodo> semanal, Ref<MissionMilestone> milestone)
    : Diaria(NotNull(std::move(diaria), "diaria")),
      Semanal(NotNull(std::move(semanal), "semanal")),
      Milestone(NotNull(std::move(milestone), "milestone")) {}

int MissionList::TotalCompletedMissions() const {
    // Counts completed missions whether or not their prize was collected.
    return Lists::CountIf(Diaria->Missions, &Mission::Completed) +
           Lists::CountIf(Semanal->Missions, &Mission::Completed);
}

bool MissionList::ResetMission() const {
    // Either period is enough, and the limits are inclusive: exactly one day for the daily
    // missions, or seven for the weekly ones, gives true.
    return Diaria->Duracao >= TimeSpan::FromDays(1) || Semanal->Duracao >= TimeSpan::FromDays(7);
}

void MissionList::UpdateMarco(const Ref<PremiacaoRecebida>& premiacaoMarco) {
    Milestone->UpdateProgressAndPrize(premiacaoMarco);
}

}  // namespace Velkor::Quillo::Domain
