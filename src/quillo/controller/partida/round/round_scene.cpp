/*
 * Runs a round from loading to the hand-over to the next scene. DidLoad wires the parts together,
 * DidAppear keeps asking for the keyboard, and the first usable keyboard report starts the clock.
 * From then on the timer's reports update the time text, the round and the onboarding tutorial.
 * The round ends through TerminarRodada, reached from the lever or from the timer running out, and
 * Stopped_ makes sure that happens once. SendDuda then picks the scene or overlay that follows.
 */
#include "quillo/controller/partida/round/round_scene.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/rounding.h"
#include "engine/render/canvas.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/header/header_item_controller.h"
#include "quillo/controller/keyboard/keyboard_area.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/partida/partida_display.h"
#include "quillo/controller/partida/partida_update_handler.h"
#include "quillo/controller/partida/results_preparation.h"
#include "quillo/controller/partida/round/categories_holder_controller.h"
#include "quillo/controller/partida/round/round_tutorial_controllers.h"
#include "quillo/controller/partida/time_show/overlay_time_show_opponent_controller.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/settings/i_keyboard_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/round/round_views.h"
#include "quillo/view/skins/skin_views.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/plugins/vibrations/i_vibrations_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;
using Engine::Musics;
using Engine::SoundEffects;

FIELD_TABLE(RoundScene, (NavigableScene), TempoText_, LetterText_, DebugKeyboard_, CategoriesHolder_, AvailableArea_,
            DudaButton_, DudaButtonText_, PlayerProfileController_, PlayerProfileView_, BottomLeftView_,
            CountdownTimerController_, OverlayTimeShowOpponentController_, RoundView_, SkinSetupController_,
            OpponentSkinTimerView_, CoinsHeaderItemController_, OnboardingTutorialController_,
            TriggerTutorialController_, GameModeSetupController_);

namespace {

constexpr float KeyboardRetrySeconds = 2;
constexpr float MusicDelaySeconds = 0.5f;
constexpr float TopMargin = 10;
constexpr TimeSpan WarningTime = TimeSpan::FromSeconds(10);
/// With less than this left there is nothing to boast of.
constexpr TimeSpan LeastTimeToSpare = TimeSpan::FromSeconds(1);

// Modes without a branch here throw, so a new mode that uses this scene needs its music added, or
// PlayRoundMusic fails shortly after the scene appears.
Musics MusicOf(GameMode gameMode) {
    if (gameMode == GameMode::Classic) return Musics::CoreGameplay;
    if (gameMode == GameMode::Zen) return Musics::CoreGameplayZen;
    if (gameMode == GameMode::Ladder) return Musics::Arcade;
    throw ArgumentOutOfRangeError(Strings::Format("Unknown music for gamemode {0}", gameMode));
}

}  // namespace

Task<> RoundScene::DidLoad() {
    co_await NavigableScene::DidLoad();
    Destroy(DebugKeyboard_);
    Partida_ = SceneData()->Partida;
    RodadaAtual_ = Partida_->RodadaAtual;
    TempoRestante_ = RodadaAtual_->TempoDisponivel;
    AudioManager_ = GetManager<Engine::IAudioManager>();
    PowerupConfig_ = GetService<IConfigService>()->Config()->GlobalConfig->PowerUpConfig;
    GetService<IQuilloAnalyticsService>()->gameplay_open(Partida_);
    // The timer gets the time this player really has. The longer time on screen is worked out in
    // UpdateTimeText, and nothing runs until StartRound.
    CountdownTimerController_->Init(RodadaAtual_->TempoDisponivel, this);

    // The order matters: the categories need the config and audio manager fetched above, and the
    // tutorials take their first row from the holder that SetupCategories fills.
    SetupHeading();
    SetupCategories();
    SetupEnding();
    SetupTutorials();
}

Task<> RoundScene::DidAppear() {
    co_await NavigableScene::DidAppear();
    // Repeats the request until OnShowKeyboard cancels it, because the round cannot start without
    // a keyboard and a single request may go unanswered.
    CheckKeyboardLoop_ = CallRepeating(KeyboardRetrySeconds, KeyboardRetrySeconds,
                                       Bind(CategoriesHolder_, &CategoriesHolderController::OpenKeyboard));
    // Has to come before the first OpenKeyboard call. The tutorial's WillShow tells the rows to
    // hold the keyboard back, and its first step opens the keyboard itself once it is finished.
    OnboardingTutorialController_->Show();
    CategoriesHolder_->OpenKeyboard();
    CallAfter(MusicDelaySeconds, Bind(this, &RoundScene::PlayRoundMusic));
}

Task<> RoundScene::DidPause() {
    co_await NavigableScene::DidPause();
    CountdownTimerController_->EnterBackground();
    // The timer hears about every pause, but the rows only while the round runs. After the end
    // their keyboard has been dismissed and resuming must not bring it back.
    if (!Stopped_) CategoriesHolder_->DidPause();
}

Task<> RoundScene::DidResume() {
    co_await NavigableScene::DidResume();
    CountdownTimerController_->ExitBackground();
    if (!Stopped_) CategoriesHolder_->DidResume();
}

Task<> RoundScene::WillDisappear() {
    // A tutorial may have made the hint free on the config object that came from the config
    // service. Putting the price back here keeps the free hint from outliving the scene when the
    // player never bought it.
    RefreshPowerUpCosts();
    return NavigableScene::WillDisappear();
}

void RoundScene::OnBackClick() {
    if (!Stopped_) CategoriesHolder_->SelectPreviousCategory();
}

void RoundScene::OnTimePassed(TimeSpan elapsed, bool secondPassed, TimeSpan remaining) {
    // The text and the ticking follow whole seconds, while the tutorial and the round get every
    // report.
    if (secondPassed) UpdateTimeText(remaining);
    OnboardingTutorialController_->OnTimePassed(elapsed);
    RodadaAtual_->OnTimePassed(elapsed);
    if (RodadaAtual_->CanDuda() && !DudaButton_->Enabled()) DudaButton_->Enable();
}

// The player's real time is used up. A challenger goes on as if they had pulled the lever, while a
// second player is shown the opponent's time, except in zen, where SendDuda treats both alike.
void RoundScene::OnTimerStopped() {
    AudioManager_->PlaySound(IsZen() ? SoundEffects::DudaZen : SoundEffects::Duda);
    // A full minute counts as the challenger's own duda.
    TerminarRodada(/*playerStopped=*/RodadaAtual_->Desafiante);
}

// Changes only the vertical offsets: a height of 300 gives a bottom offset of 300 and a top offset
// of -10, and both x values stay as they are.
void RoundScene::LayOutAbove(float keyboardHeight) {
    AvailableArea_->SetOffsetMin({AvailableArea_->OffsetMin().x, keyboardHeight});
    AvailableArea_->SetOffsetMax({AvailableArea_->OffsetMax().x, -TopMargin});
}

bool RoundScene::IsZen() const {
    return Partida_->GameMode() == GameMode::Zen;
}

void RoundScene::SetupHeading() {
    GameModeSetupController_->Init(Partida_->GameMode());
    // A blank holds the place until StartRound writes the first time.
    TempoText_->SetText(" ");
    LetterText_->SetText(RodadaAtual_->Letra);
    ShowOpponent(*PlayerProfileController_, *Partida_, GetService<IImageFetcherService>());
    CoinsHeaderItemController_->SetupButton(AudioManager_, nullptr);
    ShowCoins(/*firstTime=*/true);
    SkinSetupController_->Setup(CollectiblesOf(Partida_->Player), CollectiblesOf(Partida_->Oponente));
    BottomLeftView_->ShowElements();
    PlayerProfileView_->ShowElements();
}

void RoundScene::SetupCategories() {
    const RoundItemContext context{.Partida = Partida_,
                                   .Collectibles = CollectiblesOf(Partida_->Player),
                                   .Hint = PowerupConfig_->Dica,
                                   .AudioManager = AudioManager_,
                                   .AnalyticsService = GetService<IQuilloAnalyticsService>(),
                                   .SceneIdentifier = SceneId::Round,
                                   .TryFazerDespesa = Bind(this, &RoundScene::TryFazerDespesa),
                                   .RefreshPowerupCosts = Bind(this, &RoundScene::RefreshPowerUpCosts)};
    const bool useDefaultInput = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language->Code == "ru";
    // The rows stay hidden until StartRound, or until the first onboarding step shows them
    // earlier.
    CategoriesHolder_->SetActive(false);
    CategoriesHolder_->Init(context, GetService<ILanguageService>()->GetCultureInfo(Partida_->Language),
                            useDefaultInput, Bind(this, &RoundScene::OnShowKeyboard));
}

void RoundScene::SetupEnding() {
    DudaButton_->Setup(Bind(this, &RoundScene::PlayerDuda));
    DudaButtonText_->SetTextKey(RodadaAtual_->Desafiante || IsZen() ? TextKey::gameplay_duda_button
                                                                    : TextKey::gameplay_done_button);
    const auto analytics = GetService<IQuilloAnalyticsService>();
    // This one handler is shared: the overlay gets it here, and SendDuda passes it on to the scene
    // that replaces this one.
    PartidaUpdate_ =
        New<PartidaUpdateHandler>(Partida_, GetManager<Tamsel::Engine::LoadingManager>(),
                                  GetService<IGameplayClassicService>(), GetService<ILadderService>(), analytics);
    OverlayTimeShowOpponentController_->Init(Partida_, PartidaUpdate_, GetService<IImageFetcherService>(), analytics,
                                             GetManager<Tamsel::Engine::AlertManager>(),
                                             Bind(this, &RoundScene::ReturnHomeFallback));
}

void RoundScene::SetupTutorials() {
    const auto tutorials = GetService<ITutorialService>();
    const auto backManager = GetManager<Tamsel::Engine::BackManager>();
    OnboardingTutorialController_->Init(tutorials, GetService<IQuilloAnalyticsService>(), GetCanvas(), this,
                                        Lists::Count(RodadaAtual_->Categorias), RodadaJogavel::MinimumPlayTime,
                                        AudioManager_, backManager, Partida_->GameMode());
    // The hint tutorial works on the first row, so the round needs at least one category and the
    // holder must already be set up.
    TriggerTutorialController_->Init(tutorials, GetService<ITextService>(), GetCanvas()->SortingOrder(), PowerupConfig_,
                                     RodadaAtual_, Lists::At(CategoriesHolder_->RoundItemControllers(), 0),
                                     AudioManager_, backManager);
}

void RoundScene::OnShowKeyboard(bool open, float keyboardPercent) {
    // Closing reports and heights below the threshold are ignored, so they neither start the round
    // nor move the layout, and the repeated request goes on.
    if (!open || keyboardPercent < LowestKeyboardPercent) return;
    const auto keyboardService = GetService<IKeyboardService>();
    // The height has to be reported before KeyboardScreenHeight is read below, or the layout would
    // use an older value.
    ReportKeyboardHeight(*keyboardService, *GetCanvas(), keyboardPercent);
    CheckKeyboardLoop_.Cancel();
    // Later openings, such as those after a tutorial step or a resume, only lay the screen out
    // again. The exchange keeps them from restarting the clock.
    if (!std::exchange(Started_, true)) StartRound();
    LayOutAbove(keyboardService->KeyboardScreenHeight());
}

void RoundScene::StartRound() {
    CategoriesHolder_->SetActive(true);
    // The onboarding tutorial may have set this index to the row the player tapped.
    CategoriesHolder_->SelectCategory(StartingCategoryIndex);
    UpdateTimeText(RodadaAtual_->TempoDisponivel);
    CountdownTimerController_->StartTimer();
    // Waiting for the end of the frame lets OnShowKeyboard finish its layout first, so the
    // tutorial highlights rows that are already in place.
    CallAtEndOfFrame(Bind(this, &RoundScene::OfferHintTutorial));
}

void RoundScene::PlayRoundMusic() {
    // A track outlasts a round, unless a tutorial stops the clock.
    const auto tutorials = GetService<ITutorialService>();
    const bool loop = !tutorials->TriggerTutorials()->FinishedCoreGameplayTutorials(tutorials->OnboardingTutorial());
    AudioManager_->PlayMusic(MusicOf(Partida_->GameMode()), loop);
}

void RoundScene::OfferHintTutorial() {
    if (PlayingTriggerTutorial_ || !TriggerTutorialController_->Show()) return;
    // Follows Show because that is where the hint may have become free, and the rows still carry
    // the price they read in Init.
    CategoriesHolder_->RefreshCategoriesHintCost(*PowerupConfig_);
    CategoriesHolder_->OpenCategoryView(0);
    // Set once a tutorial has really been shown and not cleared afterwards. It blocks a second
    // offer in this scene and lets RefreshPowerUpCosts restore the price.
    PlayingTriggerTutorial_ = true;
}

void RoundScene::UpdateTimeText(TimeSpan remaining) {
    // Takes the time used so far from the full minute. With 40 seconds available and 25 remaining,
    // 15 are used and the clock shows 45. Such a round ends with 20 on the clock, so the limit
    // comes as a surprise.
    TempoRestante_ = RodadaJogavel::TempoMaximo - (RodadaAtual_->TempoDisponivel - remaining);
    TempoText_->SetNumber(CeilToInt(TempoRestante_.TotalSeconds()));
    // Compares the exact time, not the rounded number: at 10 seconds sharp nothing happens, while
    // 9.5 still reads 10 but already warns. The two sounds then alternate, with 8 giving the even
    // one and 7 the odd one.
    if (TempoRestante_ >= WarningTime) return;
    RoundView_->ChangeTimerColor();
    AudioManager_->PlaySound(TempoRestante_.Seconds() % 2 == 0 ? SoundEffects::TicTimer : SoundEffects::TacTimer);
}

// Returns the expense even when it did not go through, so callers have to look at its state. A
// successful one is added to the round and the coin display is refreshed; a failed one only gives
// feedback on the coins.
Ref<Despesa> RoundScene::FazerDespesa(const Ref<Custo>& custo) {
    const Ref<Despesa> despesa = GetService<IPlayerService>()->FazerDespesa(custo);
    if (despesa->NaoRealizada()) {
        CoinsHeaderItemController_->NotEnoughFeedback();
    } else {
        RodadaAtual_->AdicionarDespesa(despesa);
        ShowCoins(/*firstTime=*/false);
    }
    return despesa;
}

bool RoundScene::TryFazerDespesa(const Ref<Custo>& custo) {
    // A round that has ended is already on its way, and would not take the spending along.
    return !Stopped_ && FazerDespesa(custo)->Realizada;
}

void RoundScene::ShowCoins(bool firstTime) {
    CoinsHeaderItemController_->UpdateCurrency(GetService<IAccountService>()->PlayerLocal()->Bank->Coins(), firstTime);
}

void RoundScene::RefreshPowerUpCosts() {
    // Called after every hint purchase and on leaving, so without a tutorial there is nothing to
    // put back. The reset has to precede the refresh, or the rows would show the free price again.
    if (!PlayingTriggerTutorial_) return;
    TriggerTutorialController_->ResetPowerUpsCusto();
    CategoriesHolder_->RefreshCategoriesHintCost(*PowerupConfig_);
}

void RoundScene::PlayerDuda() {
    // The lever sounds even when it is pulled too early. In that case CanDuda refuses and the
    // round goes on.
    AudioManager_->PlaySound(IsZen() ? SoundEffects::AlavancaDudaZen : SoundEffects::AlavancaDuda);
    if (RodadaAtual_->CanDuda()) TerminarRodada(/*playerStopped=*/true);
}

void RoundScene::TerminarRodada(bool playerStopped) {
    // The lever and the timer can both get here. The first call wins, so the round is closed and
    // sent on once.
    if (std::exchange(Stopped_, true)) return;
    CountdownTimerController_->FullDuda();
    AudioManager_->Duda();
    // The rows finish while their inputs are still in use, before the keyboard goes and before
    // RodadaAtual_->Duda closes the round.
    CategoriesHolder_->TerminarRodada();
    DudaKeyboard();
    RodadaAtual_->Duda(Partida_->GameMode());
    DudaButton_->Disable();
    GetManager<Tamsel::Plugins::IVibrationsManager>()->PlayFailure();
    SendDuda(playerStopped);
}

void RoundScene::SendDuda(bool playerStopped) {
    // Leaves a second player whose time ran out, outside zen. Everyone else goes to a new scene
    // below.
    if (!playerStopped && !IsZen()) return ShowOpponentTime();
    const auto analytics = GetService<IQuilloAnalyticsService>();
    analytics->duda_used(Partida_);
    if (IsZen()) analytics->time_finished(Partida_);
    // A second player who stops with 20 seconds on the clock gets the faster-player scene; with
    // 0.5 left they get the plain time scene, as a challenger does. TempoRestante_ dates from the
    // last whole second, not from the moment of the pull.
    if (IsZen() || (!RodadaAtual_->Desafiante && TempoRestante_ >= LeastTimeToSpare)) {
        Replace(New<FasterPlayerSceneData>(Partida_, PartidaUpdate_));
    } else {
        Replace(New<TimeShowSceneData>(Partida_, PartidaUpdate_));
    }
}

void RoundScene::ShowOpponentTime() {
    const auto analytics = GetService<IQuilloAnalyticsService>();
    // Without an opponent there is no one whose duda could have been received, so the event is a
    // plain end of time.
    if (Partida_->Oponente) {
        analytics->duda_received(Partida_);
    } else {
        analytics->time_finished(Partida_);
    }
    // The scene stays in place under the overlay. It is left through ShowResultsScene, or through
    // ReturnHomeFallback, which the overlay got in SetupEnding.
    OverlayTimeShowOpponentController_->Show(Bind(this, &RoundScene::ShowResultsScene));
    AudioManager_->PlaySfxClip(OpponentSkinTimerView_->GetSfx(), /*dudaOtherSounds=*/false);
    // The round is over, and its frames are spare while the opponent's time shows.
    PrepareRoundResults(this);
}

void RoundScene::DudaKeyboard() {
    // The listeners go first, so dismissing the keyboard does not come back to the rows as changes
    // of focus or text.
    CategoriesHolder_->UnregisterKeyboardListeners();
    CategoriesHolder_->DudaKeyboard();
}

void RoundScene::ShowResultsScene(const Ref<Partida>& partidaAtualizada) {
    Replace(New<RoundResultSceneData>(partidaAtualizada, /*visualizando=*/false));
}

void RoundScene::ReturnHomeFallback() {
    // By the time the overlay shows, TerminarRodada has already dismissed the keyboard, so on that
    // path the holder gets these calls a second time.
    DudaKeyboard();
    PopStack(New<NavigationSceneDataResult>(NavigationIntent::Home, SceneId::Round));
}

}  // namespace Velkor::Quillo::Controller
