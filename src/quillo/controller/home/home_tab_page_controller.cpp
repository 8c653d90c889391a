/*
 * Prepares the main tab of the home and runs its start-up as a queue of steps. WillShow sets up
 * the button and the card holders, then queues loading, building, onboarding and notices; a step
 * answers true to let the next one run, and false ends the sequence. The page begins covered, so a
 * step that ends the sequence before the onboarding has to uncover it itself. Outside the queue,
 * the page starts the onboarding on a match card and turns the answer of a closed feature
 * announcement into navigation.
 */
#include "quillo/controller/home/home_tab_page_controller.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/logging.h"
#include "base/scope_guard.h"
#include "quillo/controller/home/carrossel_cards_controller.h"
#include "quillo/controller/home/match_cards_holder_controller.h"
#include "quillo/controller/home/medium_cards_holder_controller.h"
#include "quillo/controller/home/tutorial/home_onboarding_tutorial_controllers.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/home/i_home_service.h"
#include "quillo/service/offer/no_ads_card_carrossel_manager.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::FeatureType;
using Domain::GameMode;
using Engine::IAudioManager;
using Page = HomeTabPageController;

FIELD_TABLE(HomeTabPageController, (BaseHomeTabPageController), NewGameButton_, CarrosselCardsHolder_,
            MediumCardsHolderController_);

void HomeTabPageController::WillShow() {
    BaseHomeTabPageController::WillShow();
    NewGameButton_->Init(Bind(this, &Page::OnNewGameClick), GetManager<IAudioManager>());
    // The carousel holder is set up before it is passed to the medium cards, and StartHomeSequence
    // comes last because its steps use both.
    CarrosselCardsHolder_->Init(Context()->Scene, Bind(this, &Page::AbreAdScene), Bind(this, &Page::ReloadHomePage),
                                Bind(this, &Page::ShowConflict), AnalyticsIdentifier());
    MediumCardsHolderController::Actions actions{
        .ShowMissionsContent = Bind(this, &Page::ShowMissionsContent),
        .OpenDesafio = Bind(this, &Page::AbrirDesafio),
        .OpenLadderScene = Bind(this, &Page::OpenLadderScene),
        .OpenMarathonScene = Bind(this, &Page::OpenMarathonScene),
        .OpenConsensusScene = Bind(this, &Page::OpenConsensusMatch),
        .OpenSecretWordScene = Bind(this, &Page::OpenSecretWordRoundSetup),
        .OpenShop = Bind(this, &Page::OpenShop),
    };
    const bool firstTimeMissions = GetService<ITutorialService>()->TriggerTutorials()->CanShowMissionsInfo();
    MediumCardsHolderController_->Init(Context()->Scene, CarrosselCardsHolder_, std::move(actions), firstTimeMissions);
    StartHomeSequence();
}

Handle<HomeCardsHolder> HomeTabPageController::SuggestionCardsHolder() const {
    return MediumCardsHolderController_;
}

// The order carries dependencies: shop products are fetched before the strips are built, and the
// onboarding follows the strips because ShowOnboarding looks for the first match card.
void HomeTabPageController::StartHomeSequence() {
    Enqueue(Bind(this, &Page::FinishLoadingShopProductsIfNecessary));
    Enqueue(Bind(this, &Page::MontarScrollsHome));
    Enqueue(Bind(this, &Page::VerificarLigaResultado));
    Enqueue(Bind(this, &Page::ShowOnboardingIfNecessary));
    Enqueue(Bind(this, &Page::ShowHomeTutorials));
    Enqueue(Bind(this, &Page::ShowMissionToasts));
    Enqueue(Bind(this, &Page::ShowOutOfLivesModalIfNecessary));
}

Task<bool> HomeTabPageController::FinishLoadingShopProductsIfNecessary() {
    // Both early exits answer true, so the sequence goes on without a request to the shop unless
    // the next promotion is the no-ads card.
    if (!CarrosselCardsHolder_->ShowsPromotions()) co_return true;
    if (!GetService<IHomeService>()->PeekNextCarrosselCard().Is<NoAdsCardCarrosselManager>()) co_return true;
    const auto purchases =
        New<PurchaseHandler>(Handle<Page>(this), AnalyticsIdentifier(), Domain::PurchaseSource::HomeCard);
    const bool loaded = static_cast<bool>(co_await purchases->GetShopProducts());
    // A failure ends the sequence before the onboarding's step, which would have uncovered the page.
    if (!loaded) UncoverPage();
    co_return loaded;
}

Task<bool> HomeTabPageController::MontarScrollsHome() {
    // The guard uncovers the page on a false result and on an exception alike. Only when both
    // strips stand is it dismissed, and the page is left covered for the onboarding's step.
    ScopeGuard uncover(Bind(this, &Page::UncoverPage));
    // Both builds are started before the wait, so they load side by side. A task that comes from
    // Build stays pending while its retry is offered, and then the whole sequence waits here.
    const Task<bool> suggestions = MediumCardsHolderController_->MontarScrollDeSugestoes();
    const Task<bool> matches = MatchCardsHolderController->MontarScrollPartidas();
    co_await WhenAll({suggestions, matches});

    const auto outcome = [](const Task<bool>& build) { return build.Result() ? "True" : "False"; };
    Log::I(this, fmt::format("[HOME] Scrolls da home montado. Suggestions {0}; Match cards: {1}", outcome(suggestions),
                             outcome(matches)));
    // One strip is not enough: suggestions True with matches False still ends the sequence.
    if (!suggestions.Result() || !matches.Result()) co_return false;
    uncover.Dismiss();
    co_return true;
}

void HomeTabPageController::InitOnboardingController() {
    // The last callback lets the onboarding start a random Classic match through the page.
    Context()->OnboardingTutorialController->Init(
        GetService<ITutorialService>(), LocalPlayer(), TutorialOrderInLayer(),
        GetManager<Tamsel::Engine::LoadingManager>(), GetManager<Tamsel::Engine::BackManager>(),
        GetManager<IAudioManager>(), Bind(this, [this] { IniciarPartidaAleatoria(GameMode::Classic); }));
}

void HomeTabPageController::ShowOnboarding() {
    const auto onboarding = Context()->OnboardingTutorialController;
    // If the first card is of another kind, the onboarding runs without a tutorial card and the
    // strip's scrolling is left as it was.
    if (const auto card = MatchCardsHolderController->GetFirstCard().As<PartidaAleatoriaController>()) {
        onboarding->SetTutorialCard(card);
        MatchCardsHolderController->SetCardsHolderScrollEnabled(false);
    }
    onboarding->FinishTutorialSetup();
    onboarding->Show();
    MatchCardsHolderController->GoToFirstCard();
}

void HomeTabPageController::OnNewGameClick() {
    Navigation().PushStack(New<GameInitSceneData>(GameMode::Unknown));
}

void HomeTabPageController::OnOverlayExit() {
    BaseHomeTabPageController::OnOverlayExit();
    const auto announcement = Navigation().TryGetOverlaySceneDataResult<FeatureUnlockedTutorialSceneDataResult>();
    // There is no result of this type when another kind of overlay has closed, and a player who
    // leaves the announcement without accepting stays on the page.
    if (!announcement || !announcement->LetsGoClicked) return;
    // Marathon therefore leads to the events hall and Zen to the new-game scene, while a feature
    // without a case changes nothing.
    switch (announcement->FeatureType) {
        case FeatureType::PalavraSecreta:
        case FeatureType::Consensus:
        case FeatureType::Zen:
            return OnNewGameClick();
        case FeatureType::Arcade:
        case FeatureType::Marathon:
            return OpenEventsHall();
        case FeatureType::Missoes:
            ShowMissionsContent();
            return;
        default:
            return;
    }
}

}  // namespace Velkor::Quillo::Controller
