/*
 * Drives the screen after a run through two states, the offer to go on and the results. DidLoad
 * takes the run from the marathon service and has a summary made of it; SetupScene then either
 * wires the offer or ends the run at once. Giving up the offer ends the run too, so both ways meet
 * in TerminaPartida, and its success leads to SetResultsButtons, which wires the same two buttons,
 * the title and the back action anew. OnBackClickAction_ holds what leaving means in the current
 * state. The summary stays in use after that, as an argument for the interstitial.
 */
#include "quillo/controller/marathon/marathon_match_results_scene.h"

#include "base/field_table.h"
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/marathon/marathon_result_controllers.h"
#include "quillo/controller/marathon/marathon_score_holder_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_partida_resultado.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/marathon/marathon_scene_views.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::DespesaType;
using Domain::MarathonOrigin;
using Domain::TipoPartidaAnalyticsIdentifier;
using Engine::SoundEffects;
using ButtonName = Engine::MainButtonController::ButtonName;

FIELD_TABLE(MarathonMatchResultsScene, (RoundResultBaseScene), MainButton_, SecondaryButton_, ScoreHolder_,
            MarathonResultStats_, MarathonMatchResultsSceneView_, TitleText_, MarathonShareScreenController_);

Task<> MarathonMatchResultsScene::DidLoad() {
    co_await RoundResultBaseScene::DidLoad();
    HeaderController()->Hide();
    Partida_ = GetService<IMarathonService>()->Partida();
    ResultadoResumo_ = GetService<IMarathonService>()->CriaResultado(Partida_);

    const auto placement = GetService<IQuilloAdService>()->GetPlacementService<IMarathonContinueRewardedService>();
    MarathonContinueRewardedService_ = placement;
    SkippedAd_ = placement->CanShowOffer(placement->GetParams(Partida_), /*tagEvent=*/true);
    AudioManager_ = GetManager<Engine::IAudioManager>();
    UpdateCoins();
    // Comes last, because what it starts reads the run, the summary and the audio manager stored
    // above.
    co_await SetupScene();
}

Task<> MarathonMatchResultsScene::SetupScene() {
    switch (ResultadoResumo_->ResultadoState) {
        case Domain::MarathonResultadoState::PodeContinuar:
            co_return SetContinueButtons();
        case Domain::MarathonResultadoState::Terminou:
            // Awaited, so that loading lasts until the results are in place or the retries have
            // been given up.
            co_return co_await TerminaPartida(/*seenAd=*/true);
        default:
            throw ArgumentOutOfRangeError("ResultadoState");
    }
}

Task<> MarathonMatchResultsScene::DidAppear() {
    AudioManager_->PlaySound(SoundEffects::Duda);
    co_await RoundResultBaseScene::DidAppear();
    // The run could not be ended and the player has stopped trying, which leaves nothing to show.
    if (!OnBackClickAction_) GoBack();
}

Task<> MarathonMatchResultsScene::OnOverlayExit() {
    co_await RoundResultBaseScene::OnOverlayExit();
    SetSceneInteration(true);
}

Task<> MarathonMatchResultsScene::WillDisappear() {
    // Still set if the ad was available and the player did not ask for it. An ad that was opened
    // and broken off does not count as skipped.
    if (SkippedAd_) MarathonContinueRewardedService_->SkippedOffer();
    XpRoadProgressionController->CheckSkippAd();
    return RoundResultBaseScene::WillDisappear();
}

void MarathonMatchResultsScene::OnBackClick() {
    // The back action obeys the same switch as the buttons, which SetSceneInteration turns for
    // them together.
    if (CanBackClick_) OnBackClickAction_();
}

void MarathonMatchResultsScene::SetContinueButtons() {
    MarathonMatchResultsSceneView_->Setup(/*showRewarded=*/true, XpRoadEnabled());
    TitleText_->SetTextKey(TextKey::marathon_round_results_try_again_title);
    ScoreHolder_->Init(*ResultadoResumo_->MarathonScore, AudioManager_);

    MainButton_->SetStyle(ButtonName::SecondaryIconAd);
    MainButton_->SetTextKey(TextKey::marathon_round_results_continue_button);
    MainButton_->Init(Bind(this, &MarathonMatchResultsScene::TryContinue), AudioManager_);

    // The secondary button and the back key share this action. Passing false makes the view move
    // on from the offer instead of being set up afresh.
    OnBackClickAction_ = Bind(this, [this] { TerminaPartida(/*seenAd=*/false); });
    SecondaryButton_->SetTextKey(TextKey::marathon_round_results_give_up_button);
    SecondaryButton_->Init(OnBackClickAction_, AudioManager_);
}

void MarathonMatchResultsScene::TryContinue() {
    // Cleared before the ad opens, so that WillDisappear sees the offer as taken whatever becomes
    // of the ad.
    SkippedAd_ = false;
    ShowRewarded(MarathonContinueRewardedService_, MarathonContinueRewardedService_->GetParams(Partida_),
                 Bind(this, &MarathonMatchResultsScene::OnContinueAdFinished));
}

void MarathonMatchResultsScene::OnContinueAdFinished(bool didWatch) {
    // An ad that was not watched changes nothing here: the offer stays wired, and the player can
    // try again or give up.
    if (!didWatch) return;

    const auto analytics = SceneData()->Analytics;
    GetService<IQuilloAnalyticsService>()->marathon_round_continue(
        Partida_, New<Domain::Custo>(Domain::CustoType::Ad, 0), analytics, SceneId::MarathonRoundResults);
    GetService<IMarathonService>()->TentarNovamente();
    // The free skip survives only if it has not been used: with SkipsUsed at 0 the continued round
    // starts with it, with 2 its first skip has to be paid for.
    const auto round = New<MarathonRoundSceneData>(/*retry=*/true, MarathonOrigin::RewardVideo,
                                                   /*hasFreeSkipPowerUp=*/analytics->SkipsUsed == 0);
    OpenCountdown(round, Partida_->CustoRetry, TipoPartidaAnalyticsIdentifier::MarathonLobby);
}

// Ends the run through the service and, on failure, hands itself to OfferRetry with the same
// argument. Until an attempt succeeds OnBackClickAction_ keeps its former value: empty if the run
// was over on arrival, which DidAppear takes as the sign to leave, or the give-up action if the
// offer is on the screen.
Task<> MarathonMatchResultsScene::TerminaPartida(bool seenAd) {
    const auto loading = GetManager<Tamsel::Engine::LoadingManager>()->Show();
    const auto response = co_await GetService<IMarathonService>()->TerminarPartida(Partida_);
    loading->Hide();
    // The scene may have gone during the wait, so this test precedes any use of its members. The
    // loading display is hidden before it, or an early return would leave it up.
    if (SceneDestroyed()) co_return;
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response,
                                              Bind(this, [=, this] { return TerminaPartida(seenAd); }));

    // The event and the match counter come after the test for success, so a run that took three
    // attempts to end is counted once.
    GetService<IQuilloAnalyticsService>()->marathon_round_completed(Partida_, SceneData()->Analytics, response.Data);
    GetService<IConfigService>()->Config()->NoAdsConfig->IncrementarPartidasJogadas();
    SetResultsButtons(response.Data, seenAd);
}

void MarathonMatchResultsScene::SetResultsButtons(const Resultado& partidaResultado, bool seenAd) {
    MarathonResultStats_->Init(*partidaResultado, GetService<IImageFetcherService>(), GetService<ITextService>());
    MarathonShareScreenController_->Init(*this, *partidaResultado->Stats);
    TitleText_->SetTextKey(TextKey::marathon_round_results_title);
    ScoreHolder_->Init(*partidaResultado->MarathonScore, AudioManager_);
    // Replaces the give-up action: leaving now goes through the interstitial and then to the
    // marathon scene. Being set, it also tells DidAppear that there is something to show.
    OnBackClickAction_ = Bind(this, [this] { AfterInterstitial(Bind(this, &MarathonMatchResultsScene::GoBack)); });
    ShowPrize(partidaResultado);

    // These lambdas copy the Ref itself, not the reference parameter, so they do not depend on the
    // caller's variable when the view calls them later.
    const Action<> changeButtons = Bind(this, [=, this] { ChangeButtonsLayout(partidaResultado); });
    const Action<> onShown = Bind(this, [=, this] { OnResultsShown(partidaResultado); });
    // With the offer still on the screen the view gets changeButtons as a callback and so decides
    // when the buttons turn over. Without an offer there is nothing to move away from, and they
    // are changed at once below.
    if (!seenAd) return MarathonMatchResultsSceneView_->ShowResults(XpRoadEnabled(), changeButtons, onShown);

    MarathonMatchResultsSceneView_->Setup(/*showRewarded=*/false, XpRoadEnabled(), onShown);
    changeButtons();
}

void MarathonMatchResultsScene::ShowPrize(const Resultado& partidaResultado) {
    // Kept in a member because OnLevelUpAnimationEnded reads it long after this call has returned.
    PremiacaoRecebida = partidaResultado->PremiacaoRecebida;
    // The prize is shown in one of two places. With the xp road enabled it goes to the panel,
    // which OnResultsShown animates later; otherwise the header shows it and reports the end of
    // its level-up animation, and the panel is hidden.
    if (XpRoadEnabled()) {
        ShowXpRoadHeader(/*withPrize=*/true);
        return InitXpPanel(partidaResultado->DoubleXpRewardedInfo, Domain::OriginXpRoad::MarathonResult);
    }
    HeaderController()
        ->Setup<HeaderSetupWithBackCoinsAndXp>()
        .WithPremiacao(PremiacaoRecebida, Bind(this, &MarathonMatchResultsScene::OnLevelUpAnimationEnded))
        .WithBack(Bind(this, &MarathonMatchResultsScene::OnBackClick))
        .Show();
    XpRoadProgressionController->Hide();
}

void MarathonMatchResultsScene::ChangeButtonsLayout(const Resultado& partidaResultado) {
    MainButton_->SetStyle(ButtonName::PrimaryCostCoins);
    MainButton_->SetTextKey(TextKey::marathon_button_try_again);
    // The price shown and the price that TryPlayAgain charges come from the same CustoRetry, so
    // they agree.
    MainButton_->Init(Bind(this, [=, this] { TryPlayAgain(partidaResultado); }), partidaResultado->CustoRetry->Valor(),
                      AudioManager_);

    const auto share = [=, this] {
        MarathonShareScreenController_->Share();
        GetService<IQuilloAnalyticsService>()->share_marathon(Partida_, partidaResultado);
    };
    SecondaryButton_->SetStyle(ButtonName::SecondaryIconShare);
    SecondaryButton_->SetTextKey(TextKey::match_end_screen_share_button);
    SecondaryButton_->Init(Bind(this, share), AudioManager_, /*actionAfterSfx=*/true);
}

void MarathonMatchResultsScene::OnResultsShown(const Resultado& partidaResultado) {
    PlayMatchResultSound(partidaResultado->Stats->PalavrasCorretas);
    MarathonResultStats_->ShowResultsAnim();
    // The panel was initialised in ShowPrize under this same condition, so it may be animated only
    // under it.
    if (XpRoadEnabled()) AnimateXpPanel();
}

void MarathonMatchResultsScene::PlayMatchResultSound(int palavrasCorretas) {
    // One correct word is enough for the victory sound; a run with 0 gets the sound of a draw.
    AudioManager_->PlaySound(palavrasCorretas > 0 ? SoundEffects::QuilloTelaDeResultadosVitoria
                                                  : SoundEffects::QuilloTelaDeResultadosEmpate);
}

void MarathonMatchResultsScene::OnLevelUpAnimationEnded() {
    if (PremiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel())
        OpenLevelUpScene(Domain::GameMode::Marathon);
}

// Takes payment first, then shows the interstitial, and opens the new run when that is done. The
// spending travels along in the lambda, because the countdown scene needs it.
void MarathonMatchResultsScene::TryPlayAgain(const Resultado& resultado) {
    // A second tap, while the screen is already leaving, would pay for nothing.
    if (!CanNavigate()) return;

    const auto despesa = GetService<IPlayerService>()->FazerDespesa(resultado->CustoRetry);
    // Nothing was spent, so no run is opened; the player is offered the missing currency or the
    // shop instead.
    if (despesa->NaoRealizada())
        return OfferMissingCurrency(*this, despesa, Bind(this, &MarathonMatchResultsScene::UpdateCoins),
                                    Bind(this, &MarathonMatchResultsScene::OpenShop));
    if (despesa->DespesaType == DespesaType::Coins || despesa->DespesaType == DespesaType::Gems) UpdateCoins();
    AfterInterstitial(Bind(this, [=, this] { OpenNewMarathon(despesa); }));
}

void MarathonMatchResultsScene::OpenNewMarathon(const Ref<Domain::Despesa>& despesa) {
    // A new run brings a new free skip, whatever was used in the last one.
    const auto round =
        New<MarathonRoundSceneData>(/*retry=*/false, MarathonOrigin::ResultPlayAgain, /*hasFreeSkipPowerUp=*/true);
    OpenCountdown(round, despesa, TipoPartidaAnalyticsIdentifier::MarathonPlayAgain);
}

void MarathonMatchResultsScene::OpenCountdown(const Ref<MarathonRoundSceneData>& round,
                                              const Ref<Domain::Despesa>& despesa,
                                              TipoPartidaAnalyticsIdentifier kind) {
    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    Push(New<GameModeCountdownSceneData>(round, language, despesa, SceneId::MarathonRoundResults, kind,
                                         GetService<IMarathonService>()));
}

void MarathonMatchResultsScene::AfterInterstitial(Action<> action) {
    ShowInterstitial<IMarathonInterstitialService>(std::move(action), ResultadoResumo_);
}

// Refreshes the header's currencies in general, not coins alone: TryPlayAgain relies on it after
// spending gems as well.
void MarathonMatchResultsScene::UpdateCoins() {
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

void MarathonMatchResultsScene::OpenShop() {
    Push(New<NavigationSceneData>(NavigationIntent::Shop, SceneId::MarathonRoundResults));
}

void MarathonMatchResultsScene::GoBack() {
    // Replaces the stack instead of popping, since the scene beneath this one is the round that
    // has just ended.
    ReplaceStack(New<MarathonSceneData>(GetService<IMarathonService>()));
}

void MarathonMatchResultsScene::SetSceneInteration(bool isInteractable) {
    XpRoadProgressionController->SetInteractableIfEnabled(isInteractable);
    MainButton_->SetInteractable(isInteractable);
    SecondaryButton_->SetInteractable(isInteractable);
    CanBackClick_ = isInteractable;
}

}  // namespace Velkor::Quillo::Controller
