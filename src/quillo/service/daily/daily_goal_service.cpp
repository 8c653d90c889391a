#include "quillo/service/daily/daily_goal_service.h"

#include "quillo/domain/daily/daily_goal.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/daily/daily_goal.h"
#include "quillo/service/player/player_answer.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

Task<ServiceResponse<Ref<DailyGoal>>> DailyGoalService::UpdateDaily() {
    if (!DailyGoal_ || DailyGoal_->ShouldUpdate()) co_return co_await Fetch();
    co_return {DailyGoal_, Success(EndPoints::DailyGoal_Get)};
}

Task<ServiceResponse<Ref<DailyGoalCollect>>> DailyGoalService::Collect() {
    const auto collected = co_await Claim(EndPoints::DailyGoal_Collect, /*doubled=*/false);
    if (!collected.Ok) co_return collected;
    if (Listener_) Listener_->OnDailyCollect();
    TrackCurrenciesIn(*collected.Data->PremiacaoRecebida, CurrencyReceivedOrigin::Daily);
    co_return collected;
}

Task<ServiceResponse<Ref<PremiacaoRecebida>>> DailyGoalService::CollectDouble() {
    const auto collected = co_await Claim(EndPoints::DailyGoal_CollectDouble, /*doubled=*/true);
    if (!collected.Ok) co_return collected;
    const auto prize = collected.Data->PremiacaoRecebida;
    TrackLevelUpIn(prize);
    TrackCurrenciesIn(*prize, CurrencyReceivedOrigin::DailyDouble);
    co_return {prize, collected};
}

bool DailyGoalService::DailyReady() const {
    return DailyGoal_ && DailyGoal_->Status == DailyGoalStatus::Resgate;
}

void DailyGoalService::JogouPartida() {
    if (DailyGoal_) DailyGoal_->JogouPartida();
}

Task<ServiceResponse<Ref<DailyGoalCollect>>> DailyGoalService::Claim(Tamsel::Service::ServiceEndPointCode endPoint,
                                                                     bool doubled) {
    const auto answer = co_await ApiCaller->Call<Response::PlayerDailyGoalCollect>(endPoint);
    const auto collected = ToDomainForPlayer(LocalPlayer(), answer);
    if (!collected.Ok) co_return collected;
    ApplyRefresh(collected.Data->PlayerRefresh);
    DailyGoal_->UpdateStatus(collected.Data->Status, doubled);
    co_return collected;
}

Task<ServiceResponse<Ref<DailyGoal>>> DailyGoalService::Fetch() {
    const auto answer = co_await ApiCaller->Call<Response::PlayerDailyGoal>(EndPoints::DailyGoal_Get);
    const auto fetched = answer.ToDomain();
    if (fetched.Ok) DailyGoal_ = fetched.Data;
    // After a failure the old goal is still of use.
    co_return {DailyGoal_, fetched};
}

void DailyGoalService::TrackCurrenciesIn(const PremiacaoRecebida& prize, CurrencyReceivedOrigin origin) const {
    if (prize.PossuiPremiosDeCoins()) Tracker()->currency_received(prize.PremioDeCoins(), origin, nullptr);
    if (prize.PossuiPremiosDeGems()) Tracker()->currency_received(prize.PremioDeGems(), origin, nullptr);
}

}  // namespace Velkor::Quillo::Service
