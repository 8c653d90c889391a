#pragma once

#include <vector>

#include "quillo/domain/mission/mission.h"

namespace Velkor::Quillo::Domain {

class Premiacao;

/// The missions of the day or of the week, in slot order.
class MissionPorPeriodo {
public:
    bool Encerrada = false;
    TimeSpan Duracao;  ///< The time that was left when the list arrived.
    PeriodoType Periodo = PeriodoType::Unknown;
    std::vector<Ref<Mission>> Missions;
};
using IMissionPorPeriodo = MissionPorPeriodo;

/// One tier of the milestone track.
class MissionMilestonePrize {
public:
    int MissionMilestoneAmount = 0;  ///< The collected missions that it takes.
    Ref<Domain::Premiacao> Premiacao;
};
using IMissionMilestonePrize = MissionMilestonePrize;

/// The track that counts collected missions and pays at three tiers.
class MissionMilestone {
public:
    int TotalMissions() const { return ThirdPrize->MissionMilestoneAmount; }

    /// Counts one more collected mission; without a prize, the last one received stays.
    void UpdateProgressAndPrize(const Ref<PremiacaoRecebida>& premiacao);

    TimeSpan TempoRestante;
    int Progresso = 0;
    Ref<MissionMilestonePrize> FirstPrize;
    Ref<MissionMilestonePrize> SecondPrize;
    Ref<MissionMilestonePrize> ThirdPrize;
    Ref<PremiacaoRecebida> Premiacao;  ///< The milestone prize received last, if any.
};
using IMissionMilestone = MissionMilestone;

/// All of the player's missions, with the milestone track.
class MissionList {
public:
    MissionList(Ref<MissionPorPeriodo> diaria, Ref<MissionPorPeriodo> semanal, Ref<MissionMilestone> milestone);

    int TotalCompletedMissions() const;
    /// A period arrived with all of its time still ahead.
    bool ResetMission() const;

    /// Called once per collected mission, with the milestone prize that it brought, if any.
    void UpdateMarco(const Ref<PremiacaoRecebida>& premiacaoMarco);

    Ref<MissionPorPeriodo> Diaria;
    Ref<MissionPorPeriodo> Semanal;
    Ref<MissionMilestone> Milestone;
};
using IMissionList = MissionList;

}  // namespace Velkor::Quillo::Domain
