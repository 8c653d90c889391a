#pragma once

#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/domain/daily/daily_goal.h"
#include "quillo/view/events_hall/events_hall_card_views.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Domain {
class Premiacao;
}
namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine
namespace Velkor::Quillo::Service {
class IDailyGoalService;
class IQuilloAnalyticsService;
}  // namespace Velkor::Quillo::Service
namespace Velkor::Quillo::View {
class ShowInSequenceView;
}

namespace Velkor::Quillo::Controller {

class CircleNotificationController;

/// The first card of the events tab: the daily goal in progress, its prize to collect, or the wait for the next goal.
/// When the goal's time runs out the whole tab is built again.
class DailyPrizeCardController : public Component, public CountdownTimerController::ICountdownListener {
    REFLECTED(DailyPrizeCardController);

public:
    using Collect = View::DailyPrizeCardView::Collect;
    /// Opens the prize overlay with the prize, its kind and what to run once the overlay has gone.
    using ShowPrizeAction = Action<Ref<Domain::Premiacao>, PremioSceneType, Action<>>;

    Handle<DailyPrizeCardController> Init(const Ref<Domain::DailyGoal>& dailyGoal,
                                          const Ref<Service::IDailyGoalService>& dailyGoalService,
                                          const Ref<Service::IQuilloAnalyticsService>& analyticsService,
                                          const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                          const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                          const Handle<Engine::IAudioManager>& audioManager, int index,
                                          Action<> refreshScreen, ShowPrizeAction showPrize);

    /// Throws ArgumentOutOfRangeError for a status that no layout shows.
    static Collect ToCollectState(Domain::DailyGoalStatus dailyGoalStatus);

    void UpdateState(Domain::DailyGoalStatus status);
    void DelayedUpdateState() { UpdateState(DelayedStatus_); }
    Task<> CollectDaily();
    void CollectCallback(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida);

    void OnTimePassed(TimeSpan, bool, TimeSpan) override {}
    void OnTimerStopped() override { RefreshScreen_(); }

private:
    Task<> CollectAndAim();

    Handle<View::DailyPrizeCardView> DailyPrizeCardView_;
    Handle<Engine::ButtonController> Button_;
    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<Engine::TextController> DailyPrizeText_;
    Handle<CircleNotificationController> NotificationController_;
    Handle<CountdownTimerController> CountdownTimerController_;

    Weak<Service::IDailyGoalService> DailyGoalService_;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    Handle<Engine::IAudioManager> AudioManager_;
    Action<> RefreshScreen_;
    ShowPrizeAction ShowPrize_;
    /// What the collection answered, shown once the prize has come back to the card.
    Domain::DailyGoalStatus DelayedStatus_ = Domain::DailyGoalStatus::Unknown;
};

}  // namespace Velkor::Quillo::Controller
