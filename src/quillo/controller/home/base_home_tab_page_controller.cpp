/*
 * Runs the home tab from its showing to its teardown. WillShow builds the header, banner,
 * missions, tutorials and match cards; updates of the cards then queue the league result and the
 * tutorials. The queued steps answer true when the home may carry on and false when another screen
 * or a tutorial's change of context takes over. Work that waits on a service or a transition
 * checks HasLeft before it touches the page again. What opens over the home is handled in
 * OnOverlayExit, which reloads the page or restores it after the XP road.
 */
#include "quillo/controller/home/base_home_tab_page_controller.h"

#include <utility>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/alert/quit_confirmation_alert_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/banner_controller.h"
#include "quillo/controller/home/match_cards_holder_controller.h"
#include "quillo/controller/home/tutorial/home_onboarding_tutorial_controllers.h"
#include "quillo/controller/home/tutorial/home_trigger_tutorial_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/shop/no_lifes_alert_controller.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/scene/scene_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Page = BaseHomeTabPageController;

FIELD_TABLE(BaseHomeTabPageController, (BaseQuilloTabPageController), HomeBannerController_, MatchCardsHolderController,
            HomeContentParent_);

HomeTabPageContext::HomeTabPageContext(const Handle<NavigationScene>& scene)
    : BaseQuilloTabPageContext(scene, SceneId::Home),
      OnboardingTutorialController(scene->GetTutorial<HomeOnboardingTutorialController>()),
      HomeVarianteOnboardingTutorialController(
          scene->GetTutorial<Controller::HomeVarianteOnboardingTutorialController>()),
      TriggerTutorialController(scene->GetTutorial<HomeTriggerTutorialController>()),
      BannerNotificationController(scene->GetPersistentObject<Engine::BannerNotificationController>()) {
    TriggerTutorialController->SetNavigationButtons(TabBarController);
}

void BaseHomeTabPageController::WillShow() {
    // DestroyComponents sets this flag, so a page shown again has to clear it.
    HasLeft_ = false;
    // Steps left from an earlier showing must not run in this one.
    Navigation().TaskHandler()->Clear();
    if (OnboardingOngoing()) InitOnboardingController();
    SetupHeader();
    // Added before StartBanner, so the event cannot be raised without its listener.
    // UnregisterListeners takes it off again.
    HomeBannerController_->OnBannerShowEvent.Add(
        Bind(Context()->BannerNotificationController, &Engine::BannerNotificationController::ApplyOffset));
    StartBanner();
    InitMissions();
    Context()->TriggerTutorialController->Init(Context()->Scene, TutorialOrderInLayer(), SuggestionCardsHolder(),
                                               MatchCardsHolderController, Bind(this, &Page::OpenIapOfferModal),
                                               Bind(HeaderController(), &Controller::HeaderController::UpdatePicture));
    GetService<IQuilloAnalyticsService>()->home_opened();
    MatchCardsHolderController->Init(Context()->Scene, AnalyticsIdentifier(), Bind(this, &Page::OnMatchCardsUpdate),
                                     Bind(this, &Page::AbrirPartida), Bind(this, &Page::IniciarPartidaAleatoria));
    // When either set of cards offers a retry, the onboarding's loading key is given back, so that
    // the loading does not stay over the offer.
    MatchCardsHolderController->OnRetryShown.Add(Bind(this, &Page::UncoverPage));
    SuggestionCardsHolder()->OnRetryShown.Add(Bind(this, &Page::UncoverPage));
}

// Also switches the tab bar on again, which undoes what OpenXpRoad did to it.
void BaseHomeTabPageController::SetupHeader() {
    Context()->TabBarController->EnableTabBar();
    const bool hasXpRoad = GetService<IConfigService>()->Config()->XpRoadConfig->Enabled;
    DefaultHeader()
        .WithProfileProgress(LocalPlayer(), GetService<IImageFetcherService>(), GetManager<IAudioManager>(),
                             Bind(this, &Page::OpenProfile), Bind(this, &Page::OpenXpRoad), hasXpRoad)
        .Show();
}

// While the missions cover the home, the header is theirs to restore.
void BaseHomeTabPageController::RestoreHeader() {
    if (ShowingMissionsContent_) return MissionsController_->RestoreHeader();
    SetupHeader();
}

void BaseHomeTabPageController::StartBanner() {
    // During the onboarding the banner is held back just as for a player without ads. Init and
    // StartBanner then return early, so the calls below need no test of their own.
    const bool hidden = GetService<IConfigService>()->Config()->NoAdsConfig->Active || OnboardingOngoing();
    HomeBannerController_->Init(Context()->Canvas, HeaderController(), hidden,
                                GetService<IQuilloAdService>()->GetPlacementService<IHomeBannerService>());
    HomeBannerController_->SetupNoAdsButton(GetManager<IAudioManager>(), Bind(this, &Page::OpenNoAdsModal));
    HomeBannerController_->StartBanner();
}

// Looks up both mission parts among the children. Either may be absent, and its setup is then
// skipped.
void BaseHomeTabPageController::InitMissions() {
    MissionsController_ = GetComponentInChildren<IMissionsContent>();
    MissionsToastsHolder_ = GetComponentInChildren<IMissionToasts>();
    if (MissionsController_) {
        // Closing the missions reloads the whole home, because ShowMissionsContent has shut the
        // banner and hidden the home's content.
        IMissionsContent::Actions actions{
            .CloseMissionsContentAction = Bind(this, &Page::ReloadHomePage),
            .OpenPrizeScene = Bind(this, &Page::OpenMissionPrizeScene),
            .ShowMissionsInfo = Bind(this, &Page::ShowMissionsInfo),
            .OpenShop = Bind(this, &Page::OpenShop),
            .OpenScene = Bind(this, &Page::ShowGameModeScene),
            .OpenChestPrizeModal = Bind(this, &Page::OpenChestPrizeModal),
        };
        MissionsController_->Init(Context()->Scene, std::move(actions), Context()->BannerNotificationController);
    }
    if (MissionsToastsHolder_) {
        MissionsToastsHolder_->Init(GetService<IMissionService>()->MissionResumo(),
                                    Bind(this, &Page::ShowMissionsContent), GetManager<IAudioManager>());
    }
}

// Takes back the notification offset but keeps the components; SceneDidDisappear and WillDestroy
// tear those down.
void BaseHomeTabPageController::WillHide() {
    Context()->BannerNotificationController->RemoveOffset();
}

void BaseHomeTabPageController::WillDestroy() {
    DestroyComponents();
}

void BaseHomeTabPageController::SceneDidDisappear() {
    Context()->BannerNotificationController->RemoveOffset();
    DestroyComponents();
}

// Both WillDestroy and SceneDidDisappear come here, so the steps have to bear being run twice for
// one page.
void BaseHomeTabPageController::DestroyComponents() {
    UnregisterListeners();
    HasLeft_ = true;
    UncoverPage();
    HomeBannerController_->WillDestroy();
    if (MissionsController_) MissionsController_->WillDestroy();
}

void BaseHomeTabPageController::UnregisterListeners() {
    HomeBannerController_->OnBannerShowEvent.Clear();
    if (const auto tutorials = Context()->TriggerTutorialController)
        tutorials->OnTutorialFinished.Remove(Bind(this, &Page::OnTutorialFinished));
}

// Gives back the setup key of whichever onboarding variant the scene has. Several paths call this,
// so it can run when the key has already been released.
void BaseHomeTabPageController::UncoverPage() {
    if (const auto onboarding = Context()->OnboardingTutorialController) onboarding->ReleaseSetupKey();
    if (const auto onboarding = Context()->HomeVarianteOnboardingTutorialController) onboarding->ReleaseSetupKey();
}

void BaseHomeTabPageController::DidPause() {
    HeaderController()->DidPause();
}

void BaseHomeTabPageController::DidResume() {
    HeaderController()->DidResume();
    // The header resumes in any case, but the match cards stay paused while missions, onboarding
    // or a tutorial have the screen.
    if (ShowingMissionsContent_ || OnboardingOngoing() || Context()->TriggerTutorialController->IsOpen()) return;
    MatchCardsHolderController->DidResume();
}

void BaseHomeTabPageController::OnOverlayExit() {
    // The exchange clears the request as it reads it, so one postponed reload runs once. It also
    // takes precedence over the XP road's result, since the page is replaced anyway.
    if (std::exchange(ReloadWhenUncovered_, false)) return ReloadHomePage();
    if (Navigation().TryGetOverlaySceneDataResult<XpRoadSceneDataResult>()) ResetHomeTab();
}

// Redoes the parts that the XP road took down and starts the home sequence again, without the rest
// of WillShow.
void BaseHomeTabPageController::ResetHomeTab() {
    SetupHeader();
    StartBanner();
    StartHomeSequence();
}

void BaseHomeTabPageController::ReloadHomePage() {
    // A countdown on the home may end while an overlay covers it, and the main scene cannot change under one.
    if (!GetManager<Tamsel::Engine::SceneManager>()->CanChangeMainScene()) {
        // OnOverlayExit picks this up and calls ReloadHomePage again.
        ReloadWhenUncovered_ = true;
        return;
    }
    Navigation().Replace(New<NavigationSceneData>(NavigationIntent::Home, AnalyticsIdentifier()));
}

Task<> BaseHomeTabPageController::ShowMissionsContent() {
    co_await MissionsController_->Show();
    if (HasLeft()) co_return;
    // The home is put away after the missions have been shown, so nothing is hidden if the page
    // was left during the wait.
    HomeBannerController_->WillDestroy();
    HomeContentParent_->SetActive(false);
    ShowingMissionsContent_ = true;
}

void BaseHomeTabPageController::OnMatchCardsUpdate() {
    if (OnboardingOngoing() || Context()->TriggerTutorialController->IsOpen() || !Navigation().SceneNavigable()) return;
    // The league result is queued ahead of the tutorials, as it may open a scene of its own.
    Enqueue(Bind(this, &Page::VerificarLigaResultado));
    Enqueue(Bind(this, &Page::ShowHomeTutorials));
}

Task<bool> BaseHomeTabPageController::VerificarLigaResultado() {
    const auto ranking = GetService<IRankingService>();
    // Fetches when no result is waiting and the service says one is due. The test is repeated
    // below because the fetch may bring none.
    if (!ranking->TemLigaResultadoPraVer() && ranking->ShouldGetLeagueResult()) co_await ranking->GetLeagueResult();
    if (HasLeft()) co_return false;
    if (!ranking->TemLigaResultadoPraVer()) co_return true;
    // The loading key is given back before the result scene opens, since this step then ends
    // without reaching the onboarding.
    UncoverPage();
    Navigation().OpenLeagueResultScene();
    co_return false;
}

Task<bool> BaseHomeTabPageController::ShowOnboardingIfNecessary() {
    // The onboarding may have ended since the page took its loading key, and then no step will release it.
    if (!OnboardingOngoing()) {
        UncoverPage();
        co_return true;
    }
    ShowOnboarding();
    co_return false;
}

Task<bool> BaseHomeTabPageController::ShowHomeTutorials() {
    // A step may open an overlay, which the scene manager refuses while another screen change runs (an overlay
    // closing in front of the home, or one opened from elsewhere): wait for it to end.
    const auto scenes = GetManager<Tamsel::Engine::SceneManager>();
    if (scenes->IsTransitioning()) {
        co_await WaitUntil([scenes] { return !scenes->IsTransitioning(); });
        // The page may have been left during the wait.
        if (HasLeft()) co_return false;
    }
    // What covers the home, the tutorials wait for its next showing.
    if (scenes->FrontScene() != Context()->Scene) co_return true;
    co_return co_await ShowHomeTutorialStep();
}

Task<bool> BaseHomeTabPageController::ShowHomeTutorialStep() {
    if (!Navigation().SceneNavigable()) return TaskFromResult(true);  // Another screen is opening.
    const auto tutorials = Context()->TriggerTutorialController;
    const auto ranking = GetService<IFeatureService>()->GetFeature(FeatureType::Ranking);
    // The ranking's unlocking goes before the other tutorials, so one call shows at most one of
    // them.
    if (GetService<ITutorialService>()->TriggerTutorials()->CanShowRankingUnlocked(LocalPlayer(), ranking)) {
        tutorials->ShowRankingUnlocked();
        return WaitForTutorial();
    }
    if (!tutorials->Show()) return TaskFromResult(true);
    MatchCardsHolderController->GoToFirstCard();
    return WaitForTutorial();
}

// Makes a task that stays open until the tutorial reports its end. Each wait adds the listener
// once, and OnTutorialFinished removes it.
Task<bool> BaseHomeTabPageController::WaitForTutorial() {
    Context()->TriggerTutorialController->OnTutorialFinished.Add(Bind(this, &Page::OnTutorialFinished));
    return TutorialStep_.emplace().GetTask();
}

void BaseHomeTabPageController::OnTutorialFinished(bool changingContext) {
    Context()->TriggerTutorialController->OnTutorialFinished.Remove(Bind(this, &Page::OnTutorialFinished));
    // The member is emptied before the result is set, because the resumed code may begin another
    // step and fill it again. A call with no step waiting does nothing. A tutorial that changes
    // context gives false.
    if (const auto step = std::exchange(TutorialStep_, std::nullopt)) step->TrySetResult(!changingContext);
}

// Answers true whether or not toasts were shown, and does not wait for them to end.
Task<bool> BaseHomeTabPageController::ShowMissionToasts() {
    if (MissionsToastsHolder_ && GetService<IFeatureService>()->IsFeatureUnlocked(FeatureType::Missoes))
        MissionsToastsHolder_->ShowMissionToasts();
    co_return true;
}

Task<bool> BaseHomeTabPageController::ShowOutOfLivesModalIfNecessary() {
    if (!LocalPlayer()->DeveExibirModalDeSemVidas()) return TaskFromResult(true);
    // The alert receives this source, and the step lasts until it is completed.
    const TaskCompletionSource<bool> closed;
    GetManager<AlertManager>()->Create<NoCurrencyLifesAlertController>()->ShowFromTask(
        AnalyticsIdentifier(), Bind(this, &Page::UpdateHeaderCurrencies), closed);
    // Blocked as soon as the alert is shown, not when it closes, so the check above cannot ask for
    // a second one meanwhile.
    LocalPlayer()->BloqueiaProximaExibicaoModalDeSemVidas();
    return closed.GetTask();
}

// Queued like the other steps, so the alert takes its turn instead of appearing over one in
// progress.
void BaseHomeTabPageController::OpenQuitApplicationAlert() {
    Enqueue(Bind(this, &Page::ShowQuitAlert));
}

Task<bool> BaseHomeTabPageController::ShowQuitAlert() {
    const auto alert = GetManager<AlertManager>()->Create<QuitConfirmationAlertController>();
    return alert->ShowCloseApp(Bind(GetService<IApplicationService>(), &IApplicationService::CloseApp));
}

void BaseHomeTabPageController::UpdateHeaderCurrencies() const {
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

// Read from the service at each call, since the onboarding can end while the page is up.
bool BaseHomeTabPageController::OnboardingOngoing() const {
    return GetService<ITutorialService>()->OnboardingTutorial()->Ongoing;
}

Ref<Domain::PlayerLocal> BaseHomeTabPageController::LocalPlayer() const {
    return GetService<IAccountService>()->PlayerLocal();
}

Ref<Tamsel::Pellum::Language> BaseHomeTabPageController::LocaleLanguage() const {
    return GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
}

// Puts tutorials above the page's canvas: a sorting order of 10 with a required space of 5 gives
// 15.
int BaseHomeTabPageController::TutorialOrderInLayer() const {
    return Context()->Canvas->SortingOrder() + Navigation().SortingOrderRequiredSpace();
}

}  // namespace Velkor::Quillo::Controller
