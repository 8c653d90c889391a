/*
 * Carries a completed mission's progress entry from MissionProgresso::CompleteMission into the
 * domain event stream.
 */
#pragma once

#include "quillo/domain/mission/mission_resumo.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Domain {

/// A merge of progress completed a mission.
class OnMissionCompleted : public Tamsel::Events::IDomainEvent {
public:
    explicit OnMissionCompleted(Ref<IMissionProgresso> missionProgresso)
        : MissionProgresso(std::move(missionProgresso)) {}

    // After a merge this is the newer entry, with the grown Progresso.
    Ref<IMissionProgresso> MissionProgresso;
};
using IOnMissionCompleted = OnMissionCompleted;

}  // namespace Velkor::Quillo::Domain
