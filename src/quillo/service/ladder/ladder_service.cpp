/*
 * Keeps the open ladders as a list of summaries, the announced ones in a second list, and the
 * ladders loaded in full in HomeCardLadders_ by id. A refreshed list updates the full ladders, and
 * a ladder loaded in full updates its summary through Keep. Rounds go to the server, and the
 * answer then feeds the daily goal, the missions, the player and the analytics.
 */
#include "quillo/service/ladder/ladder_service.h"

#include <utility>

#include "base/lists.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/model/custo/custo.h"
#include "quillo/service/model/ladder/ladder_requests.h"
#include "quillo/service/model/ladder/partida_ladder.h"
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

namespace {

// ShouldUpdate compares with >=, so a list loaded at 12:00 is due again at 12:10 exactly.
constexpr TimeSpan ListLifetime = TimeSpan::FromMinutes(10);

// A remaining time of exactly zero counts as over.
bool HasTimeLeft(const Ref<LadderResumo>& ladder) {
    return ladder->TempoRestante() > TimeSpan();
}

}  // namespace

int LadderService::LadderNaoIniciadas() const {
    return Lists::CountIf(Ladders_, [](const auto& ladder) { return ladder->ShouldShowNotification; });
}

Ref<LadderResumo> LadderService::HomeCardLadderResumo() const {
    return Lists::FirstOrDefault(Ladders_, HasTimeLeft);
}

void LadderService::GetLadderList() {
    LadderListAwaiter_ = Awaiter<std::vector<Ref<LadderResumo>>>(Bind(this, &LadderService::UpdateLadderList));
}

Task<ServiceResponse<>> LadderService::WaitForGetLadderListCallCompletion() {
    co_return co_await LadderListAwaiter_.GetOrWaitForResultOf();
}

LadderService::ListTask LadderService::TryUpdateLadderList() {
    if (ShouldUpdate()) co_return co_await UpdateLadderList();
    // Answers from memory under the code of the list call, so the caller can treat it like an
    // answer of the server.
    co_return {Ladders_, Success(EndPoints::Ladder_List)};
}

LadderService::ListTask LadderService::UpdateLadderList() {
    const auto answer = co_await ApiCaller->Call<Response::LadderResumoList>(EndPoints::Ladder_List);
    const auto ladders = answer.ToDomain(GetService<IEventsHallService>()->NotificationTracker());
    // On a failure the old list and the time of its loading stay as they were.
    if (!ladders.Ok) co_return ladders;

    Ladders_ = ladders.Data;
    LastLadderUpdate_ = DateTime::Now();
    for (const auto& resumo : Ladders_) {
        // Only ladders already held in full are updated here; the others are loaded by
        // GetLaddersParaHome or GetLadder.
        if (const auto* ladder = HomeCardLadders_.Find(resumo->Id)) (*ladder)->UpdateLadder(resumo);
    }
    co_return {Ladders_, answer};
}

Task<> LadderService::GetAndUpdateLadderAgendadasList() {
    const auto answer = co_await ApiCaller->Call<Response::LadderAgendadaList>(EndPoints::Ladder_Agendada_List);
    if (const auto agendadas = answer.ToDomain(); agendadas.Ok) LaddersAgendadas_ = agendadas.Data;
}

Task<ServiceResponse<std::vector<Ref<Ladder>>>> LadderService::GetLaddersParaHome() {
    // Ladders that have left the list are dropped first, or Values() at the end would still return
    // them.
    for (const Guid& id : HomeCardLadders_.Keys()) {
        if (!FindResumo(id)) HomeCardLadders_.Remove(id);
    }
    const auto missing = Lists::Where(Ladders_, [this](const auto& resumo) {
        return !HomeCardLadders_.Contains(resumo->Id) || !HasTimeLeft(resumo);
    });
    const auto calls = Lists::Select(
        missing, [this](const auto& resumo) { return RequestLadder(*resumo, /*recomecar=*/resumo->Completa); });
    // Once this has finished, Result() in the loop below has its answer ready.
    co_await WhenAll({calls.begin(), calls.end()});

    // The calls were built from missing in the same order, so one index pairs each answer with its
    // summary.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        const auto ladder = calls[i].Result().ToDomain(missing[i]->Completa);
        // The first failure ends the call, but what was kept before it stays: if the second of
        // three fails, the first is held and the third is not looked at.
        if (!ladder.Ok) co_return ladder;
        Keep(ladder.Data);
    }
    co_return {HomeCardLadders_.Values(), Success(EndPoints::Ladder_Get)};
}

Task<ServiceResponse<Ref<Ladder>>> LadderService::GetLadder(Ref<LadderIdentificavel> ladder, bool recomecar) {
    const auto answer = co_await RequestLadder(*ladder, recomecar);
    // The flag is true only for a completed ladder fetched without a restart; with Completa and
    // recomecar both true it is false.
    const auto response = answer.ToDomain(ladder->Completa && !recomecar);
    if (response.Ok) Keep(response.Data);
    co_return response;
}

LadderService::PartidaTask LadderService::GetPartidaLadder(Ref<Ladder> ladder, Ref<Despesa> despesa,
                                                           SceneAnalyticsIdentifier origin,
                                                           TipoPartidaAnalyticsIdentifier tipoPartida) {
    const Request::LadderPartidaRequest request(ladder->PlayerLadderInstance, New<Response::Custo>(despesa));
    const auto answer = co_await Post<Response::PartidaLadder>(EndPoints::Ladder_Partida, request);
    // A new attempt has no playing time yet, hence the empty TimeSpan where TerminarRodadaLadder
    // passes the time of the round.
    co_return answer.ToDomain(ladder, GetService<ILanguageService>(), LocalPlayer(), despesa->DespesaType, origin,
                              tipoPartida, TimeSpan());
}

LadderService::PartidaTask LadderService::TerminarRodadaLadder(Ref<PartidaLadder> partida) {
    const auto answer =
        co_await Post<Response::PartidaLadder>(EndPoints::Partida_Play_Ladder, Request::RodadaLadderRequest(partida));
    const auto missions = answer.Convert([](const auto& record) { return record.GetMissionResumo(); });
    const auto player = LocalPlayer();
    const auto converted =
        ToDomainForPlayer(player, answer, partida->Ladder, GetService<ILanguageService>(), player, partida->Despesa,
                          partida->Origin, partida->TipoPartida, partida->RodadaAtual->TempoRealDeJogo);
    // Both results are checked before the services below are told, so a failed answer counts no
    // match towards the daily goal or the missions.
    if (!missions.Ok) co_return missions;
    if (!converted.Ok) co_return converted;

    GetService<IDailyGoalService>()->JogouPartida();
    GetService<IMissionService>()->UpdateMissionProgress(missions.Data);
    const auto& played = converted.Data;
    ApplyRefresh(played->PlayerRefresh);
    TrackLevelUpIn(played->PremiacaoRecebida);
    TrackCollectiblesIn(played->PremiacaoRecebida);
    co_return converted;
}

Ref<LadderRoundInfo> LadderService::GetRoundInfo(const Ref<PartidaLadder>& partida) const {
    return New<LadderRoundInfo>(partida);
}

bool LadderService::ShouldUpdate() {
    // The exchange clears the flag as it reads it, so one match forces one request. It stands
    // first because an expired list would otherwise cut the test short and leave the flag set,
    // causing another request on the next call.
    if (std::exchange(ShouldUpdateAfterMatch_, false) || DateTime::Now() - LastLadderUpdate_ >= ListLifetime)
        return true;
    // A finished cooldown means that an announced ladder should be open by now, so the open list
    // is asked for again. Erasing the ladder keeps it from causing that request on every call.
    const auto opened =
        std::erase_if(LaddersAgendadas_, [](const auto& ladder) { return ladder->Cooldown->Finished(); });
    // One ended ladder is enough: with two still running and a third at zero, the list is due.
    return opened > 0 || !Lists::All(Ladders_, HasTimeLeft);
}

Task<ApiResponse<Response::Ladder>> LadderService::RequestLadder(const LadderIdentificavel& ladder,
                                                                 bool recomecar) const {
    return Post<Response::Ladder>(EndPoints::Ladder_Get,
                                  Request::LadderRequest(ladder.PlayerLadderInstance, recomecar));
}

void LadderService::Keep(const Ref<Ladder>& ladder) {
    // A ladder held under the same id is replaced, so the latest answer counts.
    HomeCardLadders_[ladder->Id] = ladder;
    if (PossuiLadderAtiva()) UpdateLadderResumos(ladder);
}

void LadderService::UpdateLadderResumos(const Ref<Ladder>& ladder) {
    const auto resumo = FindResumo(ladder->Id);
    // A ladder that is not on the list stays in HomeCardLadders_ alone and is not marked as
    // opened.
    if (!resumo) return;
    resumo->UpdateLadder(ladder);
    const auto hall = GetService<IEventsHallService>();
    hall->NotificationTracker()->AddLadderAberta(resumo);
    // AddLadderAberta changes the tracker that the events hall holds, and this call puts the
    // change in the store.
    hall->SaveEventsHallNotificationTracker();
}

// Gives null for an id that is not listed, which both callers test for.
Ref<LadderResumo> LadderService::FindResumo(const Guid& id) const {
    return Lists::FirstOrDefault(Ladders_, [&](const auto& resumo) { return resumo->Id == id; });
}

}  // namespace Velkor::Quillo::Service
