#pragma once

#include "base/scope_guard.h"
#include "quillo/controller/events_hall/daily_prize_card_controller.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"

namespace Velkor::Quillo::Domain {
class EventsHall;
class LadderResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;
class EventsTriggerTutorialController;
class LadderItemController;
class MarathonCardController;

/// What the events tab is given: the scene's tutorial of the events, besides what every page has.
class EventsHallTabPageContext : public BaseQuilloTabPageContext {
public:
    explicit EventsHallTabPageContext(const Handle<NavigationScene>& scene);

    const Handle<EventsTriggerTutorialController> TriggerTutorialController;
};

/// The events tab: the daily prize, then a card for each ladder, then the marathon. Every showing loads them anew.
class EventsHallTabPageController : public QuilloTabPageController<EventsHallTabPageContext> {
    REFLECTED(EventsHallTabPageController);

public:
    void WillShow() override;
    void Show(Action<> onComplete) override;
    void WillDestroy() override { DestroyComponents(); }
    void SceneDidDisappear() override { DestroyComponents(); }
    void DidPause() override;
    void DidResume() override;

    Task<> LoadEvents(Action<> onComplete);
    void OpenPrizeScene(const Ref<Domain::Premiacao>& premiacao, PremioSceneType type, Action<> callback);
    void OpenLadderScene(const Ref<Domain::LadderResumo>& ladderResumo);
    void OpenMarathonScene();
    void ShowEventsInfoTutorialStep(Action<> onFinish);
    /// Builds the navigation scene again at this tab, which loads the events again.
    void RefreshScreen();

    /// The cards that a hall of so many ladders shows: the daily prize and the marathon besides the ladders.
    static int CardCount(int ladders) { return ladders + 2; }

protected:
    void OnDestroy() override { DestroyComponents(); }

private:
    void DestroyComponents();
    Task<bool> ShowTutorial();
    void ShowEvents(const Domain::EventsHall& hall);

    Handle<GameObject> LadderHolder_;
    Handle<LadderItemController> LadderCardTemplate_;
    Handle<MarathonCardController> MarathonCardTemplate_;
    Handle<Controller::DailyPrizeCardController> DailyPrizeCardController_;
    Handle<Controller::ContainerLoadingController> ContainerLoadingController_;

    Ref<Engine::DestroyableCallbackHandler> DestroyableCallbackHandler_;
    /// The spinner of the content area, until the events have been shown.
    ScopeGuard ContentLoading_;
};

}  // namespace Velkor::Quillo::Controller
