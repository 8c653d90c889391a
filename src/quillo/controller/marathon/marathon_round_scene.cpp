/*
 * Runs a marathon round from the opening of the keyboard to the results. Typed text is cleaned by
 * Validate and SilentValidate, goes out through SubmitWord and ValidateRodada, and comes back as a
 * new Partida_, from which score, time and the next word are shown. The clock starts when the
 * keyboard is open and pauses while an answer is judged. Three flags keep the asynchronous steps
 * apart: IsSubmitting_ covers an answer on its way, IsFetchingHint_ a hint on its way, and Ending_
 * the departure, which may have to wait for a verdict before FinishMarathon can push the results.
 */
#include "quillo/controller/marathon/marathon_round_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/rounding.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "engine/render/canvas.h"
#include "quillo/controller/alert/quit_confirmation_alert_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/keyboard/keyboard_area.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/marathon/marathon_score_holder_controller.h"
#include "quillo/controller/marathon/marathon_tutorial_controllers.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/marathon/marathon_partida.h"
#include "quillo/domain/marathon/marathon_rodada_setup.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/loading/loading_icon_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/settings/i_keyboard_service.h"
#include "quillo/view/marathon/marathon_round_views.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::Custo;
using Domain::CustoType;
using Domain::MarathonRespostaStatus;
using Domain::MarathonRodada;
using Engine::SoundEffects;
using HintStyle = Engine::HintButtonController::ButtonName;
using ValidAnswer = View::MarathonRoundItemView::ValidAnswer;
using View::KinemationPreset;

namespace {

constexpr float KeyboardRetrySeconds = 2;
constexpr float AreaTopMargin = 10;

std::string SecondsText(TimeSpan time) {
    // The cast cuts off the fraction: 9.9 seconds read 9s, and the last second reads 0s.
    return fmt::format("{0}s", static_cast<int>(time.TotalSeconds()));
}

/// Adds the amount back. Undoing the spending would restore an old balance, and with it whatever was spent since.
void Refund(const Domain::Despesa& despesa) {
    // If a hint cost 20 and the bank now stands at 55, it goes to 75, whatever moved the balance
    // in between. Spending of any other type changes nothing here.
    Domain::PlayerBank& bank = *despesa.PlayerBank;
    if (despesa.DespesaType == Domain::DespesaType::Coins) bank.UpdateCoins(bank.Coins() + despesa.ValorGasto());
    if (despesa.DespesaType == Domain::DespesaType::Gems) bank.UpdateGems(bank.Gems() + despesa.ValorGasto());
}

}  // namespace

FIELD_TABLE(MarathonRoundScene, (NavigableScene), ScoreHolder_, TimeBar_, TimeBarText_, TimeBarTimerText_, LetterText_,
            SkipButton_, HintButtonController_, NextButton_, DebugKeyboard_, AvailableArea_, CountdownTimerController_,
            MarathonRoundView_, Loading_, NativeKeyboardInput_, NativeKeyboardController_, SkinSetupController_,
            LetterHolderView_, GameplayToolTipController_, MarathonRoundOnboardingTutorial_,
            MarathonCorrectAnswerTutorial_, SceneKinemator_, EraseTextButtonController_);

Task<> MarathonRoundScene::DidLoad() {
    co_await NavigableScene::DidLoad();
    DebugKeyboard_->DestroyObject();
    FitAvailableArea(/*keyboardOpen=*/false);

    Partida_ = GetService<IMarathonService>()->Partida();
    Marathon_ = GetService<IMarathonService>()->Marathon();
    Config_ = GetService<IConfigService>()->Config()->MarathonConfig;
    AudioManager_ = GetManager<Engine::IAudioManager>();
    HasFreeSkip_ = SceneData()->HasFreeSkipPowerUp;
    // The price of the next paid skip. It starts at the configured price, and PayForSkip raises
    // it.
    CurrentPowerUpCost_ = Config_->CustoPular;
    // A continued run goes on with the time the run itself holds; a new one gets the configured
    // maximum.
    CountdownTimerController_->Init(SceneData()->Retry ? Partida_->TempoPartida : Config_->TempoMaximo, this);
    TimeBarTimerText_->SetText(SecondsText(CountdownTimerController_->TargetTime()));

    HeaderController()
        ->Setup<HeaderSetupWithBackLogoAndCoins>()
        .WithLogo()
        .WithBack(Bind(this, &MarathonRoundScene::OnBackClick))
        .Show();
    SetupButtons();
    SetupKeyboard();
    SkinSetupController_->Setup(GetService<IAccountService>()->PlayerLocal()->Collectibles, nullptr);
    GameplayToolTipController_->Init();
    MarathonRoundOnboardingTutorial_->Init(*this, Partida_, NativeKeyboardController_, NativeKeyboardInput_,
                                           Bind(this, [this] { StartGameplay(); }));
    MarathonCorrectAnswerTutorial_->Init(*this, NativeKeyboardController_, NativeKeyboardInput_,
                                         Bind(this, &MarathonRoundScene::NextWord));

    ScoreHolder_->Init(*Partida_->PlayerScore, AudioManager_);
    ScoreHolder_->UpdateScore(*Partida_->PlayerScore);
    ShowCurrentRound();
}

void MarathonRoundScene::SetupButtons() {
    // A free skip counts as a price of 0, so the button works even with no coins in the bank.
    const int skipCost = HasFreeSkip_ ? 0 : Config_->CustoPular->Valor();
    SkipButton_->SetInteractable(GetService<IAccountService>()->PlayerLocal()->Bank->Coins() >= skipCost);
    SkipButton_->Init(Bind(this, &MarathonRoundScene::OnSkipClick), skipCost, AudioManager_);
    HintButtonController_->Init(Bind(this, [this] { OnHintClick(); }), HintCost()->Valor(), AudioManager_);
    EraseTextButtonController_->Init(Bind(this, &MarathonRoundScene::EraseInputFieldContent), AudioManager_);
    NextButton_->Init(Bind(this, &MarathonRoundScene::OnClickSubmit), AudioManager_);
    // Called by hand to put the send and erase buttons into their state for an empty field, as no
    // input event has come yet.
    OnKeyboardValueChanged("");
}

void MarathonRoundScene::SetupKeyboard() {
    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    CultureInfo_ = GetService<ILanguageService>()->GetCultureInfo(language);
    // The keyboard's own submit key and the send button both end in OnClickSubmit, so an answer
    // takes the same path from either.
    NativeKeyboardController_->Init(
        {NativeKeyboardInput_}, Bind(this, &MarathonRoundScene::Validate),
        Bind(this, &MarathonRoundScene::SilentValidate), Bind(this, &MarathonRoundScene::OnClickSubmit),
        /*useDefaultInput=*/language->Code == "ru", /*fieldGap=*/RoundToInt(Loading_->GetTransform()->Width()));
    NativeKeyboardController_->SetLanguage(language->Code);
    // ReleaseKeyboard removes this listener and the next one; one added here has to be removed
    // there too.
    NativeKeyboardController_->OnKeyboardOpenStateChanged.Add(Bind(this, &MarathonRoundScene::OnKeyboardStateChanged));
    NativeKeyboardInput_->OnInputValueChanged.Add(Bind(this, &MarathonRoundScene::OnKeyboardValueChanged));
}

Task<> MarathonRoundScene::WillAppear() {
    AudioManager_->PlayMusic(Engine::Musics::MarathonGameplay);
    co_await SceneKinemator_->PlayAnimationAsync(KinemationPreset::Intro);
}

Task<> MarathonRoundScene::DidAppear() {
    co_await NavigableScene::DidAppear();
    // If the onboarding is shown, it starts the game through the callback given to it in DidLoad;
    // otherwise the game starts here.
    if (!MarathonRoundOnboardingTutorial_->Show()) StartGameplay();
}

bool MarathonRoundScene::InTutorial() const {
    return MarathonRoundOnboardingTutorial_->Ongoing() || MarathonCorrectAnswerTutorial_->Ongoing();
}

Task<> MarathonRoundScene::DidPause() {
    co_await NavigableScene::DidPause();
    // The countdown hears of the background only outside the tutorials. DidResume makes the same
    // test, so that the two calls stay paired.
    if (!InTutorial()) CountdownTimerController_->EnterBackground();
}

Task<> MarathonRoundScene::DidResume() {
    co_await NavigableScene::DidResume();
    if (InTutorial()) co_return;
    CountdownTimerController_->ExitBackground();
    FocusEndOfText();
}

void MarathonRoundScene::OnBackClick() {
    if (InTutorial() || Ending_) return;
    NativeKeyboardController_->CloseKeyboard();
    // This method does not pause the countdown. Staying opens the keyboard again with the caret
    // behind the text typed so far; leaving goes through FinishMarathonRound.
    GetManager<Tamsel::Engine::AlertManager>()->Create<QuitConfirmationAlertController>()->ShowQuitGameplay(
        Bind(this, &MarathonRoundScene::FinishMarathonRound), Bind(this, [this] {
            NativeKeyboardController_->OpenKeyboard();
            FocusEndOfText();
        }));
}

Task<> MarathonRoundScene::StartGameplay() {
    co_await EndOfFrame();
    // Some phones ignore a request that comes too early, and the run waits for the keyboard.
    do {
        NativeKeyboardController_->OpenKeyboard();
        // With 2 seconds between requests, a third one goes out after 4 seconds if the first two
        // had no effect. The loop ends when OnKeyboardStateChanged starts the game or the player
        // leaves.
        co_await WaitSeconds(KeyboardRetrySeconds);
    } while (!Started_ && !Ending_);
}

void MarathonRoundScene::OnKeyboardStateChanged(bool open, float keyboardFraction) {
    // The height is reported before the area is fitted, because FitAvailableArea reads it back
    // from the keyboard service.
    if (open && keyboardFraction > LowestKeyboardPercent)
        ReportKeyboardHeight(*GetService<IKeyboardService>(), *GetCanvas(), keyboardFraction);
    FitAvailableArea(open);
    // The keyboard opens again after verdicts and after the quit alert, so Started_ has to keep
    // those openings from restarting the round.
    if (open && keyboardFraction >= LowestKeyboardPercent && !Started_ && !Ending_) StartGame();
}

void MarathonRoundScene::FitAvailableArea(bool keyboardOpen) {
    // Raises the lower edge to the top of the keyboard. At a height of 300 the vertical offsets
    // become 300 and -10, with the keyboard closed 0 and -10; the horizontal ones are kept.
    const float bottom = keyboardOpen ? GetService<IKeyboardService>()->KeyboardScreenHeight() : 0;
    AvailableArea_->SetOffsetMin({AvailableArea_->OffsetMin().x, bottom});
    AvailableArea_->SetOffsetMax({AvailableArea_->OffsetMax().x, -AreaTopMargin});
}

void MarathonRoundScene::StartGame() {
    // Also ends the loop in StartGameplay that keeps asking for the keyboard.
    Started_ = true;
    AvailableArea_->SetActive(true);
    TempoUltimaRodada_ = Partida_->TempoPartida;
    CountdownTimerController_->StartTimer();
    NativeKeyboardInput_->SetInitialFieldWidth();
    TimeBar_->Setup(AudioManager_);
    // The first word is already on the screen since DidLoad, but this call also counts it, so
    // TotalCategories_ stands at 1 when play begins.
    NextWord();
}

void MarathonRoundScene::OnTimePassed(TimeSpan elapsed, bool, TimeSpan remaining) {
    // Measured against the configured maximum, not against the time the round began with: a run
    // continued with 15 of 60 seconds starts with the bar at a quarter.
    TimeBar_->SetTime(static_cast<float>(remaining.TotalSeconds() / Config_->TempoMaximo.TotalSeconds()));
    Partida_->OnTimePassed(elapsed);
    TimeBarTimerText_->SetText(SecondsText(remaining));
}

void MarathonRoundScene::NextWord() {
    ++TotalCategories_;
    HintButtonController_->SetStyle(HintStyle::MicroHint);
    // A hint belongs to its word. Left in place, it would be shown for the next word too, because
    // OnHintClick does not ask for a new one while it is set.
    Dica_.reset();
    ShowCurrentRound();
    NativeKeyboardInput_->SetText("");
    NativeKeyboardInput_->Focus(true);
    OnKeyboardValueChanged("");
}

void MarathonRoundScene::ShowCurrentRound() {
    const MarathonRodada& rodada = *Partida_->RodadaAtual;
    LetterText_->SetText(rodada.Letra);
    MarathonRoundView_->SetupNewRound(rodada.Categoria->Nome, rodada.Categoria->OneWord);
}

std::string MarathonRoundScene::Validate(const Handle<NativeKeyboardInputController>&, const std::string& text) {
    // Returns the text that is to stay in the field. Symbols are taken out of any answer, spaces
    // only where the category wants one word: there SAN JOSE becomes SANJOSE, and the tooltip and
    // the shaking icon tell the player why.
    const std::string accepted = WithoutSymbols(text);
    if (!Partida_->RodadaAtual->Categoria->OneWord || !Lists::Any(Strings::ToUtf32(accepted), Chars::IsWhiteSpace))
        return accepted;

    GameplayToolTipController_->ShowTooltip(MarathonRoundView_, /*isOneWord=*/true, /*showSimple=*/true);
    MarathonRoundView_->OneWordIconShake();
    return Strings::Replace(accepted, " ", "");
}

std::string MarathonRoundScene::SilentValidate(const std::string& text) const {
    // Upper case follows the rules of the player's language; in Turkish, for one, a small i
    // becomes a dotted capital. Judge and ShowHint use the same conversion, so their texts match
    // what stands in the field.
    return Strings::ToUpper(text, CultureInfo_);
}

void MarathonRoundScene::OnKeyboardValueChanged(const std::string& text) {
    NextButton_->SetInteractable(!text.empty());
    // The erase button stays hidden while an answer is out, even with text in the field.
    EraseTextButtonController_->SetActive(!text.empty() && !IsSubmitting_);
}

void MarathonRoundScene::EraseInputFieldContent() {
    NativeKeyboardInput_->SetText("");
    NativeKeyboardInput_->Focus(true);
    OnKeyboardValueChanged("");
    GetService<IQuilloAnalyticsService>()->trash_clicked(Domain::GameMode::Marathon);
}

void MarathonRoundScene::FocusEndOfText() {
    NativeKeyboardInput_->Focus(true);
    NativeKeyboardInput_->SetCaretPosition(Strings::Length(NativeKeyboardInput_->Value()));
}

void MarathonRoundScene::OnClickSubmit() {
    GameplayToolTipController_->HideTooltip();
    if (!Ending_) SubmitWord(Strings::Trim(NativeKeyboardInput_->Value()));
}

void MarathonRoundScene::SubmitWord(const std::string& word, Action<> followUp) {
    // The exchange sets the flag and yields its old value, so a second submission is dropped, with
    // its follow-up, while the first is still out. ValidateRodada clears the flag once the service
    // has answered successfully.
    if (std::exchange(IsSubmitting_, true)) return;

    EraseTextButtonController_->SetActive(false);
    MarathonRoundView_->PlayLoadingFeedback();
    Loading_->SetActive(true);
    Loading_->StartSpin();
    // The player does not lose time while the answer is judged. The time left at this point is
    // also what OnCorrectAnswer measures the gain from.
    CountdownTimerController_->Pause();
    TempoUltimaRodada_ = CountdownTimerController_->RemainingTime();
    ValidateRodada(word, std::move(followUp));
}

// The word and the follow-up are taken by value, because the coroutine goes on after its caller
// has returned and a reference to the caller's temporary would no longer hold.
Task<> MarathonRoundScene::ValidateRodada(std::string word, Action<> followUp) {
    // Kept before the wait: the response replaces Partida_, whose current round may by then be the
    // next word.
    const auto answered = Partida_->RodadaAtual;
    const auto response = co_await GetService<IMarathonService>()->ValidateRodada(word, Partida_);
    if (SceneDestroyed()) co_return;
    Loading_->SetActive(false);

    if (!response.Ok) {
        NativeKeyboardController_->CloseKeyboard();
        // A retry sends the same word with the same follow-up; declining leads home without
        // results. IsSubmitting_ stays set meanwhile, which keeps out new words, skips and hints.
        const auto retry = [=, this] { return ValidateRodada(word, followUp); };
        co_return co_await Engine::OfferRetry(*this, response, Bind(this, retry),
                                              Bind(this, &MarathonRoundScene::ReturnHomeFallback));
    }
    IsSubmitting_ = false;
    Partida_ = response.Data;
    // A follow-up takes the place of everything below: the empty word that FinishMarathonRound
    // sends is not counted as an answer, shows no verdict and sends no opening events.
    if (followUp) co_return followUp();

    TrackFirstWord();
    const Verdict verdict = Judge(word, *answered);
    CountAnswer(*answered, verdict.Right());
    // The player left while the answer was judged: it counts all the same, with nothing left to show it on.
    if (Ending_) co_return FinishMarathon();

    NativeKeyboardController_->OpenKeyboard();
    // Ends the pause begun in SubmitWord, with the time that the judged run now holds.
    CountdownTimerController_->Restart(Partida_->TempoPartida);
    ShowVerdict(verdict);
}

void MarathonRoundScene::TrackFirstWord() {
    // Lets the opening events out once, at the first verdict. FinishMarathonRound reads the same
    // flag to learn whether any word has been judged.
    if (std::exchange(FirstWord_, true)) return;
    const auto tracker = GetService<IQuilloAnalyticsService>();
    // A continued run sends no second event for its opening, but it does send the one for
    // gameplay.
    if (!SceneData()->Retry) tracker->marathon_round_open(Partida_, SceneData()->Origin, Partida_->Id, Marathon_);
    tracker->gameplay_open(Partida_);
}

MarathonRoundScene::Verdict MarathonRoundScene::Judge(const std::string& word, const MarathonRodada& answered) const {
    const MarathonRespostaStatus status = Partida_->RespostaValida;
    // Both sides are put in upper case first, so "ana" fits the letter A, while "ábaco" does not.
    // Acceptance comes from the service and the letter test from here, so an answer can be
    // accepted and have the wrong letter at once.
    return {.Accepted = status == MarathonRespostaStatus::Correta || status == MarathonRespostaStatus::Rara,
            .WrongLetter = !SilentValidate(word).starts_with(SilentValidate(answered.Letra)),
            .Rare = status == MarathonRespostaStatus::Rara};
}

void MarathonRoundScene::CountAnswer(const MarathonRodada& answered, bool right) {
    // A wrong answer ends the current streak but not the best: after streaks of 3, 0 and 1,
    // BestStreak_ is still 3.
    CurrentStreak_ = right ? Partida_->PlayerScore->Streak : 0;
    BestStreak_ = std::max(BestStreak_, CurrentStreak_);
    if (right) ++CorrectAnswers_;
    GetService<IQuilloAnalyticsService>()->marathon_answer(right, answered.Letra, answered.Categoria->Id,
                                                           Partida_->PlayerScore->Pontuacao);
}

void MarathonRoundScene::ShowVerdict(const Verdict& verdict) {
    ScoreHolder_->UpdateScore(*Partida_->PlayerScore);
    if (verdict.Right()) return OnCorrectAnswer(verdict.Rare);

    OnError(verdict.WrongLetter);
    // The server may overlook an accent on the initial, and then the run has moved on all the same.
    if (verdict.Accepted) NextWord();
}

void MarathonRoundScene::OnError(bool wrongLetter) {
    AudioManager_->PlaySound(SoundEffects::MarathonRespostaErrada);
    NativeKeyboardInput_->SetText(NativeKeyboardInput_->Value());
    NativeKeyboardInput_->Focus(true);
    if (wrongLetter) LetterHolderView_->WrongLetterFeedback();

    // Hidden while the feedback plays; the callback then sets the erase and send buttons again by
    // what is in the field.
    EraseTextButtonController_->SetActive(false);
    MarathonRoundView_->ValidateAnswer(ValidAnswer::Wrong,
                                       Bind(this, [this] { OnKeyboardValueChanged(NativeKeyboardInput_->Value()); }));
    // Left to the end of the frame, so that the caret is placed after the text and the focus set
    // above.
    CallAtEndOfFrame(
        [this] { NativeKeyboardInput_->SetCaretPosition(Strings::Length(NativeKeyboardInput_->Value())); });
}

void MarathonRoundScene::OnCorrectAnswer(bool rare) {
    AudioManager_->PlaySound(SoundEffects::MarathonRespostaCerta);
    // CountAnswer has already run, so the sound fits the streak with this answer included.
    AudioManager_->PlayMarathonBonusSfx(CurrentStreak_);

    // Shows the time gained, not the time left: submitted with 20 seconds to go and returned with
    // 25, the run shows +5.
    TimeBarText_->SetText(fmt::format("+{0}", (Partida_->TempoPartida - TempoUltimaRodada_).Seconds()));
    TimeBar_->AddTime();
    MarathonRoundView_->ValidateAnswer(rare ? ValidAnswer::Rare : ValidAnswer::Correct);
    // When the tutorial is shown it calls NextWord itself as it closes, so the run moves on once
    // either way.
    if (!MarathonCorrectAnswerTutorial_->Show()) NextWord();
}

void MarathonRoundScene::OnSkipClick() {
    if (IsSubmitting_ || Ending_ || InTutorial()) return;
    GameplayToolTipController_->HideTooltip();
    const auto custo = PayForSkip();
    if (!custo) {
        HeaderController()->NotEnoughCoins();
        return SkipButton_->ShakeButton();
    }

    ++SkipsUsed_;
    LetterHolderView_->SkipFeedback();
    MarathonRoundView_->SkipFeedback();
    // PayForSkip has already put the next price in place, so the button shows what another skip
    // will cost, while custo holds what this one did.
    SkipButton_->SetCost(CurrentPowerUpCost_->Valor());
    Partida_->Pular(CurrentPowerUpCost_->Valor());

    // Kept before the draw replaces the current round, because the event has to name the word that
    // was skipped.
    const auto skipped = Partida_->RodadaAtual;
    Partida_->SortearNovaRodada(skipped->Numero, /*manterConfiguracoes=*/false);
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
    GetService<IQuilloAnalyticsService>()->powerup_skip(Partida_, skipped, custo, SceneId::MarathonRound);
    NextWord();
}

// Returns what this skip cost, or null if it could not be paid. A paid skip multiplies the price
// for the next: from 10 with a multiplier of 2 the prices run 10, 20, 40. The free skip leaves the
// price alone.
Ref<Custo> MarathonRoundScene::PayForSkip() {
    if (std::exchange(HasFreeSkip_, false)) return New<Custo>(CustoType::Free, 0);

    const auto despesa = GetService<IMarathonService>()->Pular(CurrentPowerUpCost_->Valor());
    if (despesa->NaoRealizada()) return nullptr;

    Partida_->AdicionarDespesa(despesa);
    const auto nextCost = New<Custo>(CustoType::Coins, despesa->ValorGasto() * Config_->MultiplicadorCustoPular);
    // The exchange stores the next price and returns the one just paid.
    return std::exchange(CurrentPowerUpCost_, nextCost);
}

Task<> MarathonRoundScene::OnHintClick() {
    if (IsSubmitting_ || IsFetchingHint_ || Ending_ || InTutorial()) co_return;
    // A hint already bought for this word is shown again without another charge.
    if (Dica_) co_return ShowHint();

    GameplayToolTipController_->HideTooltip();
    const auto service = GetService<IMarathonService>();
    // This is the same charge that PayForSkip uses, here with the hint's price. It leaves the word
    // alone; a skip moves on by a separate draw in OnSkipClick.
    const auto despesa = service->Pular(HintCost()->Valor());
    if (despesa->NaoRealizada()) {
        HeaderController()->NotEnoughCoins();
        co_return HintButtonController_->ShakeButton();
    }

    // Gives the money back on any way out before Dismiss, also when the scene has gone during the
    // wait.
    ScopeGuard refund([despesa] { Refund(*despesa); });
    const auto asked = Partida_->RodadaAtual;
    IsFetchingHint_ = true;
    const auto response = co_await service->PegarDica(Partida_);
    if (SceneDestroyed()) co_return;
    // The verdict on an answer decides whether the word stays, and brings the run that has to carry the spending.
    co_await WaitUntil([this] { return !IsSubmitting_; });
    IsFetchingHint_ = false;

    const auto current = Partida_->RodadaAtual;
    // Compared by letter and category, not by object, because a verdict that came in meanwhile has
    // replaced the run. After a wrong answer the word is the same and the hint is still wanted;
    // after a right one it is not.
    const bool stillWanted = !Ending_ && current->Letra == asked->Letra && current->Categoria == asked->Categoria;
    if (!stillWanted || !response.Ok || !response.Data || response.Data->TextoHint.empty()) {
        // The money goes back before the header is refreshed, so that it shows the restored
        // balance.
        refund.Release();
        co_return HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
    }
    refund.Dismiss();
    Dica_ = response.Data->TextoHint;
    Partida_->AdicionarDespesa(despesa);
    GetService<IQuilloAnalyticsService>()->powerup_dica_marathon(Partida_, HintCost(), SceneId::MarathonRound);
    ShowHint();
}

Ref<Custo> MarathonRoundScene::HintCost() const {
    return GetService<IConfigService>()->Config()->GlobalConfig->PowerUpConfig->DicaMarathon->Custo;
}

void MarathonRoundScene::ShowHint() {
    MarathonRoundView_->ShowHint(SilentValidate(*Dica_), Bind(this, [this] {
                                     HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
                                     // The word may have changed while the view was showing the
                                     // hint. NextWord clears it, and the old hint must not end up
                                     // in the new word's field.
                                     if (!Dica_) return;
                                     HintButtonController_->SetStyle(HintStyle::MicroHintCollapsed);
                                     NativeKeyboardInput_->SetText(*Dica_);
                                     FocusEndOfText();
                                     OnKeyboardValueChanged(*Dica_);
                                 }));
}

void MarathonRoundScene::FinishMarathonRound() {
    // A second call is dropped, so the results are not pushed twice.
    if (std::exchange(Ending_, true)) return;
    AudioManager_->Duda();
    CountdownTimerController_->FullDuda();

    if (IsSubmitting_) return;  // Its verdict will finish the run.
    // With a word already judged the run can end at once. If none has been, an empty word goes to
    // the service first, and FinishMarathon follows as its follow-up.
    if (FirstWord_) return FinishMarathon();
    SubmitWord("", Bind(this, &MarathonRoundScene::FinishMarathon));
}

void MarathonRoundScene::FinishMarathon() {
    ReleaseKeyboard();
    Partida_->AddTotalTime(Partida_->TempoGasto);
    GetService<IQuilloAnalyticsService>()->gameplay_complete(Partida_);
    const auto analytics =
        GetService<IMarathonService>()->CreateAnalyticsData(BestStreak_, CorrectAnswers_, TotalCategories_, SkipsUsed_);
    // The run's own record of drawn categories is updated before the results scene takes over.
    Partida_->AtualizarLocalInfoCategoriasSorteadas();
    Push(New<MarathonMatchResultsSceneData>(analytics));
}

// The way out after a submission that failed for good. It shows no results and sends no completion
// event, unlike FinishMarathon.
void MarathonRoundScene::ReturnHomeFallback() {
    ReleaseKeyboard();
    PopStack(New<NavigationSceneDataResult>(NavigationIntent::Home, SceneId::MarathonRound));
}

// Undoes SetupKeyboard before the scene is left. The listeners go first, so that closing the
// keyboard no longer reaches OnKeyboardStateChanged and the layout.
void MarathonRoundScene::ReleaseKeyboard() {
    NativeKeyboardInput_->OnInputValueChanged.Remove(Bind(this, &MarathonRoundScene::OnKeyboardValueChanged));
    NativeKeyboardController_->OnKeyboardOpenStateChanged.Remove(
        Bind(this, &MarathonRoundScene::OnKeyboardStateChanged));
    NativeKeyboardController_->UnregisterInputListeners();
    NativeKeyboardController_->CloseKeyboard();
    NativeKeyboardController_->DudaKeyboard();
}

}  // namespace Velkor::Quillo::Controller
