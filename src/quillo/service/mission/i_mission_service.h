#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class Mission;
class MissionList;
class MissionPrize;
class MissionResumo;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Holds the player's missions and their progress, collects their prizes and swaps them.
class IMissionService : public virtual IService, public virtual IBootable {
public:
    // Null until one has arrived.
    virtual Ref<Domain::MissionList> MissionList() const = 0;
    virtual Ref<Domain::MissionResumo> MissionResumo() const = 0;

    /// Loads both if missions are unlocked; a failure does not matter to the boot.
    virtual Task<> MissionBoot() = 0;
    virtual Task<ServiceResponse<Ref<Domain::MissionList>>> GetMissionList() = 0;
    /// Asks the server only when none is held or a match has changed it. The data is null while missions are locked.
    virtual Task<ServiceResponse<Ref<Domain::MissionResumo>>> GetMissionResumo() = 0;
    virtual Task<ServiceResponse<Ref<Domain::MissionPrize>>> CollectMission(Ref<Domain::Mission> mission) = 0;
    /// Collects a mission's prize once more, after a rewarded video.
    virtual Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>> CollectDoubleMission(
        Ref<Domain::Mission> mission) = 0;
    /// Gives the new mission. `despesa` paid for the swap, and is undone when it fails.
    virtual Task<ServiceResponse<Ref<Domain::Mission>>> ChangeMission(Ref<Domain::Mission> mission,
                                                                      Ref<Domain::Despesa> despesa) = 0;
    /// Takes the progress that came with a match's result, if any.
    virtual void UpdateMissionProgress(const Ref<Domain::MissionResumo>& missionResumo) = 0;
};

}  // namespace Velkor::Quillo::Service
