/*
 * Loads the events each time the tab is shown and builds their cards, and opens the scenes that
 * those cards lead to. WillShow prepares the tutorial, the header and the spinner and starts
 * LoadEvents; Show then queues the league result and the tutorial without waiting for the load. A
 * successful answer goes to ShowEvents and ends the spinner, while a failed one offers a retry
 * that runs the same load. DestroyableCallbackHandler_ ties a load to the showing that started it,
 * so an answer that arrives after the tab has gone is dropped.
 */
#include "quillo/controller/events_hall/events_hall_tab_page_controller.h"

#include "base/field_table.h"
#include "base/format.h"
#include "base/logging.h"
#include "engine/render/canvas.h"
#include "quillo/controller/events_hall/events_hall_scene_data.h"
#include "quillo/controller/events_hall/events_trigger_tutorial_controller.h"
#include "quillo/controller/events_hall/ladder_item_controller.h"
#include "quillo/controller/events_hall/marathon_card_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/header/header_setup.h"
#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/events_hall/events_hall.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;

// The tutorial controller is looked up once in the scene and kept for the life of the context;
// WillShow uses it without a null check, so the scene has to provide one.
EventsHallTabPageContext::EventsHallTabPageContext(const Handle<NavigationScene>& scene)
    : BaseQuilloTabPageContext(scene, SceneId::Events),
      TriggerTutorialController(scene->GetTutorial<EventsTriggerTutorialController>()) {}

FIELD_TABLE(EventsHallTabPageController, (BaseQuilloTabPageController), LadderHolder_, LadderCardTemplate_,
            MarathonCardTemplate_, DailyPrizeCardController_, ContainerLoadingController_);

void EventsHallTabPageController::WillShow() {
    // This has to precede LoadEvents, which copies the handler. A new one is needed for every
    // showing, because the last may have been destroyed when the tab disappeared.
    DestroyableCallbackHandler_ = New<Engine::DestroyableCallbackHandler>();
    // Tasks left over from before are dropped, so that the queue holds what Show adds for this
    // visit.
    Navigation().TaskHandler()->Clear();
    const auto audio = GetManager<Engine::IAudioManager>();
    const auto tracker = GetService<IQuilloAnalyticsService>();
    ContainerLoadingController_->Init(tracker, audio);
    // The controller gets its callback and services here because ShowTutorial, queued later by
    // Show, relies on them.
    Context()->TriggerTutorialController->Init(Bind(this, &EventsHallTabPageController::ShowEventsInfoTutorialStep),
                                               audio, GetService<IConfigService>()->Config(),
                                               GetService<ITutorialService>(), Context()->Canvas->SortingOrder());
    DefaultHeader().Show();
    tracker->arcade_opened();

    ContentLoading_ = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(ContainerLoadingController_);
    // The guard is released only from the completion callback, which LoadEvents skips on failure;
    // the content area therefore stays in its loading state while a retry is offered.
    LoadEvents(Bind(this, [this] { ContentLoading_.Release(); }));
}

void EventsHallTabPageController::Show(Action<> onComplete) {
    // The league result is handed to the task handler ahead of the tutorial, and that order should
    // be kept so the result has its turn first.
    Navigation().TaskHandler()->Execute(Bind(&Navigation(), &NavigationScene::MostrarLigaResultadoSeHouver));
    Navigation().TaskHandler()->Execute(Bind(this, &EventsHallTabPageController::ShowTutorial));
    onComplete();
}

Task<bool> EventsHallTabPageController::ShowTutorial() {
    Context()->TriggerTutorialController->Show();
    co_return true;
}

Task<> EventsHallTabPageController::LoadEvents(Action<> onComplete) {
    // The daily card is part of the page rather than instantiated, so it is hidden until its Init
    // activates it with fresh data.
    DailyPrizeCardController_->SetActive(false);
    // The local copy matters: a later showing replaces the member, and a load that was still
    // waiting would then test the wrong handler and fill the page with an old answer.
    const auto flag = DestroyableCallbackHandler_;
    const auto response = co_await GetService<IEventsHallService>()->Get();
    if (flag->Destroyed()) co_return;
    if (!response.Ok) {
        // The retry passes on the original callback, so the spinner still ends when a later
        // attempt succeeds.
        ContainerLoadingController_->ShowRetry(response, Bind(this, [this, onComplete] { LoadEvents(onComplete); }));
        co_return;
    }
    ShowEvents(*response.Data);
    onComplete();
}

// The daily goal and the marathon are used without a null check, so a successful answer must hold
// both.
void EventsHallTabPageController::ShowEvents(const Domain::EventsHall& hall) {
    using Page = EventsHallTabPageController;
    const auto audio = GetManager<Engine::IAudioManager>();
    const auto tracker = GetService<IQuilloAnalyticsService>();
    const auto features = GetService<IFeatureService>();
    const auto player = GetService<IAccountService>()->PlayerLocal();
    const Action<> refresh = Bind(this, &Page::RefreshScreen);

    DailyPrizeCardController_->Init(
        hall.DailyGoal, GetService<IDailyGoalService>(), tracker, GetManager<Tamsel::Engine::LoadingManager>(),
        GetManager<Tamsel::Engine::AlertManager>(), audio, 0, refresh, Bind(this, &Page::OpenPrizeScene));
    // The index gives each card its place in the entry sequence, and the daily card has taken 0.
    // With three ladders they get 1, 2 and 3, the marathon gets 4, and CardCount logs 5.
    int index = 1;
    for (const auto& ladder : hall.Ladders) {
        Instantiate(LadderCardTemplate_, LadderHolder_)
            ->Init(ladder, Bind(this, &Page::OpenLadderScene), refresh, index++, audio,
                   GetService<IImageFetcherService>(), player, features->GetFeature(FeatureType::Arcade));
    }
    // The tab's own bar item works out its notification count, and the bar then displays it on
    // that same item.
    const auto& tabBar = Context()->TabBarController;
    tabBar->ShowNotifications<EventsHallTabBarItemController>(
        tabBar->GetTabByType<EventsHallTabBarItemController>()->CalculateNotifications());
    Instantiate(MarathonCardTemplate_, LadderHolder_)
        ->Init(hall.Marathon, Bind(this, &Page::OpenMarathonScene), refresh, index, audio,
               features->GetFeature(FeatureType::Marathon), player);
    const int cards = CardCount(static_cast<int>(hall.Ladders.size()));
    Log::I(this, Strings::Format("Instanciados {0} cards", cards));
}

// The callback travels inside the scene data; for the daily card it is the one that reports the
// collection to analytics.
void EventsHallTabPageController::OpenPrizeScene(const Ref<Domain::Premiacao>& premiacao, PremioSceneType type,
                                                 Action<> callback) {
    Navigation().PushOverlay(
        New<PremioSceneData>(premiacao, type, std::move(callback), /*useOverlayDataResult=*/true,
                             /*goldenChest=*/false, DoubleRewardedType::Daily, Domain::GameMode::Unknown),
        /*withVisibleOverlay=*/true);
}

void EventsHallTabPageController::OpenLadderScene(const Ref<Domain::LadderResumo>& ladderResumo) {
    Navigation().PushStack(New<LadderSceneData>(ladderResumo));
}

void EventsHallTabPageController::OpenMarathonScene() {
    Navigation().PushStack(New<MarathonSceneData>(GetService<IMarathonService>()));
}

void EventsHallTabPageController::ShowEventsInfoTutorialStep(Action<> onFinish) {
    Navigation().PushOverlay(New<EventsInfoTutorialSceneData>(std::move(onFinish)), /*withVisibleOverlay=*/true);
}

// Replacing the whole scene gives the cards an empty holder, which matters because ShowEvents only
// adds cards and removes none.
void EventsHallTabPageController::RefreshScreen() {
    Navigation().Replace(New<NavigationSceneData>(NavigationIntent::EventsHall, AnalyticsIdentifier()));
}

// Several lifecycle events lead here, so it can run more than once for one showing, and also
// before WillShow has made a handler, hence the null check.
void EventsHallTabPageController::DestroyComponents() {
    if (DestroyableCallbackHandler_) DestroyableCallbackHandler_->Destroy();
}

void EventsHallTabPageController::DidPause() {
    HeaderController()->DidPause();
}

void EventsHallTabPageController::DidResume() {
    HeaderController()->DidResume();
}

}  // namespace Velkor::Quillo::Controller
