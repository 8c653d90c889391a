#pragma once

#include <vector>

#include "base/event.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/tutorial/base_tutorial_controller.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/quillo_scene_data.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Domain {
enum class TimedTutorialType : int;
}

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}

namespace Velkor::Quillo::Controller {

class HomeCardsHolder;
class MatchCardsHolderController;
class TabBarController;

/// The home's one-time hints, announcements and reminders. Each Show starts the most urgent one that is due.
class HomeTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(HomeTriggerTutorialController);

public:
    Handle<HomeTriggerTutorialController> Init(const Handle<Tamsel::Engine::BaseScene>& scene, int orderInLayer,
                                               const Handle<HomeCardsHolder>& suggestionCardsHolder,
                                               const Handle<MatchCardsHolderController>& matchCardsHolderController,
                                               Action<Action<>> showIapOfferModal, Action<> onPlayerUpdated);
    void SetNavigationButtons(const Handle<TabBarController>& tabBarController);
    /// It is not among those that Show chooses from: the home puts it before them all.
    void ShowRankingUnlocked();

    bool IsOpen() const { return IsOpen_; }
    void OnBackClick() override { FinishTutorial(); }

    /// Carries whether it was ended by a tap that leads away from the home.
    using OnTutorialFinishedEvent = Event<bool>;
    OnTutorialFinishedEvent OnTutorialFinished;

private:
    /// Marks a tutorial as seen.
    using Record = void (Domain::TriggerTutorials::*)();
    using TrackedEvent = void (Service::IQuilloAnalyticsService::*)();

    struct Entry {
        Action<> Show;
        int Priority;
    };

    bool MayShow() override;
    bool CanShow() override;
    void ShowTutorialStep() override;
    void SetupTutorialList();
    bool IsFirstCardType(MatchCardController::MatchCardType type) const;

    // Balloons over the home.
    void ShowOngoingGames();
    void ShowOpponentChallenge();
    void ShowResultCard();
    void ShowSuggestionCards();
    void ShowGameModesCarousel();
    void ShowProfile();
    void ShowEventsTab();
    void ShowCollectiblesTab();
    Controller::TutorialOverlayController& BeginBalloon(Service::TextKey text, Action<bool> finish);
    void ShowMatchBalloon(Service::TextKey text, const AnyObject& focus, const AnyObject& lifted, Record record);
    void ShowSuggestionBalloon(Service::TextKey text, Record record);
    Controller::TutorialOverlayController& BeginTabBalloon(Service::TextKey text, const AnyObject& tab,
                                                           TrackedEvent event, Record record);
    /// Until the balloon ends.
    void Listen(Event<>& event, const AnyObject& owner, void (HomeTriggerTutorialController::*finish)());
    void RegisterCardsToFinishTutorial(const HomeCardsHolder& holder);
    void FinishTutorial() { FinishBalloon(/*changingContext=*/false); }
    void FinishByChangingContext() { FinishBalloon(/*changingContext=*/true); }
    void FinishBalloon(bool changingContext);
    void CloseBalloon(Record record, bool changingContext);
    void FinishProfile();
    void OpenProfileEditor();

    // Overlays.
    void ShowEventsTabTutorial();
    void ShowCollectiblesTabTutorial();
    void ShowLightningInfoTutorial();
    void ShowFeatureUnlocked(Domain::FeatureType featureType, const std::vector<Record>& records);
    void ShowTimedTutorial(Domain::TimedTutorialType type);
    void ShowIapOffer();
    void PushOverlay(const Ref<ISceneData>& sceneData);
    /// Begins an entry that is one overlay, and gives the action for its closing.
    Action<> BeginOverlayEntry(const std::vector<Record>& records);

    Ref<Service::IQuilloAnalyticsService> Tracker() const;
    Ref<Domain::PlayerLocal> LocalPlayer() const;

    Handle<Tamsel::Engine::BaseScene> Scene_;
    Handle<HomeCardsHolder> SuggestionCardsHolder_;
    Handle<MatchCardsHolderController> MatchCardsHolderController_;
    Handle<TabBarController> TabBarController_;
    std::vector<Handle<Button>> NavigationButtons_;
    Action<Action<>> ShowIapOfferModal_;
    Action<> OnPlayerUpdated_;

    std::vector<Entry> TutorialList_;
    bool IsOpen_ = false;
    /// Ends the balloon that shows, and is empty while none does.
    Action<bool> BalloonFinish_;
    /// What that balloon has changed about the home.
    std::vector<Action<>> BalloonUndo_;
};

}  // namespace Velkor::Quillo::Controller
