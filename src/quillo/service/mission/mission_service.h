/*
 * Declares the mission service, whose two private Refs are all the mission state it holds. The
 * getters read them without a request, and the Task operations fill or change them.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/mission/i_mission_service.h"

namespace Velkor::Quillo::Service {

/// Holds the missions and the summary of their progress for the run.
class MissionService : public GameService, public virtual IMissionService {
public:
    using GameService::GameService;

    Ref<Domain::MissionList> MissionList() const override { return MissionList_; }
    // A Ref kept from here follows later merges, but not a swap by ChangeMission, which puts
    // another object in its place; ask again after one.
    Ref<Domain::MissionResumo> MissionResumo() const override { return MissionResumo_; }
    Task<> MissionBoot() override;
    Task<ServiceResponse<Ref<Domain::MissionList>>> GetMissionList() override;
    Task<ServiceResponse<Ref<Domain::MissionResumo>>> GetMissionResumo() override;
    Task<ServiceResponse<Ref<Domain::MissionPrize>>> CollectMission(Ref<Domain::Mission> mission) override;
    Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>> CollectDoubleMission(Ref<Domain::Mission> mission) override;
    Task<ServiceResponse<Ref<Domain::Mission>>> ChangeMission(Ref<Domain::Mission> mission,
                                                              Ref<Domain::Despesa> despesa) override;
    void UpdateMissionProgress(const Ref<Domain::MissionResumo>& missionResumo) override;

private:
    // Asks the feature service on every call, so an unlock during the session takes effect without
    // a restart.
    bool AreMissionsUnlocked() const;
    /// Claims the mission's prize at that endpoint, and credits it.
    Task<ServiceResponse<Ref<Domain::MissionPrize>>> Claim(Tamsel::Service::ServiceEndPointCode endPoint,
                                                           Ref<Domain::Mission> mission);

    // Replaced as a whole by GetMissionList and updated in place by CollectMission.
    Ref<Domain::MissionList> MissionList_;
    Ref<Domain::MissionResumo> MissionResumo_;
};

}  // namespace Velkor::Quillo::Service
