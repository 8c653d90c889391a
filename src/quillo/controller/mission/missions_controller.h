#pragma once

#include "engine/scene/component.h"
#include "quillo/controller/mission/i_missions_content.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine

namespace Velkor::Quillo::Domain {
class Despesa;
class MissionList;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class ButtonController;
class DestroyableCallbackHandler;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Service {
class IMissionService;
class IQuilloAnalyticsService;
class ITutorialService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

class HeaderController;
class MissionCardsHolderController;
class ProgressionTrackerController;

/// The missions of the day and of the week, with the week's milestones, in place of the home's own content. The
/// player collects prizes here, swaps missions, and goes to play what a mission asks for.
class MissionsController : public Component, public IMissionsContent {
    REFLECTED(MissionsController);

public:
    void Init(const Handle<NavigationScene>& scene, Actions actions,
              const Handle<Engine::BannerNotificationController>& bannerNotification) override;
    Task<> Show() override;
    void RestoreHeader() override;
    void WillDestroy() override;

    Task<> ListAllMissions();
    void OpenPrizeScene(Ref<Domain::PremiacaoRecebida> prize, Ref<Domain::Mission> mission, Action<> afterCollect);
    void OpenRefreshMissionConfirmation(Ref<Domain::Mission> mission, Action<Ref<Domain::Mission>> onSwapped);
    Task<> RefreshMission(Ref<Domain::Mission> mission, Action<Ref<Domain::Mission>> onSwapped);
    /// Shows the milestone's prize once the track has caught up with the progress, unless it has been shown.
    void TryShowMarcoPrize();
    void CloseMissionsTab();

private:
    void OnMarcoProgressShown();
    /// One prize overlay at a time.
    void ShowPrizeScene(const Ref<Domain::PremiacaoRecebida>& prize, const Ref<Domain::Mission>& mission,
                        const Action<>& afterClose, bool goldenChest);
    void SetupHeader(bool dropDown);
    void UpdateHeaderCurrencies() const;
    Handle<HeaderController> Header() const;

    Handle<ProgressionTrackerController> ProgressionTrackerController_;
    Handle<MissionCardsHolderController> DailyMissionCardsHolder_;
    Handle<MissionCardsHolderController> WeeklyMissionCardsHolder_;
    Handle<Engine::ButtonController> InfoButtonController_;

    Handle<NavigationScene> Scene_;
    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    Handle<Engine::IAudioManager> AudioManager_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    Ref<Service::IQuilloAnalyticsService> AnalyticsService_;
    Ref<Service::IMissionService> MissionService_;
    Ref<Service::ITutorialService> TutorialService_;
    Ref<Domain::MissionList> MissionList_;
    bool MissionsUnlocked_ = false;
    Ref<Engine::DestroyableCallbackHandler> DestroyableCallbackHandler_;
    Handle<Engine::BannerNotificationController> BannerNotificationController_;
    Actions Actions_;
    /// The milestone's prize stays on the list until another milestone is reached, and is shown only once.
    Ref<Domain::PremiacaoRecebida> LastShownMarcoPrize_;
    bool PrizeSceneOpen_ = false;
    Action<> PendingPrizeScene_;
};

}  // namespace Velkor::Quillo::Controller
