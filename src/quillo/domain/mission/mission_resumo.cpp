/*
 * Merges newer mission progress into the entries already held, from the summary through the daily
 * and weekly periods down to each mission. Growth travels back up as a bool, and an entry that
 * grows while completed raises a domain event on the way.
 */
#include "quillo/domain/mission/mission_resumo.h"

#include <utility>

#include "base/format.h"
#include "base/lists.h"
#include "quillo/domain/mission/on_mission_completed.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Domain {

std::string MissionProgresso::PrivateName() const {
    return Strings::Format("{0}_{1}_{2}", NumeroIdentificador, PoolNumero, MissionType);
}

bool MissionProgresso::Update(const Ref<MissionProgresso>& newer) {
    if (newer) {
        Completed = newer->Completed;
        PremiacaoRetirada = newer->PremiacaoRetirada;
    }
    const bool grew = newer && newer->Progresso > Progresso;
    if (grew) {
        // Raised before Progresso is written below, and carries the newer entry, not this one.
        if (Completed) CompleteMission(newer);
        Progresso = newer->Progresso;
    }
    HasProgress = grew;
    return grew;
}

bool MissionProgresso::ColetarMissao() {
    // The exchange sets the flag and hands back its old value, so the first call gives true and a
    // repeated one false.
    return !std::exchange(PremiacaoRetirada, true);
}

void MissionProgresso::CompleteMission(const Ref<MissionProgresso>& progresso) {
    Tamsel::Events::DomainEventsStream::Raise<IOnMissionCompleted>(New<OnMissionCompleted>(progresso));
}

int MissionPorPeriodoResumo::MissaoParaColetar() const {
    return Lists::CountIf(Missions, [](const auto& entry) { return entry->Completed && !entry->PremiacaoRetirada; });
}

bool MissionPorPeriodoResumo::Update(const Ref<MissionPorPeriodoResumo>& newer) {
    if (newer->Encerrada) return false;
    bool changed = false;
    for (const Ref<MissionProgresso>& held : Missions) {
        // |= does not short-circuit, so the missions after one that grew are merged too. A mission
        // that newer lacks only has its HasProgress cleared.
        changed |= held->Update(Lists::FirstOrDefault(newer->Missions, [&](const auto& entry) {
            return entry->NumeroIdentificador == held->NumeroIdentificador && entry->PoolNumero == held->PoolNumero;
        }));
    }
    return changed;
}

int MissionResumo::MissaoParaColetar() const {
    return Diaria->MissaoParaColetar() + Semanal->MissaoParaColetar();
}

bool MissionResumo::Update(const Ref<MissionResumo>& newer) {
    if (!newer) return false;
    HasUpdate = false;
    // Both merges run before their results are joined; inside the || a daily change would skip the
    // weekly merge.
    const bool dailyChanged = Diaria->Update(newer->Diaria);
    const bool weeklyChanged = Semanal->Update(newer->Semanal);
    HasUpdate = dailyChanged || weeklyChanged;
    return HasUpdate;
}

}  // namespace Velkor::Quillo::Domain
