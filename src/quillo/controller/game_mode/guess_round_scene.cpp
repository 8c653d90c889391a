/*
 * Runs the typing side of a guessing round: it keeps the text field, submit button, native
 * keyboard and layout in step, and passes each guess on to ValidateGuess. SetUpRound comes first,
 * then StartGameplay, which asks for the keyboard until it reports itself open; the first such
 * report starts the game. Submitting is off while a guess is being validated. At the end EndPlay
 * shuts the input down, OfferToContinue opens the way on, and Continue takes it; GameplayEnded and
 * CanContinue_ tell these stages apart.
 */
#include "quillo/controller/game_mode/guess_round_scene.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/controller/alert/quit_confirmation_alert_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/banner_controller.h"
#include "quillo/controller/keyboard/keyboard_area.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/settings/i_keyboard_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using Tamsel::Engine::AlertManager;

FIELD_TABLE(GuessRoundScene, (NavigableScene), AvailableArea_, Board_, InputContent, NativeKeyboardController_,
            NativeKeyboardInput, SubmitButton_, ContainerLoadingController, ContinueButton_, ReportButton,
            BannerController_);

namespace {

// Serves both as the delay before the first repeated request for the keyboard and as the time
// between repeats.
constexpr float KeyboardCheckSeconds = 2;

}  // namespace

void GuessRoundScene::SetUpRound(const RoundSetup& setup) {
    // The audio manager and the culture are set before the rest, since the buttons and
    // SetUpKeyboard below use them.
    AudioManager = GetManager<Engine::IAudioManager>();
    CultureInfo = GetService<Service::ILanguageService>()->GetCultureInfo(
        GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language);
    HeaderController()
        ->Setup<HeaderSetupWithBackLogoAndCoins>()
        .WithLogo()
        .WithBack(Bind(this, &GuessRoundScene::OnBackClick))
        .Show(setup.HeaderSortingOrder);
    HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/true);
    SetUpKeyboard(setup);

    SubmitButton_->Init(Bind(this, &GuessRoundScene::OnClickSubmit), AudioManager);
    // The button stays off until StartGameplay() enables it.
    SetSubmitEnabled(false);
    ContainerLoadingController->Init(Analytics(), AudioManager);
    ContinueButton_->Init(Bind(this, &GuessRoundScene::Continue), AudioManager);
    ReportButton->Init(Bind(this,
                            [this] {
                                if (CanContinue_) OnReportWordClicked();
                            }),
                       AudioManager);

    // Above a keyboard there is no room to spare for a banner that cannot come.
    const bool noAds =
        GetService<Service::IConfigService>()->Config()->NoAdsConfig->Active || !setup.BannerService->CanShowOffer();
    BannerController_->Init(GetCanvas(), HeaderController(), noAds, setup.BannerService);
    // The ad lies over the top of the screen, where the game's own notices slide in: they come in below it, as on the
    // home, or their text would be hidden behind it.
    BannerController_->OnBannerShowEvent.Add(Bind(GetPersistentObject<Engine::BannerNotificationController>(),
                                                  &Engine::BannerNotificationController::ApplyOffset));
}

void GuessRoundScene::SetUpKeyboard(const RoundSetup& setup) {
    // Typed text loses its symbols and is put in upper case by the rules of CultureInfo, which the
    // lambda copies. Only the language code "ru" asks for the default input.
    NativeKeyboardController_->Init(
        {NativeKeyboardInput},
        [](const NativeKeyboardController::Input&, const std::string& text) { return WithoutSymbols(text); },
        [culture = CultureInfo](const std::string& text) { return Strings::ToUpper(text, culture); },
        Bind(this, &GuessRoundScene::OnClickSubmit), /*useDefaultInput=*/setup.MatchLanguageCode == "ru",
        setup.FieldGap);
    NativeKeyboardController_->SetLanguage(setup.MatchLanguageCode);
    NativeKeyboardController_->OnKeyboardOpenStateChanged.Add(Bind(this, &GuessRoundScene::OnKeyboardStateChanged));
    NativeKeyboardInput->OnInputValueChanged.Add(Bind(this, &GuessRoundScene::UpdateSubmitButtonState));
    GetService<Service::IKeyboardService>()->OnKeyboardSizeChanged.Add(
        Bind(this, &GuessRoundScene::UpdateAvailableArea));
    // Fits the areas to the height known now, without waiting for the first size event.
    UpdateAvailableArea();
}

void GuessRoundScene::StartBanner() {
    BannerController_->StartBanner();
}

Task<> GuessRoundScene::DidDisappear() {
    BannerController_->WillDestroy();
    // The notification controller is persistent and outlives this scene, so an offset left on it
    // would still shift the notices on the next screen.
    GetPersistentObject<Engine::BannerNotificationController>()->RemoveOffset();
    return NavigableScene::DidDisappear();
}

void GuessRoundScene::StartGameplay() {
    SetSubmitEnabled(true);
    AfterAppear();
}

Task<> GuessRoundScene::AfterAppear() {
    co_await EndOfFrame();
    // Both StartGameplay() and StartGame() lead here; cancelling first keeps two loops from
    // running side by side.
    CheckKeyboardLoop_.Cancel();
    // Until the keyboard has opened once, the request is repeated: one now, then after 2, 4 and 6
    // seconds, and so on until OnKeyboardStateChanged cancels the loop.
    if (!KeyboardOpened_)
        CheckKeyboardLoop_ = CallRepeating(KeyboardCheckSeconds, KeyboardCheckSeconds, [this] { OpenKeyboard(); });
    OpenKeyboard();
}

void GuessRoundScene::OpenKeyboard() {
    // The repeating loop passes through here too, so it cannot raise the keyboard over the quit
    // question.
    if (!ConfirmingQuit_) NativeKeyboardController_->OpenKeyboard();
}

void GuessRoundScene::OnKeyboardStateChanged(bool open, float keyboardPercent) {
    // A keyboard reported open but lower than the least height does not count: the loop goes on
    // and the game does not start.
    if (!open || keyboardPercent < LowestKeyboardPercent) return;
    ReportKeyboardHeight(*GetService<Service::IKeyboardService>(), *GetCanvas(), keyboardPercent);
    CheckKeyboardLoop_.Cancel();
    // The exchange lets only the first opening start the game; later ones just refit the layout.
    if (!std::exchange(KeyboardOpened_, true)) StartGame();
    UpdateAvailableArea();
}

void GuessRoundScene::StartGame() {
    AvailableArea_->SetActive(true);
    NativeKeyboardInput->SetInitialFieldWidth();
    NativeKeyboardInput->SetText("");
    FocusOnInput();
    AfterAppear();
}

void GuessRoundScene::UpdateAvailableArea() {
    // Both flags are needed, so the board stays put between the end of play and the offer to
    // continue. With a keyboard 300 high the bottom stays at 300 after EndPlay() and drops to 0 in
    // OfferToContinue().
    const bool keyboardIsGone = GameplayEnded && CanContinue_;
    const float bottom = keyboardIsGone ? 0 : GetService<Service::IKeyboardService>()->KeyboardScreenHeight();
    for (const auto& area : {AvailableArea_, Board_}) area->SetOffsetMin({area->OffsetMin().x, bottom});
}

void GuessRoundScene::SetSubmitEnabled(bool enabled) {
    // After EndPlay() has destroyed the input content, a late answer or alert must not switch the
    // input on again.
    if (GameplayEnded) return;
    NativeKeyboardInput->Interactable = enabled;
    CanSubmit_ = enabled;
    UpdateSubmitButtonState();
}

void GuessRoundScene::SetInputActivated(bool activated) {
    if (GameplayEnded) return;
    SetSubmitEnabled(activated);
    NativeKeyboardInput->Focus(activated);
}

void GuessRoundScene::UpdateSubmitButtonState() {
    // Text made only of blanks keeps the button off even while submitting is allowed.
    if (!GameplayEnded) SubmitButton_->SetInteractable(CanSubmit_ && !Strings::IsBlank(NativeKeyboardInput->Value()));
}

void GuessRoundScene::FocusOnInput() {
    if (GameplayEnded || ConfirmingQuit_) return;
    NativeKeyboardInput->Focus(true);
    // Puts the caret behind the last character: at 3 for a field holding "ABC".
    NativeKeyboardInput->SetCaretPosition(Strings::Length(NativeKeyboardInput->Value()));
    UpdateSubmitButtonState();
    OpenKeyboard();
}

void GuessRoundScene::PauseInput() {
    SetSubmitEnabled(false);
    NativeKeyboardController_->CloseKeyboard();
}

void GuessRoundScene::ResumeInput() {
    // Enabled before the focus is set, so that the field is interactable when it receives it.
    SetSubmitEnabled(true);
    FocusOnInput();
}

void GuessRoundScene::ClearSubmitInputField() {
    NativeKeyboardInput->SetText("");
}

void GuessRoundScene::OnClickSubmit() {
    // The keyboard's own submit arrives here as well as the button's, so the button's state alone
    // is no guard. CanSubmit_ is cleared below before the guess goes out, which stops a second
    // submit of it.
    if (!CanSubmit_ || !TakesMoves()) return;
    const std::string guess = Strings::Trim(NativeKeyboardInput->Value());
    if (guess.empty()) return;
    SetSubmitEnabled(false);
    IsSubmitting = true;
    OnSubmitEventInvoked.Invoke();
    ClearSubmitInputField();
    ValidateGuess(guess);
}

Task<> GuessRoundScene::OfferToResend(const ServiceResponse<>& response, const std::string& guess) {
    // The guess travels in the retry by value, because the field was emptied when it was first
    // sent. If the retry is not taken, ResetValidation gives the input back.
    PauseInput();
    return Engine::OfferRetry(*this, response, Bind(this, [this, guess] { return ValidateGuess(guess); }),
                              Bind(this, &GuessRoundScene::ResetValidation));
}

void GuessRoundScene::ResetValidation() {
    IsSubmitting = false;
    ResumeInput();
}

Ref<Domain::Despesa> GuessRoundScene::FazerDespesa(const Ref<Domain::Custo>& custo) {
    const Ref<Domain::Despesa> despesa = GetService<Service::IPlayerService>()->FazerDespesa(custo);
    // A spending that went through is returned to the caller. Otherwise the result is null, and it
    // comes back while the alert is still open, so a caller has to test it before granting what
    // was to be paid for.
    if (despesa->Realizada) {
        HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
        return despesa;
    }
    HeaderController()->NotEnoughCoins();
    PauseInput();
    const auto resume = [this] {
        HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
        ResumeInput();
    };
    GetManager<AlertManager>()->Create<NoCurrencyCoinsAlertController>()->ShowWithRewardedAndSincronizarDespesas(
        UnsentSpendings(), despesa, AnalyticsIdentifier(), Bind(this, resume),
        Bind(this, &GuessRoundScene::OnSpendingsSent));
    return nullptr;
}

void GuessRoundScene::OnBackClick() {
    // After the end of play there is nothing to quit, so back acts as the continue button, which
    // does nothing until CanContinue_ is set.
    if (GameplayEnded) return Continue();
    ConfirmQuit();
}

void GuessRoundScene::ConfirmQuit() {
    // Set before the input is paused, so that the loop cannot reopen the keyboard. Each answer has
    // to clear it, and playOn does so before ResumeInput(), since FocusOnInput() returns early
    // while it is set.
    ConfirmingQuit_ = true;
    PauseInput();
    const auto quit = [this] {
        ConfirmingQuit_ = false;
        // A verdict may have ended the match while the player made up their mind.
        if (!GameplayEnded) OnQuit();
    };
    const auto playOn = [this] {
        ConfirmingQuit_ = false;
        ResumeInput();
    };
    GetManager<AlertManager>()->Create<QuitConfirmationAlertController>()->ShowQuitGameplay(Bind(this, quit),
                                                                                            Bind(this, playOn));
}

void GuessRoundScene::EndPlay() {
    // Set first, so that whatever the steps below set off finds the input methods already closed.
    // There is no way back from here, as the input content is destroyed.
    GameplayEnded = true;
    CheckKeyboardLoop_.Cancel();
    NativeKeyboardController_->UnregisterInputListeners();
    NativeKeyboardController_->CloseKeyboard();
    NativeKeyboardController_->DudaKeyboard();
    InputContent->DestroyObject();
}

void GuessRoundScene::OfferToContinue() {
    AudioManager->Duda();
    // Lets the continue, back and report buttons act, and has to be set before the areas are
    // refitted, because the layout depends on it.
    CanContinue_ = true;
    UpdateAvailableArea();
}

void GuessRoundScene::Continue() {
    if (CanContinue_) ProceedToMatchResultScene();
}

Task<> GuessRoundScene::OfferToEndAgain(const ServiceResponse<>& response) {
    // A retry asks for the match result again; otherwise the player is taken home without one.
    return Engine::OfferRetry(*this, response, Bind(this, &GuessRoundScene::ProceedToMatchResultScene),
                              Bind(this, &GuessRoundScene::ReturnHomeFallback));
}

void GuessRoundScene::ReturnHomeFallback() {
    PopStack(New<NavigationSceneDataResult>(NavigationIntent::Home, AnalyticsIdentifier()));
}

void GuessRoundScene::OnMatchClosed() {
    // Makes further clicks on continue, back or report do nothing. Each call also adds a played
    // match to the no-ads count, so it belongs once to a match.
    CanContinue_ = false;
    GetService<Service::IConfigService>()->Config()->NoAdsConfig->IncrementarPartidasJogadas();
}

Ref<Service::IQuilloAnalyticsService> GuessRoundScene::Analytics() const {
    return GetService<Service::IQuilloAnalyticsService>();
}

}  // namespace Velkor::Quillo::Controller
