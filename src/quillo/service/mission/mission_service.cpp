#include "quillo/service/mission/mission_service.h"

#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/model/mission/missao_list.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/mission/mission_requests.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

Task<> MissionService::MissionBoot() {
    if (!MissionList_ && AreMissionsUnlocked()) co_await GetMissionList();
    co_await GetMissionResumo();
}

Task<ServiceResponse<Ref<MissionList>>> MissionService::GetMissionList() {
    const auto answer = co_await ApiCaller->Call<Response::MissaoList>(EndPoints::Mission_List);
    if (!answer.Ok) co_return Failure(EndPoints::Mission_List);
    MissionList_ = answer.Record->ToDomain();
    co_return {MissionList_, answer};
}

Task<ServiceResponse<Ref<MissionResumo>>> MissionService::GetMissionResumo() {
    if (!AreMissionsUnlocked()) co_return Success(EndPoints::Mission_Resumo);
    if (MissionResumo_ && !MissionResumo_->HasUpdate) co_return {MissionResumo_, Success(EndPoints::Mission_Resumo)};

    const auto answer = co_await ApiCaller->Call<Response::MissaoResumo>(EndPoints::Mission_Resumo);
    if (!answer.Ok) co_return answer;
    UpdateMissionProgress(answer.Record->ToDomain());
    co_return {MissionResumo_, answer};
}

Task<ServiceResponse<Ref<MissionPrize>>> MissionService::CollectMission(Ref<Mission> mission) {
    const auto prize = co_await Claim(EndPoints::Mission_Collect, mission);
    if (!prize.Ok) co_return prize;
    if (MissionList_) MissionList_->UpdateMarco(prize.Data->PremiacaoMarco);
    if (MissionResumo_) MissionResumo_->Update(prize.Data->MissionResumo);
    co_return prize;
}

Task<ServiceResponse<Ref<PremiacaoRecebida>>> MissionService::CollectDoubleMission(Ref<Mission> mission) {
    const auto prize = co_await Claim(EndPoints::Mission_Collect_Double, mission);
    if (!prize.Ok) co_return prize;
    mission->SetDoubleRewardCollected();
    co_return {prize.Data->PremiacaoRecebida, prize};
}

Task<ServiceResponse<Ref<Mission>>> MissionService::ChangeMission(Ref<Mission> mission, Ref<Despesa> despesa) {
    const auto answer = co_await ApiCaller->Call<Response::MissaoProgressoTroca>(
        EndPoints::Mission_Change,
        HttpData().AddField("missaoTrocaRequest", Request::MissionRequest(mission, despesa)));
    if (!answer.Ok) {
        despesa->Desfazer();
        co_return answer;
    }
    const auto swap = answer.Record->ToDomain(mission->TipoDePeriodo, mission->SlotNumber, mission->TempoRestante);
    // A merge would not bring in the new mission.
    MissionResumo_ = swap->MissionResumo;
    co_return {swap->Mission, answer};
}

void MissionService::UpdateMissionProgress(const Ref<IMissionResumo>& missionResumo) {
    if (MissionResumo_) {
        MissionResumo_->Update(missionResumo);
    } else {
        MissionResumo_ = missionResumo;
    }
}

bool MissionService::AreMissionsUnlocked() const {
    return GetService<IFeatureService>()->IsFeatureUnlocked(FeatureType::Missoes);
}

Task<ServiceResponse<Ref<MissionPrize>>> MissionService::Claim(Tamsel::Service::ServiceEndPointCode endPoint,
                                                               Ref<Mission> mission) {
    const auto answer = co_await ApiCaller->Call<Response::MissaoProgressoPremiacao>(
        endPoint, HttpData().AddField("missaoPremiacaoRequest", Request::MissaoPremiacaoRequest(mission)));
    if (answer.Ok) ApplyRefresh(answer.Record->GetPlayerRefresh());
    co_return answer.ToDomain(mission->TipoDePeriodo, mission->SlotNumber, mission->TempoRestante);
}

}  // namespace Velkor::Quillo::Service
