/*
 * Drives a home page built around a carousel of game modes and one shared set of buttons. WillShow
 * gives the child controllers their services and callbacks, then queues the home sequence, where
 * the cards are created before onboarding and the tutorials run. The callbacks lead back into this
 * class, which pushes scenes or overlays. Which card is shown after loading depends on a scene
 * result, an intent or the saved status, and that status is written on pause and on destruction.
 */
#include "quillo/controller/home/home_variante_tab_page_controller.h"

#include "base/field_table.h"
#include "quillo/controller/home/cards/mode_card_controllers.h"
#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/home/game_mode_cards_holder_controller.h"
#include "quillo/controller/home/home_card_buttons_controller.h"
#include "quillo/controller/home/match_cards_holder_controller.h"
#include "quillo/controller/home/tutorial/home_onboarding_tutorial_controllers.h"
#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/tutorial/tutorial_scene_data.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;
using Page = HomeVarianteTabPageController;

// Names the five child handles. No code in this class assigns them, yet WillShow uses them at
// once, so they have to be filled before the page is shown.
FIELD_TABLE(HomeVarianteTabPageController, (BaseHomeTabPageController), MissoesCardController_,
            ConectarFacebookController_, ConvidarAmigosController_, GameModeCardsHolderController_,
            HomeCardButtonsController_);

void HomeVarianteTabPageController::WillShow() {
    BaseHomeTabPageController::WillShow();
    const bool firstTimeMissions = GetService<ITutorialService>()->TriggerTutorials()->CanShowMissionsInfo();
    MissoesCardController_->Init(LocalPlayer(), GetService<IFeatureService>()->GetFeature(FeatureType::Missoes),
                                 GetService<IMissionService>()->MissionResumo(),
                                 Bind(this, [this] { ShowMissionsContent(); }), GetManager<IAudioManager>(),
                                 /*index=*/1, firstTimeMissions);
    InitSocialCard();
    HomeCardButtonsController_->Init(
        GetManager<IAudioManager>(),
        {
            .AbrirPartidaAleatoria = Bind(this, [this](GameMode mode) { IniciarPartidaAleatoria(mode); }),
            .AbrirEscolhaDeOponente = Bind(this, &Page::OpenChooseOpponentScene),
            .AbrirLobbyLadder = Bind(this, [this](Ref<Ladder> ladder) { OpenLadderScene(ladder); }),
            .AbrirLobbyMarathon = Bind(this, &Page::OpenMarathonScene),
            .AbrirPartidaSecretWord = Bind(this, &Page::OpenSecretWordRoundSetup),
            .ViuCardDaLadder = Bind(this, &Page::ViuCardDaLadder),
            .AbrirPartidaConsensus = Bind(this, &Page::OpenConsensusMatch),
        });
    // The buttons controller is passed in after its own Init above. This Init must also stay ahead
    // of StartHomeSequence, whose CreateHomeCards step asks the holder to build its cards.
    GameModeCardsHolderController_->Init(
        Context()->Scene, HomeCardButtonsController_,
        {
            .OnGameModeCardClicked = Bind(this, &Page::OnGameModeCardClicked),
            .OnInfoClicked = Bind(this, &Page::OnInfoButtonClicked),
            .OpenChooseOpponent = Bind(this, &Page::OpenChooseOpponentScene),
            .OpenLadderLobby = Bind(this, [this](Ref<Ladder> ladder) { OpenLadderScene(ladder); }),
            .OpenMarathonLobby = Bind(this, &Page::OpenMarathonScene),
        });
    // Nothing else starts the sequence on this layout, and without it no card is made.
    StartHomeSequence();
}

// Exactly one of the two friend cards is active afterwards, and only that one is initialised. Both
// use index 0, next to the missions card at index 1, so they take the same place. The choice is
// made anew each time WillShow runs.
void HomeVarianteTabPageController::InitSocialCard() {
    const auto social = GetService<ISocialService>();
    const auto loading = GetManager<LoadingManager>();
    const auto alerts = GetManager<AlertManager>();
    if (social->FacebookHandler()->Connected()) {
        ConectarFacebookController_->SetActive(false);
        ConvidarAmigosController_->SetActive(true);
        ConvidarAmigosController_->Init(/*index=*/0, GetService<IInviteFriendsService>(),
                                        GetService<IQuilloAnalyticsService>(), loading, alerts,
                                        GetManager<IAudioManager>(), AnalyticsIdentifier());
        return;
    }
    ConvidarAmigosController_->SetActive(false);
    ConectarFacebookController_->SetActive(true);
    ConectarFacebookController_->Init(loading, alerts, GetManager<IAudioManager>(), social, /*index=*/0,
                                      Bind(this, &Page::ShowConflict));
}

// The base class reaches the suggestions through this hook, and on this layout they are the
// carousel of modes.
Handle<HomeCardsHolder> HomeVarianteTabPageController::SuggestionCardsHolder() const {
    return GameModeCardsHolderController_;
}

// The order of the queue matters. CreateHomeCards comes before the onboarding and the tutorials,
// which would otherwise start on a page without cards, and the marathon's prize comes after the
// carousel that OnOverlayExit moves once the prize is closed.
void HomeVarianteTabPageController::StartHomeSequence() {
    Enqueue(Bind(this, &Page::VerificarLigaResultado));
    Enqueue(Bind(this, &Page::CreateHomeCards));
    Enqueue(Bind(this, &Page::ShowOnboardingIfNecessary));
    Enqueue(Bind(this, &Page::AtualizarMarathonResultado));
    Enqueue(Bind(this, &Page::ShowHomeTutorials));
    Enqueue(Bind(this, &Page::ShowMissionToasts));
    Enqueue(Bind(this, &Page::ShowOutOfLivesModalIfNecessary));
}

Task<bool> HomeVarianteTabPageController::CreateHomeCards() {
    // Both tasks are created before the wait, so neither strip has to wait for the other to
    // finish. Their results are read only after WhenAll.
    const Task<bool> modes = GameModeCardsHolderController_->MontarScrollGameModes();
    const Task<bool> matches = MatchCardsHolderController->MontarScrollPartidas();
    co_await WhenAll({modes, matches});
    // One failed strip is enough to fail the step. The page is still uncovered, so the player
    // isn't left behind the cover, but no card is chosen because the carousel may have none.
    if (!modes.Result() || !matches.Result()) {
        UncoverPage();
        co_return false;
    }
    CheckIntentAndShowCards();
    co_return true;
}

// The first source that matches wins: a finished round, a visited ladder lobby, the marathon, the
// intent, then the saved status. Coming back from a Zen round while an intent asks for Classic
// therefore shows Zen.
void HomeVarianteTabPageController::CheckIntentAndShowCards() {
    const auto holder = GameModeCardsHolderController_;
    if (const auto round = Navigation().TryGetSceneDataResult<RoundResultSceneDataResult>())
        return holder->Show(round->GameMode);
    if (const auto lobby = Navigation().TryGetSceneDataResult<LadderLobbySceneDataResult>())
        return holder->Show(lobby->Ladder);
    if (Navigation().TryGetSceneDataResult<MarathonSceneDataResult>()) return holder->Show(GameMode::Marathon);
    // An intent that names no mode carries Unknown and must fall through to the saved status, as
    // no card stands for that value.
    if (const auto intent = Navigation().CurrentIntentInfo.As<CardFocusIntentInfo>();
        intent && intent->GameModeCardType != GameMode::Unknown)
        return holder->Show(intent->GameModeCardType);
    holder->Show(GetService<IScreenStatusService>()->CurrentHomeCardStatus());
}

Task<bool> HomeVarianteTabPageController::AtualizarMarathonResultado() {
    const auto marathons = GetService<IMarathonService>();
    // The result of the load is not looked at; what counts is whether the service holds a marathon
    // afterwards. The page may have been left during the wait, hence the check that follows before
    // any overlay is pushed.
    co_await marathons->GetMarathon();
    if (HasLeft()) co_return false;
    // Before the first load has succeeded there is no marathon, and so no prize to show.
    const auto marathon = marathons->Marathon();
    if (!marathon || !marathon->AtualizarResultado()) co_return true;
    // The prize is collected before the overlay opens, so closing the overlay has no part in
    // granting it. Only the display depends on the overlay.
    marathon->ColetarPremio();
    // The callback holds a copy of this source, and completing the copy completes the task awaited
    // below. The step thus lasts until the prize overlay reports that it was closed; if the
    // callback never ran, the step would never end.
    const TaskCompletionSource<bool> closed;
    Navigation().PushOverlay(
        New<MarathonPrizeSceneData>(marathon->Resultado, Context()->Canvas, [closed] { closed.TrySetResult(true); }),
        /*withVisibleOverlay=*/true);
    co_return co_await closed.GetTask();
}

// Classic and Zen need an opponent first, while SecretWord and Consensus open their own scenes.
// Ladder and Marathon land in the default and do nothing here, because the holder has separate
// callbacks for their lobbies.
void HomeVarianteTabPageController::OnGameModeCardClicked(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
        case GameMode::Zen:
            return OpenChooseOpponentScene(gameMode);
        case GameMode::SecretWord:
            return OpenSecretWordRoundSetup();
        case GameMode::Consensus:
            return OpenConsensusMatch();
        default:
            return;
    }
}

void HomeVarianteTabPageController::OpenChooseOpponentScene(GameMode gameMode) {
    Navigation().PushStack(New<ChooseOpponentSceneData>(LocaleLanguage(), gameMode));
}

// Marathon and Ladder have info modals of their own and are reported to analytics; the other modes
// share one modal that is told which mode to explain. The player asked for the text by a tap, so
// it is not marked as a first showing.
void HomeVarianteTabPageController::OnInfoButtonClicked(GameMode gameMode) {
    const auto analytics = GetService<IQuilloAnalyticsService>();
    switch (gameMode) {
        case GameMode::Marathon:
            analytics->info_button_clicked(InfoOnboardingModalType::Marathon);
            Navigation().PushOverlay(New<MarathonInfoModalSceneData>(/*isFirstTimeShowing=*/false),
                                     /*withVisibleOverlay=*/true);
            return;
        case GameMode::Ladder:
            // The ladder is reported under Arcade, the same name its FeatureType has.
            analytics->info_button_clicked(InfoOnboardingModalType::Arcade);
            Navigation().PushOverlay(New<LadderInfoModalSceneData>(/*isFirstTimeShowing=*/false),
                                     /*withVisibleOverlay=*/true);
            return;
        default:
            Navigation().PushOverlay(New<GameModesInfoModalSceneData>(gameMode), /*withVisibleOverlay=*/true);
            return;
    }
}

void HomeVarianteTabPageController::ViuCardDaLadder(Ref<Ladder>) {
    // Seeing a ladder's card changes nothing that the player can see elsewhere.
}

void HomeVarianteTabPageController::SaveCurrentHomeCardType() {
    const auto holder = GameModeCardsHolderController_;
    // Without settled cards there is no trustworthy centre card, so the earlier status is kept. If
    // loading failed, for example, saving would replace a remembered Zen card with nothing useful.
    if (!holder || !holder->CardsCreated() || holder->IsMoving()) return;
    // The ladder's id goes along with the type, since the type alone can't tell one ladder from
    // another. CheckIntentAndShowCards reads this status back as its last resort.
    GetService<IScreenStatusService>()->SaveHomeCardStatus(holder->CurrentCardType(), holder->LastLadderCardId());
}

// Saving here as well as in DestroyComponents matters because the system may end a paused app
// without destroying the page first.
void HomeVarianteTabPageController::DidPause() {
    BaseHomeTabPageController::DidPause();
    SaveCurrentHomeCardType();
}

void HomeVarianteTabPageController::DestroyComponents() {
    BaseHomeTabPageController::DestroyComponents();
    SaveCurrentHomeCardType();
}

void HomeVarianteTabPageController::OnOverlayExit() {
    BaseHomeTabPageController::OnOverlayExit();
    // A closed prize brings the player back to the marathon's card, and the return means that an
    // unlock announcement is not considered in the same call.
    if (Navigation().TryGetOverlaySceneDataResult<MarathonPrizeSceneDataResult>())
        return GameModeCardsHolderController_->GoToGameModeCard(GameMode::Marathon);
    const auto announcement = Navigation().TryGetOverlaySceneDataResult<FeatureUnlockedTutorialSceneDataResult>();
    // Only a mode has a card to move to; the missions and the tabs have none.
    if (!announcement || !Engine::GameModeExtensions::FeatureIsGameMode(announcement->FeatureType)) return;
    GameModeCardsHolderController_->GoToGameModeCard(Engine::GameModeExtensions::ToGameMode(announcement->FeatureType));
}

// The tutorial receives the real primary button of the carousel and a callback that starts a
// random Classic match, whichever mode is in the centre.
void HomeVarianteTabPageController::InitOnboardingController() {
    Context()->HomeVarianteOnboardingTutorialController->Init(
        GetService<ITutorialService>(), TutorialOrderInLayer(), GetManager<Tamsel::Engine::BackManager>(),
        GetManager<IAudioManager>(), GetManager<LoadingManager>(), LocalPlayer(),
        HomeCardButtonsController_->PrimaryButton(),
        Bind(this, [this] { IniciarPartidaAleatoria(GameMode::Classic); }));
}

void HomeVarianteTabPageController::ShowOnboarding() {
    Context()->HomeVarianteOnboardingTutorialController->Show();
}

}  // namespace Velkor::Quillo::Controller
