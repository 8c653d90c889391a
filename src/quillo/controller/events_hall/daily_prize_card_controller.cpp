/*
 * Fills the daily prize card from the goal's status and runs the collection of its prize. Init
 * sets up the badge, button, countdown and view, and a press on the button leads through
 * CollectAndAim to CollectDaily, which asks the service and opens the prize overlay. The new
 * status is parked in DelayedStatus_ rather than shown at once, and the view applies it later
 * through DelayedUpdateState. After a suspension the card may have been destroyed, so the
 * coroutines check for that before touching its members.
 */
#include "quillo/controller/events_hall/daily_prize_card_controller.h"

#include "base/field_table.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/view/widgets/show_in_sequence_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Domain::DailyGoalStatus;
using Service::TextKey;

FIELD_TABLE(DailyPrizeCardController, (Component), DailyPrizeCardView_, Button_, ShowInSequenceView_, DailyPrizeText_,
            NotificationController_, CountdownTimerController_);

Handle<DailyPrizeCardController> DailyPrizeCardController::Init(
    const Ref<Domain::DailyGoal>& dailyGoal, const Ref<Service::IDailyGoalService>& dailyGoalService,
    const Ref<Service::IQuilloAnalyticsService>& analyticsService,
    const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
    const Handle<Tamsel::Engine::AlertManager>& alertManager, const Handle<Engine::IAudioManager>& audioManager,
    int index, Action<> refreshScreen, ShowPrizeAction showPrize) {
    DailyGoalService_ = dailyGoalService;
    AnalyticsService_ = analyticsService;
    LoadingManager_ = loadingManager;
    AlertManager_ = alertManager;
    AudioManager_ = audioManager;
    RefreshScreen_ = std::move(refreshScreen);
    ShowPrize_ = std::move(showPrize);

    const DailyGoalStatus status = dailyGoal->Status;
    NotificationController_->Setup(status == DailyGoalStatus::Resgate ? 1 : 0);
    // The button gets its handler only while there is a prize to collect, so in the other states
    // Init gives it nothing to run.
    if (status == DailyGoalStatus::Resgate) {
        Button_->Init(Bind(this, &DailyPrizeCardController::CollectAndAim), AudioManager_);
    }
    // With no time left the countdown is not started, so this card does not ask for a rebuild of
    // the tab through OnTimerStopped.
    if (const TimeSpan remaining = dailyGoal->Remaining(); remaining > TimeSpan::Zero()) {
        // The card shows no time of its own: the countdown only brings the next goal in when it ends.
        CountdownTimerController_->Init(remaining, this);
        CountdownTimerController_->StartTimer();
    }
    // ToCollectState throws on a status without a layout, and it does so before SetActive, so such
    // a card is not shown by Init.
    DailyPrizeCardView_->Setup(ToCollectState(status), Bind(this, &DailyPrizeCardController::DelayedUpdateState));
    UpdateState(status);
    SetActive(true);
    ShowInSequenceView_->Setup(index, Bind(this, [this] { AudioManager_->PlayNextCardEntrySfx(); }));
    return this;
}

DailyPrizeCardController::Collect DailyPrizeCardController::ToCollectState(DailyGoalStatus dailyGoalStatus) {
    switch (dailyGoalStatus) {
        case DailyGoalStatus::Disponivel:
            return Collect::ToPlay;
        case DailyGoalStatus::Resgate:
            return Collect::ToCollect;
        case DailyGoalStatus::Cooldown:
            return Collect::Collected;
        default:
            throw ArgumentOutOfRangeError("dailyGoalStatus");
    }
}

// Resgate returns at once, which keeps the badge of 1 that Init has just set. The other statuses
// clear the badge, and one that is neither Cooldown nor Disponivel, such as the initial Unknown,
// leaves the text as it was.
void DailyPrizeCardController::UpdateState(DailyGoalStatus status) {
    if (status == DailyGoalStatus::Resgate) return;
    if (status == DailyGoalStatus::Cooldown) DailyPrizeText_->SetTextKey(TextKey::daily_prize_card_collected);
    if (status == DailyGoalStatus::Disponivel) DailyPrizeText_->SetTextKey(TextKey::daily_prize_card_collect);
    NotificationController_->Setup(0);
}

// The bag item is activated after CollectDaily has finished, not from inside it, so a retry that
// runs CollectDaily again does not repeat this step.
Task<> DailyPrizeCardController::CollectAndAim() {
    co_await CollectDaily();
    if (!IsDestroyed()) DailyPrizeCardView_->SetBagItemActive();
}

Task<> DailyPrizeCardController::CollectDaily() {
    ScopeGuard loading = LoadingManager_->ShowScoped();
    const auto response = co_await DailyGoalService_.Lock()->Collect();
    // The loading indicator goes before either the retry alert or the prize overlay comes up, and
    // also when the card has been destroyed meanwhile.
    loading.Release();
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        co_await Engine::OfferRetry(*AlertManager_, response, Bind(this, &DailyPrizeCardController::CollectDaily));
        co_return;
    }
    const Ref<Domain::PremiacaoRecebida> prize = response.Data->PremiacaoRecebida;
    // The callback captures its own reference to the prize, since it runs after this coroutine's
    // frame may be gone.
    ShowPrize_(prize, PremioSceneType::ChestWithButtons, Bind(this, [this, prize] { CollectCallback(prize); }));
    DelayedStatus_ = response.Data->Status;
}

void DailyPrizeCardController::CollectCallback(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida) {
    // The goal is read when the callback runs, not when the collection answered. Without a goal
    // both flags are reported as false.
    const auto goal = DailyGoalService_.Lock()->DailyGoal();
    AnalyticsService_.Lock()->daily_reward_collected(goal && goal->Collected, goal && goal->DoubledReward,
                                                     premiacaoRecebida);
}

}  // namespace Velkor::Quillo::Controller
