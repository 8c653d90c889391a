#pragma once

#include <optional>

#include "quillo/controller/home/cards/rewarded_life_card_controller.h"
#include "quillo/controller/mission/i_missions_content.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/domain/social/social_login.h"

namespace Velkor::Tamsel::Pellum {
class Language;
}

namespace Velkor::Quillo::Domain {
class Desafio;
class Despesa;
class LadderIdentificavel;
class PartidaResumo;
class PlayerLocal;
class PlayerResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class BannerController;
class HomeCardsHolder;
class HomeOnboardingTutorialController;
class HomeTriggerTutorialController;
class HomeVarianteOnboardingTutorialController;
class MatchCardsHolderController;

class HomeTabPageContext : public BaseQuilloTabPageContext {
public:
    explicit HomeTabPageContext(const Handle<NavigationScene>& scene);

    const Handle<HomeOnboardingTutorialController> OnboardingTutorialController;
    const Handle<Controller::HomeVarianteOnboardingTutorialController> HomeVarianteOnboardingTutorialController;
    const Handle<HomeTriggerTutorialController> TriggerTutorialController;
    const Handle<Engine::BannerNotificationController> BannerNotificationController;
};

/// What the two layouts of the home share: the set-up, the pop-ups that take their turns in the scene's queue, and
/// the places that the home leads to (in base_home_tab_page_actions.cpp).
class BaseHomeTabPageController : public QuilloTabPageController<HomeTabPageContext>, public IHomeTabPage {
    REFLECTED(BaseHomeTabPageController);

public:
    void WillShow() override;
    void WillHide() override;
    void WillDestroy() override;
    void DidPause() override;
    void DidResume() override;
    void SceneDidDisappear() override;
    void OnOverlayExit() override;
    void RestoreHeader() override;

    bool ShowingMissionsContent() const override { return ShowingMissionsContent_; }
    void ReloadHomePage() override;
    void OpenQuitApplicationAlert() override;

protected:
    /// The strip at which the tutorials about suggestions point.
    virtual Handle<HomeCardsHolder> SuggestionCardsHolder() const = 0;
    virtual void DestroyComponents();
    /// Queues the layout's steps.
    virtual void StartHomeSequence() = 0;
    virtual void InitOnboardingController() = 0;
    virtual void ShowOnboarding() = 0;

    void ResetHomeTab();
    Task<> ShowMissionsContent();
    /// The onboarding covers the page until its step shows. This is for when the step has to wait, or is dropped.
    void UncoverPage();

    void Enqueue(const TaskHandler::PopupTask& step) const { Navigation().TaskHandler()->Execute(step); }
    // The steps. One that ends with false drops those that wait behind it.
    Task<bool> VerificarLigaResultado();
    Task<bool> ShowOnboardingIfNecessary();
    Task<bool> ShowHomeTutorials();
    Task<bool> ShowHomeTutorialStep();
    Task<bool> ShowMissionToasts();
    Task<bool> ShowOutOfLivesModalIfNecessary();

    // The ways into a classic match. A new one costs a life.
    Task<> IniciarPartidaAleatoria(Domain::GameMode gameMode);
    Task<> AbrirPartida(Ref<Domain::PartidaResumo> partida);
    Task<> AbrirDesafio(Ref<Domain::Desafio> desafio);

    /// For the ad that is rewarded with a life.
    void AbreAdScene(Ref<Service::IFullScreenAdService> service, Ref<Domain::IFullScreenAdParams> params,
                     Action<bool> onComplete);
    void OpenMarathonScene();
    void OpenSecretWordRoundSetup();
    void OpenConsensusMatch();
    void OpenLadderScene(Ref<Domain::LadderIdentificavel> ladder);
    void OpenEventsHall();
    void OpenShop();
    void ShowConflict(Ref<Domain::PlayerSocialConnect> conflict, Domain::LoginType loginType);

    Ref<Domain::PlayerLocal> LocalPlayer() const;
    Ref<Tamsel::Pellum::Language> LocaleLanguage() const;
    int TutorialOrderInLayer() const;
    /// The player has left, perhaps before the page has been destroyed.
    bool HasLeft() const { return HasLeft_ || IsDestroyed(); }

    Handle<Controller::MatchCardsHolderController> MatchCardsHolderController;

private:
    void SetupHeader();
    void StartBanner();
    void InitMissions();
    void UnregisterListeners();
    bool OnboardingOngoing() const;
    void OnMatchCardsUpdate();
    Task<bool> WaitForTutorial();
    void OnTutorialFinished(bool changingContext);
    Task<bool> ShowQuitAlert();
    void UpdateHeaderCurrencies() const;

    Task<> ShowNoLivesAlert(Ref<Domain::Despesa> refusedSpending);
    Task<> CollectReward(bool watched, Action<bool> onComplete);
    void ShowGameModeScene(SceneNavigationIntent intent, Ref<NavigationIntentInfo> info);
    void OpenProfile(const Ref<Domain::PlayerResumo>& player);
    void OpenXpRoad();
    void OpenMissionPrizeScene(Ref<Domain::PremiacaoRecebida> prize, Ref<Domain::Mission> mission, Action<> onComplete,
                               bool goldenChest);
    void OpenChestPrizeModal(Ref<Domain::Premiacao> prize, bool goldenChest, bool showMysteryCollectibles);
    void ShowMissionsInfo(bool firstTime);
    void OpenNoAdsModal();
    void OpenIapOfferModal(Action<> onClose);

    Handle<BannerController> HomeBannerController_;
    Handle<GameObject> HomeContentParent_;

    Handle<IMissionsContent> MissionsController_;
    Handle<IMissionToasts> MissionsToastsHolder_;
    std::optional<TaskCompletionSource<bool>> TutorialStep_;
    bool ShowingMissionsContent_ = false;
    bool HasLeft_ = false;
    /// A reload that came while an overlay covered the home, for when it closes.
    bool ReloadWhenUncovered_ = false;
};

}  // namespace Velkor::Quillo::Controller
