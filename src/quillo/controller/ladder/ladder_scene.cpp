/*
 * Shows one ladder: its challengers, their tracks of rounds and the button that starts the next
 * round. Load fetches the ladder, DidLoad builds the screen from it, and DidAppear starts whatever
 * follows a won match. A win with a prize shows the prize overlay first, and the track animation
 * waits for that overlay's exit; a win without one animates at once. The action button pays for
 * the attempt, by way of an ad if need be, and then asks for the match and pushes matchmaking.
 */
#include "quillo/controller/ladder/ladder_scene.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/ladder/challenger_controllers.h"
#include "quillo/controller/ladder/challenger_progression_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/view/ladder/ladder_scene_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::DespesaType;
using Engine::IAudioManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(LadderActionButtonController, (CooldownButtonController));

void LadderActionButtonController::Init(const Handle<IAudioManager>& audioManager, const Domain::Ladder& ladder,
                                        Action<> onClickAction) {
    // With no round left to play there is nothing to pay or wait for, so the button and the
    // countdown are hidden and Show is not called.
    if (!ladder.RodadaAtual) {
        MainButtonController_->SetActive(false);
        CountdownInfoHolder_->SetActive(false);
        return;
    }
    const Captions captions{
        .Free = ladder.PossuiRodadaAnterior() ? TextKey::ladder_button_next_challenge : TextKey::ladder_start_challenge,
        .Waiting = TextKey::ladder_button_play_again,
        .AfterWaiting = TextKey::ladder_button_next_challenge,
    };
    Show(*ladder.Cooldown, *ladder.GetCusto(), captions, /*usesPrefix=*/false, std::move(onClickAction), audioManager);
}

FIELD_TABLE(LadderScene, (QuilloScene), LadderContent_, ContainerLoadingController_, DescriptionText_, RemainingTime_,
            InfoModalButton_, ChallengerIconSelectorController_, ChallengerInfoControllerHolder_, CardTemplate_,
            ChallengerProgressionControllerHolder_, TrackTemplate_, LadderSceneView_, LadderActionButtonController_);

Task<> LadderScene::Load() {
    ContainerLoadingController_->Init(GetService<IQuilloAnalyticsService>(), GetManager<IAudioManager>());
    return LoadLadder();
}

Task<> LadderScene::LoadLadder() {
    // Hidden again on each attempt, since a retry enters here too, and shown only once a ladder
    // has arrived.
    LadderContent_->SetActive(false);
    const auto loading = GetManager<LoadingManager>()->Show(ContainerLoadingController_);
    const auto response =
        co_await GetService<ILadderService>()->GetLadder(SceneData()->Ladder, SceneData()->DeveRecomecarLadder());
    // The scene may have gone during the request, so no member may be touched before this check.
    if (SceneDestroyed()) co_return;
    loading.Hide();

    if (!response.Ok) {
        // Retrying runs this whole method again. Cancelling only raises CancelLoad_: DidLoad then
        // stops before it uses the missing Ladder_, and DidAppear leaves the screen.
        co_await Engine::OfferRetryAboveAll(*this, response, Bind(this, &LadderScene::LoadLadder),
                                            Bind(this, [this] { CancelLoad_ = true; }));
        co_return;
    }
    Ladder_ = response.Data;
    LadderContent_->SetActive(true);
}

Task<> LadderScene::DidLoad() {
    co_await QuilloScene::DidLoad();
    if (CancelLoad_) co_return;

    const auto audio = GetManager<IAudioManager>();
    // CanShowRetryAd uses this service, so it has to be fetched before the next statement.
    LadderRetryRewardedService_ = GetService<IQuilloAdService>()->GetPlacementService<ILadderRetryRewardedService>();
    // The offer counts as skipped from the start if the player is waiting out a cooldown that an
    // ad could end. Opening the ad clears the flag; if it is still set when the scene disappears,
    // the skip is reported. CanShowRetryAd stands first so that it is asked whatever the cost is.
    SkippedAd_ =
        CanShowRetryAd() && !Ladder_->Cooldown->Finished() && Ladder_->GetCusto()->Tipo() == Domain::CustoType::Ad;

    ShowHeader();
    DescriptionText_->SetText(Ladder_->Titulo);
    RemainingTime_->Init(Ladder_->TempoRestante(), /*usesPrefix=*/true);
    RemainingTime_->SetPrefixText(TextKey::ladder_remaining_time_prefix);
    InfoModalButton_->Init(Bind(this, [this] { OnClickLadderInfo(/*isFirstTime=*/false); }), audio);

    const int stepCount = Lists::Count(Ladder_->Steps);
    LadderSceneView_->Setup(stepCount, Bind(this, [this](int index) { ShowChallengerInfo(index); }));
    ChallengerIconSelectorController_->Init(
        Ladder_, Bind(this, [this](const Ref<Domain::Step>& step) { ShowChallengerInfo(step); }),
        GetService<IImageFetcherService>(), audio);
    // Has to be settled before the loop, as AddStep reads it for each track.
    AnimateNextLevel_ = WonLastMatch() && Ladder_->PossuiRodadaAnterior();
    for (int index = 0; index < stepCount; ++index) AddStep(index);

    LadderActionButtonController_->Init(audio, *Ladder_, Bind(this, &LadderScene::TryOpenLadder));
}

// The prize is worked out only after a win, because RoundPrizeOnTheWallet dereferences the last
// round's info.
void LadderScene::ShowHeader() {
    HeaderController()
        ->Setup<HeaderSetupWithBackCoinsAndGems>()
        .WithLogo()
        .WithPremiacao(WonLastMatch() ? RoundPrizeOnTheWallet() : nullptr)
        .WithBack(Bind(this, &LadderScene::OnBackClick))
        .Show();
}

// The round's prize counts from the balances of its own answer, but a level that the round or its doubled XP brought
// has been collected on the XP road since, so the header counts the prize up to what the wallet holds now.
Ref<Domain::PremiacaoRecebida> LadderScene::RoundPrizeOnTheWallet() const {
    const Domain::PlayerBank& wallet = *GetService<IAccountService>()->PlayerLocal()->Bank;
    return SceneData()->LastRoundInfo->PremiacaoRecebida->EndingAt(wallet.Vidas(), wallet.Coins(), wallet.Gems());
}

// Adds a step's card and track, and notes its part in the win animation. Say the won round ends
// step 0 and the next one opens step 1: the start index becomes 0, the next index 1, and track 0
// gets the callback that moves on to step 1. If both rounds are in one step, both indexes are the
// same and no callback is set.
void LadderScene::AddStep(int index) {
    const auto step = Lists::At(Ladder_->Steps, index);
    Instantiate(CardTemplate_, ChallengerInfoControllerHolder_)->Init(step, GetService<IImageFetcherService>());
    const auto track = Instantiate(TrackTemplate_, ChallengerProgressionControllerHolder_);
    track->Init(Ladder_, step, AnimateNextLevel_, Bind(this, &LadderScene::OpenLadderPrizeModal),
                GetManager<IAudioManager>());
    ChallengerProgressionControllerList_.push_back(track);

    const bool holdsWonRound = Lists::Contains(step->Rodadas, Ladder_->RodadaAnterior);
    const bool holdsNextRound = Lists::Contains(step->Rodadas, Ladder_->RodadaAtual);
    // Only the tracks that take part in the animation are prepared for it; the others are filled
    // as they stand.
    track->SetFill(/*prepareForNextAnimation=*/AnimateNextLevel_ && (holdsWonRound || holdsNextRound));
    // Before an animation the screen opens on the challenger just played, otherwise on the one to
    // play next.
    if (AnimateNextLevel_ ? holdsWonRound : holdsNextRound) ShowChallengerInfo(step);
    if (!AnimateNextLevel_) return;

    if (holdsWonRound) ProgressionControllerStartAnimationIndex_ = index;
    if (holdsNextRound) ProgressionControllerNextAnimationIndex_ = index;
    // Only a win that finishes a challenger hands over to another track. The last step is left out
    // because index + 1 would lie past the end of the list.
    if (holdsWonRound && !holdsNextRound && !step->UltimoStep) {
        track->SetupNextStepAnimationCallback(Bind(this, [this, index] {
            // The second track starts only when the move to its card is complete, so the two
            // animations run one after the other.
            ShowChallengerInfo(Lists::At(Ladder_->Steps, index + 1),
                               Bind(this, &LadderScene::AnimateNextChallengerProgressionController));
        }));
    }
}

Task<> LadderScene::WillAppear() {
    GetManager<IAudioManager>()->PlayMusic(Engine::Musics::HomeTheme);
    return QuilloScene::WillAppear();
}

Task<> LadderScene::DidAppear() {
    co_await QuilloScene::DidAppear();
    // The load was cancelled, so there is no ladder to hand back and the pop carries no result.
    if (CancelLoad_) {
        PopStack();
        co_return;
    }

    if (const auto screens = GetService<IScreenStatusService>(); screens->IsFirstTime(Domain::SceneType::Ladder)) {
        // Marked as seen before the modal opens, so it counts as shown however the modal ends.
        screens->SetSeen(Domain::SceneType::Ladder);
        OnClickLadderInfo(/*isFirstTime=*/true);
    }
    if (!AnimateNextLevel_) co_return;

    if (SceneData()->LastRoundInfo->PremiacaoRecebida->PossuiRecompensa()) {
        ShowPrize();
    } else {
        StartAnimations();
    }
}

Task<> LadderScene::DidPause() {
    LadderActionButtonController_->DidPause();
    co_return;
}

Task<> LadderScene::DidResume() {
    LadderActionButtonController_->DidResume();
    co_return;
}

Task<> LadderScene::OnOverlayExit() {
    co_await QuilloScene::OnOverlayExit();
    // Overlays that leave no prize result end here, so closing them does not start the animation.
    if (!TryGetOverlaySceneDataResult<PremioSceneDataResult>()) co_return;
    if (!Ladder_->PossuiRodadaAnterior() || !Ladder_->RodadaAnterior->Premiacao->PossuiRecompensa()) co_return;

    // After the final round there is no next challenger to move to, so the scene leaves with the
    // ladder as its result.
    if (ReachedTheTop()) {
        OnBackClick();
    } else {
        StartAnimations();
    }
}

Task<> LadderScene::WillDisappear() {
    if (SkippedAd_) LadderRetryRewardedService_->SkippedOffer();
    return QuilloScene::WillDisappear();
}

void LadderScene::OnBackClick() {
    PopStack(New<LadderLobbySceneDataResult>(Ladder_));
}

// A null step is ignored and does not use up Snap_. The first real call takes the flag and clears
// it, so later calls pass false. The pointer is not moved here: an icon's tap moves it in
// ButtonAction.
void LadderScene::ShowChallengerInfo(const Ref<Domain::Step>& step, Action<> onComplete) {
    if (!step) return;
    LadderSceneView_->ShowNextStep(Lists::IndexOf(Ladder_->Steps, step), std::exchange(Snap_, false),
                                   std::move(onComplete));
}

// Serves the view, which reports a bare index. No icon was tapped in this case, so the pointer is
// moved from here, once the view has finished the change.
void LadderScene::ShowChallengerInfo(int index) {
    const auto point = [this, index] { ChallengerIconSelectorController_->SetPointerPos(index); };
    LadderSceneView_->ShowNextStep(index, /*snap=*/false, Bind(this, point));
}

void LadderScene::OnClickLadderInfo(bool isFirstTime) {
    GetService<IQuilloAnalyticsService>()->info_button_clicked(Domain::InfoOnboardingModalType::Arcade);
    PushOverlay(New<LadderInfoModalSceneData>(isFirstTime), /*withVisibleOverlay=*/true);
}

void LadderScene::OpenLadderPrizeModal(const Ref<Domain::Premiacao>& premiacao, bool showMysteryCollectibles,
                                       bool goldenChest) {
    PushOverlay(New<ChestPrizeModalSceneData>(premiacao, showMysteryCollectibles, goldenChest),
                /*withVisibleOverlay=*/true);
}

bool LadderScene::WonLastMatch() const {
    // AfterMatch is asked first, so LastRoundInfo is dereferenced only when the scene was opened
    // after a match.
    return SceneData()->AfterMatch() && SceneData()->LastRoundInfo->RedeemPrizes;
}

// Needs a RodadaAnterior. Both callers see to that: ShowPrize runs only when AnimateNextLevel_ is
// set, and OnOverlayExit checks for it.
bool LadderScene::ReachedTheTop() const {
    // The ladder's own RodadaFinal would not do: it also holds while the last round is still to be played.
    return Ladder_->RodadaAnterior->Tipo == Domain::RodadaType::RodadaFinalLadder;
}

void LadderScene::ShowPrize() {
    const auto round = SceneData()->LastRoundInfo;
    // More than a question: CheckBagItem also activates the bag item on the won round's balloon,
    // so it is called before the overlay is pushed.
    const bool isChest =
        Lists::At(ChallengerProgressionControllerList_, ProgressionControllerStartAnimationIndex_)->CheckBagItem();
    GetService<IQuilloAnalyticsService>()->arcade_reward_received(round->Partida, round->PremiacaoRecebida);

    const auto type = isChest ? PremioSceneType::ChestWithButtons : PremioSceneType::NoChestAutoHide;
    PushOverlay(New<PremioSceneData>(
                    round->PremiacaoRecebida, type, /*callback=*/nullptr, /*useOverlayDataResult=*/false,
                    /*goldenChest=*/ReachedTheTop(), DoubleRewardedType::NoDoubleReward, Domain::GameMode::Ladder),
                /*withVisibleOverlay=*/false);
}

void LadderScene::StartAnimations() {
    // Starts on the track of the won round. If that round finished its challenger, the callback
    // set in AddStep carries on to the next track.
    Lists::At(ChallengerProgressionControllerList_, ProgressionControllerStartAnimationIndex_)
        ->StartNextStepAnimation();
}

void LadderScene::AnimateNextChallengerProgressionController() {
    Lists::At(ChallengerProgressionControllerList_, ProgressionControllerNextAnimationIndex_)->StartNextStepAnimation();
}

void LadderScene::TryOpenLadder() {
    // A second tap, while the screen is already leaving, would pay for nothing.
    if (!CanNavigate()) return;

    // The order of the checks matters. A refused expense leads to the offer of the missing
    // currency. An ad expense opens the ad when one can be shown, and the despesa made here is
    // dropped, as AfterRewardedCallback makes its own. Everything else goes on to the match with
    // this despesa.
    const auto despesa = PayAttempt();
    if (despesa->NaoRealizada())
        return OfferMissingCurrency(*this, despesa, Bind(this, &LadderScene::UpdateCurrency),
                                    Bind(this, &LadderScene::OpenShop));
    if (despesa->DespesaType == DespesaType::Ad && CanShowRetryAd()) return OpenLadderRewardedAd();

    if (despesa->DespesaType == DespesaType::Coins || despesa->DespesaType == DespesaType::Gems) UpdateCurrency();
    OpenLadder(despesa);
}

// The despesa is taken by value because the coroutine and its retry outlive the caller. A retry
// sends the same despesa again, so a failed request does not lead to a second payment.
Task<> LadderScene::OpenLadder(Ref<Domain::Despesa> despesa) {
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await GetService<ILadderService>()->GetPartidaLadder(
        Ladder_, despesa, SceneId::Ladder, Domain::TipoPartidaAnalyticsIdentifier::LadderLobby);
    // Hidden before the check below, so the loading goes away even if the scene has gone in the
    // meantime.
    loading->Hide();
    if (SceneDestroyed()) co_return;

    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response, Bind(this, [=, this] { return OpenLadder(despesa); }));
    Push(New<MatchMakingSceneData>(response.Data));
}

// Usable only once DidLoad has fetched the service.
bool LadderScene::CanShowRetryAd() const {
    return LadderRetryRewardedService_->CanShowOffer(LadderRetryRewardedService_->GetParams(), /*tagEvent=*/true);
}

void LadderScene::OpenLadderRewardedAd() {
    // Opening the ad already counts as taking the offer, even if it is not watched to the end.
    SkippedAd_ = false;
    PushOverlay(New<FullScreenAdSceneData>(LadderRetryRewardedService_, LadderRetryRewardedService_->GetParams(),
                                           Bind(this, &LadderScene::AfterRewardedCallback)),
                /*withVisibleOverlay=*/false);
}

void LadderScene::AfterRewardedCallback(bool didWatch) {
    // An ad broken off changes nothing: the player is back on the ladder and can tap again.
    if (didWatch) OpenLadder(PayAttempt());
}

Ref<Domain::Despesa> LadderScene::PayAttempt() const {
    return GetService<IPlayerService>()->FazerDespesa(Ladder_->GetCusto());
}

void LadderScene::UpdateCurrency() {
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
}

void LadderScene::OpenShop() {
    // The shop is not opened from here. The scene pops itself and leaves the intent, with its own
    // id, to whoever receives the result.
    PopStack(New<NavigationSceneDataResult>(NavigationIntent::Shop, SceneId::Ladder));
}

}  // namespace Velkor::Quillo::Controller
