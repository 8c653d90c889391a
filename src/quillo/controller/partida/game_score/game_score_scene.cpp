/*
 * Presents the result of a match, or its standing between rounds, together with the prize and the
 * ways to go on: rematch, adding the opponent as a friend, and sharing. DidLoad sets everything up
 * and locks the controls, WillAppear plays the score, and DidAppear shows the prize.
 * OnLevelUpAnimationEnded then opens the level-up scene or moves on to the tutorial. Whether the
 * match is finished or belongs to a ladder decides which buttons are offered and what they do.
 */
#include "quillo/controller/partida/game_score/game_score_scene.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/game_score/game_score_share_screen_controller.h"
#include "quillo/controller/partida/game_score/game_score_trigger_tutorial_controller.h"
#include "quillo/controller/partida/game_score/score_controller.h"
#include "quillo/controller/partida/suggestion_cards_holder_controller.h"
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/social/i_friends_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::SoundEffects;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(GameScoreScene, (MatchResultScene), PlayAgainButton_, PlayAgainCost_, ShareButton_, AddFriendButton_,
            AddButtonLoadingController_, ScoreController_, TriggerTutorialController_, GameScoreShareScreenController_);

namespace {

SoundEffects SoundOf(const Domain::RodadaResultado& resultado) {
    if (resultado.JogadorGanhou()) return SoundEffects::QuilloTelaDeResultadosVitoria;
    return resultado.Empatou() ? SoundEffects::QuilloTelaDeResultadosEmpate
                               : SoundEffects::QuilloTelaDeResultadosDerrota;
}

}  // namespace

Task<> GameScoreScene::DidLoad() {
    co_await MatchResultScene::DidLoad();
    // Has to precede the Init calls below, which work from Partida, OnboardingOngoing and
    // Opponent() and no longer from the scene data.
    SetupMatch(SceneData()->Partida, SceneData()->OnboardingOngoing);
    InitScore();
    InitPlayAgainButton();
    InitAddFriendButton();
    if (!PartidaLadder()) InitSuggestionCards();
    // With the XP road on, a finished match outside both the ladder and onboarding still gets
    // false here, while an unfinished one gets true.
    const bool layoutXpRoad = XpRoadEnabled() && (OnboardingOngoing || !Partida->Finalizada || PartidaLadder());
    TriggerTutorialController_->Init(*this, layoutXpRoad, Bind(this, [this] { SetSceneInteraction(true); }));
    InitShareButton();
    if (UsesXpPanel()) {
        InitXpPanel(Partida->DoubleXpRewardedInfo,
                    PartidaLadder() ? Domain::OriginXpRoad::ArcadeResult : Domain::OriginXpRoad::MatchResult);
    } else {
        XpRoadProgressionController->Hide();
    }
    // Comes after the buttons are set up, so the lock covers them all. DidAppear lifts it, unless
    // the prize raised a level.
    SetSceneInteraction(false);
}

bool GameScoreScene::MatchGoesOn() const {
    // A ladder match never counts as going on, even when it is not marked as finished.
    return !Partida->Finalizada && !PartidaLadder();
}

bool GameScoreScene::UsesXpPanel() const {
    return XpRoadEnabled() && !SceneData()->Visualizando && PremiacaoRecebida;
}

void GameScoreScene::InitScore() {
    const auto audio = GetManager<Engine::IAudioManager>();
    // During onboarding or between rounds a neutral sound plays, and RodadaResultado is not read
    // for it. Otherwise the sound follows the win, draw or loss.
    const bool isPrimeiroPlayer = OnboardingOngoing || MatchGoesOn();
    ScoreController_->Init(Partida, Bind(this, &GameScoreScene::OpenProfileScene), audio,
                           GetService<IImageFetcherService>(), isPrimeiroPlayer, XpRoadEnabled(), OnboardingOngoing);
    audio->PlaySound(isPrimeiroPlayer ? SoundEffects::RoletaAcerto : SoundOf(*Partida->RodadaResultado));
}

void GameScoreScene::InitPlayAgainButton() {
    const auto audio = GetManager<Engine::IAudioManager>();
    // The ladder is tested before Finalizada, so a finished ladder match gets a continue button
    // and not a rematch. That button acts as the back button does, costs nothing, and so hides the
    // price.
    if (PartidaLadder()) {
        PlayAgainButton_->Init(Bind(this, &GameScoreScene::OnBackClick), audio);
        PlayAgainButton_->SetTextKey(TextKey::ending_continue_button);
        PlayAgainCost_->SetActive(false);
    } else if (Partida->Finalizada) {
        PlayAgainButton_->Init(Bind(this, &GameScoreScene::PlayAgain), audio);
        // Only a win offers to play again; a draw is worded as a rematch, just like a loss.
        PlayAgainButton_->SetTextKey(Partida->RodadaResultado->JogadorGanhou() ? TextKey::ending_play_again_button
                                                                               : TextKey::match_results_rematch_button);
    } else {
        PlayAgainButton_->SetActive(false);
    }
}

void GameScoreScene::InitAddFriendButton() {
    // Opponent() is checked before IsFriend is asked about it, so a match without an opponent
    // simply hides the button.
    const bool canAdd =
        !OnboardingOngoing && !PartidaLadder() && Opponent() && !GetService<IFriendsService>()->IsFriend(Opponent());
    AddFriendButton_->SetActive(canAdd);
    if (!canAdd) return;
    const auto audio = GetManager<Engine::IAudioManager>();
    AddFriendButton_->Init(Bind(this, &GameScoreScene::AddFriend), audio);
    AddButtonLoadingController_->Init(GetService<IQuilloAnalyticsService>(), audio);
}

void GameScoreScene::InitShareButton() {
    if (MatchGoesOn()) return ShareButton_->SetActive(false);
    GameScoreShareScreenController_->Init(*this, Partida);
    ShareButton_->Init(Bind(this, &GameScoreScene::Share), GetManager<Engine::IAudioManager>());
}

// One switch for everything that could leave the scene or start a request. CanBackClick_ belongs
// to it because OnBackClick can be reached without any of these buttons.
void GameScoreScene::SetSceneInteraction(bool isInteractable) {
    XpRoadProgressionController->SetInteractableIfEnabled(isInteractable);
    for (const auto& button : {PlayAgainButton_, AddFriendButton_, ShareButton_})
        button->SetInteractable(isInteractable);
    CanBackClick_ = isInteractable;
}

Task<> GameScoreScene::WillAppear() {
    co_await ScoreController_->Show();
    co_await MatchResultScene::WillAppear();
    if (XpRoadEnabled()) ShowXpRoadHeader(/*withPrize=*/true);
}

Task<> GameScoreScene::DidAppear() {
    // Navigation opens first: a prize may end at once, and its level-up has to be pushed.
    co_await MatchResultScene::DidAppear();
    // After a level-up the lock stays on, so the player cannot leave before
    // OnLevelUpAnimationEnded opens the level-up scene.
    if (!PrizeRaisedLevel()) SetSceneInteraction(true);
    ShowPrize();
}

void GameScoreScene::ShowXpRoadHeader(bool withPrize) {
    if (!PartidaLadder()) return MatchResultScene::ShowXpRoadHeader(withPrize);
    auto& header = HeaderController()->Setup<HeaderSetupXpRoadWithCoins>();
    if (withPrize) header.WithPremiacao(PremiacaoRecebida);
    header.Show(1, /*dropDown=*/false);
}

void GameScoreScene::ShowPrize() {
    const Action<> back = Bind(this, &GameScoreScene::OnBackClick);
    // Without the XP road the header itself animates the prize and reports its end through the
    // callback. Returning here keeps the header below from replacing it and the follow-up from
    // running a second time.
    if (!XpRoadEnabled() && PremiacaoRecebida) {
        HeaderController()
            ->Setup<HeaderSetupWithBackCoinsAndXp>()
            .WithPremiacao(PremiacaoRecebida, Bind(this, &GameScoreScene::OnLevelUpAnimationEnded))
            .WithBack(back)
            .Show(1, /*dropDown=*/true);
        return;
    }
    HeaderController()
        ->Setup<HeaderSetupXpRoadWithBackAndCoins>()
        .WithPremiacao(PremiacaoRecebida)
        .WithBack(back)
        .Show(1, /*dropDown=*/true);
    if (UsesXpPanel()) return AnimateXpPanel();
    // With no panel to animate there is nothing to wait for, so the follow-up runs at once, still
    // within DidAppear.
    OnLevelUpAnimationEnded();
}

void GameScoreScene::OnLevelUpAnimationEnded() {
    if (PrizeRaisedLevel()) {
        OpenLevelUpScene(Partida->GameMode());
    } else {
        // The XP road's header has stood at the coins from before the prize.
        if (XpRoadEnabled()) HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
        // A tutorial that does show takes over the lock, having been given the callback that lifts
        // it. If none shows, the controls are freed here.
        if (!TriggerTutorialController_->Show()) SetSceneInteraction(true);
    }
    if (MatchGoesOn()) SuggestionCardsHolderController->ShowPermanent();
}

void GameScoreScene::OnPrizeSceneClosed() {
    // Gives the tutorial the turn it missed when OnLevelUpAnimationEnded opened the level-up scene
    // instead.
    TriggerTutorialController_->Show();
}

Task<> GameScoreScene::OnOverlayExit() {
    // A level-up leaves the controls locked, so closing an overlay has to free them again.
    SetSceneInteraction(true);
    // The prompt's callback navigates, so it has to wait for the base to lift the lock.
    co_await MatchResultScene::OnOverlayExit();
    ResumeAfterAppRateModal();
}

Task<> GameScoreScene::WillDisappear() {
    XpRoadProgressionController->CheckSkippAd();
    return CompletedTask();
}

void GameScoreScene::OnBackClick() {
    if (!CanBackClick_) return;
    auto& suggestions = *SuggestionCardsHolderController;
    // Back leaves the match if the suggestions cannot be toggled, or if a ladder player is out of
    // lives. Otherwise the first press opens the suggestions and the next one closes them.
    if (!suggestions.CanOpenAndClose() || (PartidaLadder() && !PlayerHasLife())) return LeaveMatch();
    suggestions.IsOpen() ? suggestions.Close() : suggestions.Show();
}

Task<> GameScoreScene::PlayAgain() {
    const auto despesa = co_await SpendLife();
    // No expense means no life was spent, so no match is requested.
    if (!despesa) co_return;
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IGameplayClassicService>()->DesafiarPlayer(
        despesa, Partida->Language, Partida->GameMode(), Opponent(), SceneId::GameScore,
        Domain::TipoPartidaAnalyticsIdentifier::EndOfGameRematch);
    // Released before the response is looked at, so the loading screen does not cover the retry
    // offer.
    loading.Release();
    // The player may have left during the request. From here on the code uses the scene's members,
    // so it must stop if the scene is gone.
    if (SceneDestroyed()) co_return;
    if (!response.Ok) co_return co_await Engine::OfferRetry(*this, response, Bind(this, &GameScoreScene::PlayAgain));

    GetService<IQuilloAnalyticsService>()->match_finished_playagain(response.Data);
    const auto setup = New<RoundSetupSceneData>(response.Data, SceneId::GameScore);
    // The new match opens from the callback passed to the interstitial. `setup` is captured by
    // value because this coroutine has ended by the time a later callback runs.
    ShowInterstitial<IGameplayInterstitialService>(Bind(this, [=, this] { ReplaceStack(setup); }),
                                                   Partida->RodadaResultado);
}

Task<> GameScoreScene::AddFriend() {
    // Hidden before the request goes out, so a second tap cannot send another. It stays hidden on
    // success and returns only when the request fails.
    AddFriendButton_->SetActive(false);
    const auto spinner = GetManager<LoadingManager>()->Show(AddButtonLoadingController_);
    const auto response = co_await GetService<IFriendsService>()->AddFriend(
        Opponent(), Domain::TipoAmizadeAnalyticsIdentifier::FindViaMatchCompleted);
    if (SceneDestroyed()) co_return;
    spinner.Hide();
    if (response.Ok) co_return;
    AddFriendButton_->SetActive(true);
    co_await Engine::OfferRetry(*this, response, Bind(this, &GameScoreScene::AddFriend));
}

void GameScoreScene::Share() {
    GameScoreShareScreenController_->Share();
    GetService<IQuilloAnalyticsService>()->share_game(Partida);
}

}  // namespace Velkor::Quillo::Controller
