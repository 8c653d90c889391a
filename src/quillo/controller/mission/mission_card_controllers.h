#pragma once

#include "engine/scene/component.h"
#include "quillo/controller/mission/i_missions_content.h"
#include "quillo/domain/mission/mission.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Domain {
class MissionPorPeriodo;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class DestroyableCallbackHandler;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Service {
class IMissionService;
class IQuilloAnalyticsService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::View {
class MissionCardView;
}

namespace Velkor::Quillo::Controller {

class RemainingTimeController;

using OpenGameModeAction = Action<SceneNavigationIntent, Ref<NavigationIntentInfo>>;
/// The mission whose prize was received.
using MissionPrizeAction = Action<Ref<Domain::PremiacaoRecebida>, Ref<Domain::Mission>>;
/// The same, and what to do once the prize overlay has closed.
using MissionPrizeSceneAction = Action<Ref<Domain::PremiacaoRecebida>, Ref<Domain::Mission>, Action<>>;
/// Asks before swapping the mission, and hands the new one to the action.
using MissionSwapAction = Action<Ref<Domain::Mission>, Action<Ref<Domain::Mission>>>;

/// The card of a mission whose prize is still to be collected. A tap plays the mission's mode or, once the mission is
/// complete, collects the prize.
class MissionCardController : public Component {
    REFLECTED(MissionCardController);

public:
    Handle<MissionCardController> Init(const Ref<Domain::Mission>& mission,
                                       const Ref<Service::IMissionService>& missionService,
                                       const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                       const Handle<Engine::IAudioManager>& audioManager,
                                       OpenGameModeAction openGameMode,
                                       const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                       MissionPrizeAction openPrizeScene, MissionSwapAction swapMission, int index);
    /// Shows the mission; `index` is its place among the cards shown, for the entrance.
    void SetupButton(const Ref<Domain::Mission>& mission, int index);
    Task<> OnMissionCardClick();
    void OnRefreshMission(Ref<Domain::Mission> newMission);
    /// Plays the card's exit, then runs `onCollected`.
    void Collect(Action<> onCollected);

    Ref<Domain::Mission> CurrentMission() const { return Mission_; }
    SceneNavigationIntent Intent() const { return NavigationIntent_; }
    Ref<NavigationIntentInfo> IntentInfo() const { return NavigationIntentInfo_; }

    void OnDestroy() override;

private:
    void OnSwapClick();

    Handle<View::MissionCardView> MissionCardView_;
    Handle<Engine::TextController> TitleText_;
    Handle<Engine::TextController> PrizeAmountText_;
    Handle<Engine::TextController> ProgressionAmountText_;
    Handle<Engine::TextController> TotalText_;
    Handle<Engine::ButtonController> MissionCardButton_;
    Handle<Engine::ButtonController> RefreshButton_;

    Ref<Domain::Mission> Mission_;
    Ref<Service::IMissionService> MissionService_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Ref<Engine::DestroyableCallbackHandler> DestroyableCallbackHandler_;
    OpenGameModeAction OpenGameMode_;
    MissionPrizeAction OpenPrizeScene_;
    MissionSwapAction SwapMission_;
    SceneNavigationIntent NavigationIntent_ = SceneNavigationIntent::ChooseOpponentClassic;
    Ref<NavigationIntentInfo> NavigationIntentInfo_;
};

/// Stands in for a period's cards once all of their prizes are collected.
class AllMissionsFinishedCardController : public Component {
    REFLECTED(AllMissionsFinishedCardController);

public:
    void Init(Domain::PeriodoType periodType);

private:
    Handle<Engine::TextController> TitleText_;
    Handle<Tamsel::Corvex::Kinem::KinematorBase> Kinem_;
};

/// The cards of one period's missions, with the time left in the period.
class MissionCardsHolderController : public Component {
    REFLECTED(MissionCardsHolderController);

public:
    Handle<MissionCardsHolderController> Init(const Ref<Service::IQuilloAnalyticsService>& analytics,
                                              const Ref<Service::IMissionService>& missionService,
                                              const Ref<Domain::MissionPorPeriodo>& missaoPeriodo,
                                              const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                              const Handle<Engine::IAudioManager>& audioManager,
                                              const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                              Action<> onTimeOut, OpenGameModeAction openGameMode,
                                              MissionPrizeSceneAction openPrizeScene, MissionSwapAction swapMission);
    void OpenPrizeScene(Ref<Domain::PremiacaoRecebida> prize, Ref<Domain::Mission> mission);
    void OnMissionCollected(Ref<Domain::Mission> mission);

    /// The cards not yet collected, in the order of the period; a collected card stays until its exit ends.
    std::vector<Handle<MissionCardController>> Cards() const;

private:
    void ShowAllMissionsFinished();

    Handle<MissionCardController> CardTemplate_;
    Handle<AllMissionsFinishedCardController> AllMissionsFinishedCardTemplate_;
    Handle<RemainingTimeController> TempoRestanteController_;
    Handle<GameObject> CardsHolder_;

    Ref<Service::IQuilloAnalyticsService> QuilloAnalyticsService_;
    MissionPrizeSceneAction OnOpenPrizeScene_;
    Ref<Domain::MissionPorPeriodo> MissaoPeriodo_;
    /// The cards not yet collected, each until its exit ends. A swapped card shows a new mission, so a card is found by
    /// what it shows.
    std::vector<Handle<MissionCardController>> Missions_;
};

}  // namespace Velkor::Quillo::Controller
