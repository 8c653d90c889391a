#pragma once

#include <string>
#include <vector>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// How far one mission has come.
class MissionProgresso {
public:
    /// The key that the entry shares with its Mission: "7_3_Daily".
    std::string PrivateName() const;

    /// Merges a newer entry, if there is one; true when the progress grew.
    bool Update(const Ref<MissionProgresso>& newer);
    /// False when the prize had been collected already.
    bool ColetarMissao();
    /// Raises IOnMissionCompleted for that entry.
    static void CompleteMission(const Ref<MissionProgresso>& progresso);

    int PoolNumero = 0;
    int NumeroIdentificador = 0;
    std::string Titulo;
    int Progresso = 0;
    int Total = 0;
    bool Completed = false;
    bool PremiacaoRetirada = false;
    std::string MissionType;   ///< "Daily" or "Weekly".
    bool HasProgress = false;  ///< The last merge raised the progress.
};
using IMissionProgresso = MissionProgresso;

/// The progress of one period's missions. Merges never change which missions it holds.
class MissionPorPeriodoResumo {
public:
    /// How many prizes wait to be collected.
    int MissaoParaColetar() const;

    /// True when any mission's progress grew. A closed period is ignored.
    bool Update(const Ref<MissionPorPeriodoResumo>& newer);

    bool Encerrada = false;
    std::vector<Ref<MissionProgresso>> Missions;
};
using IMissionPorPeriodoResumo = MissionPorPeriodoResumo;

/// The progress of all missions, which the answer to every match brings up to date.
class MissionResumo {
public:
    int MissaoParaColetar() const;

    /// Merges a newer summary, if there is one; true when any mission's progress grew.
    bool Update(const Ref<MissionResumo>& newer);

    Ref<MissionPorPeriodoResumo> Diaria;
    Ref<MissionPorPeriodoResumo> Semanal;
    bool HasUpdate = false;  ///< What the last merge answered.
};
using IMissionResumo = MissionResumo;

}  // namespace Velkor::Quillo::Domain
