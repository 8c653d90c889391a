/*
 * Fetches the missions and their progress, claims prizes and swaps missions, and keeps the list
 * and the resumo in step with the answers. Each request goes through ApiCaller, its answer is
 * turned into domain objects, and the held state changes only once that conversion is Ok. Both
 * ways of collecting share Claim, which also credits the player. Progress is merged into the held
 * resumo, except after a swap, which replaces it.
 */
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
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

// The list is fetched only when none is held, and the resumo after it. GetMissionResumo makes its
// own unlock test, so none is needed for it here. Both responses are dropped, so a failed one does
// not reach the caller.
Task<> MissionService::MissionBoot() {
    if (!MissionList_ && AreMissionsUnlocked()) co_await GetMissionList();
    co_await GetMissionResumo();
}

Task<ServiceResponse<Ref<MissionList>>> MissionService::GetMissionList() {
    const auto answer = co_await ApiCaller->Call<Response::MissaoList>(EndPoints::Mission_List);
    if (!answer.Ok) co_return Failure(EndPoints::Mission_List);
    const auto missions = answer.ToDomain();
    // A failed conversion leaves the list that was held before.
    if (missions.Ok) MissionList_ = missions.Data;
    co_return missions;
}

Task<ServiceResponse<Ref<MissionResumo>>> MissionService::GetMissionResumo() {
    // Locked missions count as a success without data, so callers must test the data as well as
    // Ok.
    if (!AreMissionsUnlocked()) co_return Success(EndPoints::Mission_Resumo);
    // A held resumo with HasUpdate false is returned with no request; with HasUpdate true the
    // server is asked again.
    if (MissionResumo_ && !MissionResumo_->HasUpdate) co_return {MissionResumo_, Success(EndPoints::Mission_Resumo)};

    const auto answer = co_await ApiCaller->Call<Response::MissaoResumo>(EndPoints::Mission_Resumo);
    const auto resumo = answer.ToDomain();
    if (!resumo.Ok) co_return resumo;
    UpdateMissionProgress(resumo.Data);
    // Returns the held object and not the one just converted, since the new progress may have been
    // merged into it.
    co_return {MissionResumo_, answer};
}

Task<ServiceResponse<Ref<MissionPrize>>> MissionService::CollectMission(Ref<Mission> mission) {
    const auto prize = co_await Claim(EndPoints::Mission_Collect, mission);
    if (!prize.Ok) co_return prize;
    // Either may still be null, as a prize can be claimed before both have been loaded; the prize
    // is returned all the same.
    if (MissionList_) MissionList_->UpdateMarco(prize.Data->PremiacaoMarco);
    if (MissionResumo_) MissionResumo_->Update(prize.Data->MissionResumo);
    co_return prize;
}

Task<ServiceResponse<Ref<PremiacaoRecebida>>> MissionService::CollectDoubleMission(Ref<Mission> mission) {
    const auto prize = co_await Claim(EndPoints::Mission_Collect_Double, mission);
    if (!prize.Ok) co_return prize;
    // Marked only after a successful claim, so a failed one leaves the mission open to another
    // try. The held list and resumo are not touched here.
    mission->SetDoubleRewardCollected();
    co_return {prize.Data->PremiacaoRecebida, prize};
}

Task<ServiceResponse<Ref<Mission>>> MissionService::ChangeMission(Ref<Mission> mission, Ref<Despesa> despesa) {
    const auto answer = co_await ApiCaller->Call<Response::MissaoProgressoTroca>(
        EndPoints::Mission_Change,
        HttpData().AddField("missaoTrocaRequest", Request::MissionRequest(mission, despesa)));
    // The period, slot and remaining time are taken from the old mission, whose place the new one
    // fills.
    const auto swap = answer.ToDomain(mission->TipoDePeriodo, mission->SlotNumber, mission->TempoRestante);
    if (!swap.Ok) {
        despesa->Desfazer();
        co_return swap;
    }
    // A merge would not bring in the new mission.
    MissionResumo_ = swap.Data->MissionResumo;
    co_return {swap.Data->Mission, answer};
}

// Merging keeps the same object, so a Ref handed out earlier sees the new progress. With none
// held, the given one is adopted as it is, even if null.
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
    const auto refresh =
        ConvertForPlayer(LocalPlayer(), answer, [](const auto& record) { return record.GetPlayerRefresh(); });
    // Both conversions are done before anything is applied: the player is refreshed only if
    // refresh and prize are both Ok. If both fail, the refresh failure is the one returned.
    const auto prize = answer.ToDomain(mission->TipoDePeriodo, mission->SlotNumber, mission->TempoRestante);
    if (!refresh.Ok) co_return refresh;
    if (prize.Ok) ApplyRefresh(refresh.Data);
    co_return prize;
}

}  // namespace Velkor::Quillo::Service
