/*
 * Runs one secret-word match from loading to the hand-over to the result scene. A submitted guess
 * goes through ValidateGuess, which asks the service for a verdict and branches to the correct,
 * invalid, repeated or valid answer. Partida_ is the state shared by the guesses, the power-up,
 * the tutorials and the end of the match. A win and a surrender both go through EncerrarGameplay,
 * which stops play, and then FinalizarPartida, which shows the outcome. ProceedToMatchResultScene
 * closes the match with the service before the scene is replaced.
 */
#include "quillo/controller/secret_word/secret_word_round_scene.h"

#include "base/field_table.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/secret_word/guesses_holder_controller.h"
#include "quillo/controller/secret_word/secret_word_tutorials.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "quillo/view/secret_word/secret_word_round_scene_view.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Domain::GuessStatus;
using Engine::SoundEffects;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(SecretWordRoundScene, (GuessRoundScene), GuessesHolder, CategoryHolder, PowerupButtonController,
            CategoryTextController_, PrevAmountTextController_, NextAmountTextController_, LettersFeedbackController_,
            SecretWordRoundSceneView_, RoundTriggerTutorial_, RoundPowerUpTriggerTutorial_, SecretWordReportTutorial_);

namespace {

constexpr int HeaderSortingOrder = 3;
/// Between the typed text and the power-up, which lies on the input's right end.
constexpr int PowerUpGap = 40;

}  // namespace

// Partida_ has to be set before SetUpRound, which takes the language code from it, and before the
// tutorials, whose steps read the match through the scene.
Task<> SecretWordRoundScene::DidLoad() {
    co_await GuessRoundScene::DidLoad();
    const auto service = GetService<Service::ISecretWordService>();
    SecretWordService_ = service;
    Partida_ = service->Partida();
    // The typed text has to stop short of the power-up button. With a button 160.4 wide,
    // RoundToInt gives 160 and the gap becomes 200.
    SetUpRound({
        .HeaderSortingOrder = HeaderSortingOrder,
        .MatchLanguageCode = Partida_->Language->Code,
        .FieldGap = RoundToInt(PowerupButtonController->GetTransform()->Width()) + PowerUpGap,
        .BannerService =
            GetService<Service::IQuilloAdService>()->GetPlacementService<Service::ISecretWordBannerService>(),
    });
    OnSubmitEventInvoked.Add(Bind(this, &SecretWordRoundScene::OnSubmit));

    GuessesHolder->Init(service, CultureInfo);
    LettersFeedbackController_->Init(GetService<Service::ILanguageContentService>()->GetContent(Partida_->Language),
                                     Partida_->SecretWord);
    // Both texts begin on the same total, so they differ only while UpdateGuessAmountView is
    // replacing one after the other.
    PrevAmountTextController_->SetNumber(Partida_->TotalGuesses);
    NextAmountTextController_->SetNumber(Partida_->TotalGuesses);
    CategoryTextController_->SetText(Partida_->Categoria->Nome);
    PowerupButtonController->Init(Bind(this, &SecretWordRoundScene::OnPowerUpClick), AudioManager,
                                  Partida_->PowerUpLetterReveal->Custo->Valor());

    RoundTriggerTutorial_->Init(this);
    RoundPowerUpTriggerTutorial_->Init(this);
    SecretWordReportTutorial_->Init(this, ReportButton);
    Analytics()->gameplay_open(Partida_);
}

// This is a plain function that returns the base's task, not a coroutine, so the intro and the
// music start as soon as it is called.
Task<> SecretWordRoundScene::WillAppear() {
    SecretWordRoundSceneView_->Intro();
    AudioManager->PlayMusic(Engine::Musics::SecretWordGameplay);
    return GuessRoundScene::WillAppear();
}

Task<> SecretWordRoundScene::DidAppear() {
    co_await GuessRoundScene::DidAppear();
    // The second tutorial is tried only if the first declines, so the two can't open together.
    // Play starts here only when neither shows; otherwise closing the tutorial's first step calls
    // StartGameplay. The banner starts in both cases.
    if (!RoundTriggerTutorial_->Show() && !RoundPowerUpTriggerTutorial_->Show()) StartGameplay();
    StartBanner();
}

// Both counters go up whatever the verdict turns out to be, so they also include invalid and
// repeated words.
void SecretWordRoundScene::OnSubmit() {
    SecretWordService_->IncreaseSubmitCounter();
    SecretWordRoundSceneView_->HideTooltip();
    Partida_->IncreaseSubmitCount();
}

// The order of the checks matters. A correct guess returns before ResumeInput, so the input isn't
// reopened on a match that is won. Invalid is tested before the duplicate check, so only a valid
// word's distance is compared. Duplicates are recognised by distance, not by spelling. On a failed
// reply the guess is passed on for resending, and IsSubmitting is not cleared here.
Task<> SecretWordRoundScene::ValidateGuess(std::string guess) {
    const auto loading = GetManager<LoadingManager>()->Show(ContainerLoadingController);
    const auto response = co_await SecretWordService_->ValidateGuess(guess, Partida_);
    // The scene may have been destroyed during the wait, so this check comes before any member is
    // used. The loading indicator is then hidden before the next check, or it would stay up for a
    // player who gave up.
    if (IsDestroyed()) co_return;
    loading.Hide();
    if (GameplayEnded) co_return;  // The player gave up while we waited.
    if (!response.Ok) co_return co_await OfferToResend(response, guess);

    IsSubmitting = false;
    const Ref<Domain::Guess> rated = response.Data;
    if (rated->Status == GuessStatus::Correct) co_return OnCorrectAnswer(rated);
    ResumeInput();
    if (rated->Status == GuessStatus::Invalid) co_return OnInvalidAnswer();
    if (GuessesHolder->CheckDuplicate(rated->Distance)) co_return OnRepeatedAnswer();
    OnValidAnswer(rated);
}

// The new row is kept because the guided tour points at it. While the tour is running the row goes
// there and the tooltip is left out, so the two don't compete for the player's attention.
void SecretWordRoundScene::OnValidAnswer(const Ref<Domain::Guess>& guess) {
    AudioManager->PlaySound(SoundEffects::RespostaEnviadaSecretWord);
    const auto row = GuessesHolder->InsertNewGuess(guess, Bind(this, &SecretWordRoundScene::UpdateGuessAmountView));
    LettersFeedbackController_->UpdateGuessFeedback(guess);
    SecretWordRoundSceneView_->ValidAnswerFeedback();
    Partida_->UpdateGuesses(guess, guess->Status);
    AudioManager->PlaySound(SoundEffects::MarathonRespostaCerta);
    if (RoundTriggerTutorial_->Ongoing()) return RoundTriggerTutorial_->OnValidGuess(row);
    TryShowPowerUpTooltip();
}

// A repeated answer, like an invalid one, gets no row and never reaches Partida_->UpdateGuesses,
// so it leaves the list of guesses as it was.
void SecretWordRoundScene::OnRepeatedAnswer() {
    SecretWordRoundSceneView_->DuplicateAnswerFeedback();
    AudioManager->PlaySound(SoundEffects::MarathonRespostaErrada);
    TryShowPowerUpTooltip();
}

void SecretWordRoundScene::OnInvalidAnswer() {
    SecretWordRoundSceneView_->WrongAnswerFeedback();
    AudioManager->PlaySound(SoundEffects::MarathonRespostaErrada);
    TryShowPowerUpTooltip();
}

// Win comes before EncerrarGameplay, which picks its sound by PlayerWon. Play stops at once, but
// FinalizarPartida waits in the callback until the holder has shown the correct answer.
void SecretWordRoundScene::OnCorrectAnswer(const Ref<Domain::Guess>& guess) {
    PowerupButtonController->SetInteractable(false);
    Partida_->Win();
    Partida_->UpdateGuesses(guess, GuessStatus::Correct);
    LettersFeedbackController_->UpdateGuessFeedback(guess);
    EncerrarGameplay();
    GuessesHolder->ShowCorrectAnswer(guess, Bind(this, [this] {
                                         UpdateGuessAmountView();
                                         FinalizarPartida();
                                     }));
    AudioManager->Duda();
    SecretWordRoundSceneView_->Win();
}

// The first text takes the new total at once, while the second keeps the old one until the view
// runs the callback. When the total has gone from 4 to 5, they read 5 and 4, and then 5 and 5.
void SecretWordRoundScene::UpdateGuessAmountView() {
    PrevAmountTextController_->SetNumber(Partida_->TotalGuesses);
    SecretWordRoundSceneView_->UpdateAmount(
        Bind(this, [this] { NextAmountTextController_->SetNumber(Partida_->TotalGuesses); }));
}

// Shows the tooltip at most once per scene, and not during the guided tour. The service is asked
// last, only when the scene itself has no objection.
void SecretWordRoundScene::TryShowPowerUpTooltip() {
    if (RoundTriggerTutorial_->Ongoing() || PowerUpTooltipShown_ || !SecretWordService_->CanShowPowerUpTooltip())
        return;
    SecretWordRoundSceneView_->ShowTooltip();
    PowerupButtonController->TooltipAttention();
    PowerUpTooltipShown_ = true;
}

void SecretWordRoundScene::OnPowerUpClick() {
    SecretWordRoundSceneView_->HideTooltip();
    if (!TakesMoves()) return;
    const Ref<Domain::Custo> cost = Partida_->PowerUpLetterReveal->Custo;
    // A free use gives the cost its price back, so what was charged is noted first.
    const auto charged = New<Domain::Custo>(*cost);
    const Ref<Domain::Despesa> despesa = FazerDespesa(cost);
    // Without a spending nothing has been paid, so the button shakes and the method leaves before
    // any letter is revealed or anything is recorded.
    if (!despesa) return PowerupButtonController->Shake();

    Partida_->UsarPowerUpRevealLetters();
    Partida_->AddDespesa(despesa);
    Analytics()->powerup_dica_palavra_secreta(Partida_, charged, AnalyticsIdentifier());
    RevealLetters();
    // The button is refreshed after the reveal, because only then is it known whether letters
    // remain and what the next use costs.
    UpdatePowerUpButton();
    FocusOnInput();
}

// Reveals the word's beginning up to a count given by the power-up, and puts it both in the
// guesses holder and in the input, where it replaces the typed text and lets the player type on
// from it.
void SecretWordRoundScene::RevealLetters() {
    const std::string word = Partida_->SecretWord->Texto();
    Domain::PowerUpLetterReveal& reveal = *Partida_->PowerUpLetterReveal;
    const int shared = GuessesHolder->GetBestAnswersSimilarity(word);
    int count = 0;
    // A space is no help to the player, so a reveal that ends on one is extended within the same
    // use. For "ice cream", a count of 4 ends on the space at index 3 and the loop asks again; a
    // count of 5 then gives "ice c". The loop also stops when no letters remain. While some do,
    // the count must be at least 1, because count - 1 is used as an index.
    do {
        count = reveal.GetLettersToReveal(shared, Strings::Length(word));
    } while (reveal.TemLetrasParaRevelar && Chars::IsWhiteSpace(Strings::CharAt(word, count - 1)));

    const std::string beginning = Strings::Substring(word, 0, count);
    GuessesHolder->RevealText(beginning);
    NativeKeyboardInput->SetText(Strings::ToTitleCase(beginning, CultureInfo));
    LettersFeedbackController_->ShowCorrectLetter(Partida_->SecretWord);
}

// The button works only while letters remain and play goes on. The price is left alone once there
// is nothing more to buy. The tutorial also calls this to give back the button it had switched
// off.
void SecretWordRoundScene::UpdatePowerUpButton() {
    const Domain::PowerUpLetterReveal& reveal = *Partida_->PowerUpLetterReveal;
    PowerupButtonController->SetInteractable(reveal.TemLetrasParaRevelar && !GameplayEnded);
    if (reveal.TemLetrasParaRevelar) PowerupButtonController->SetCost(reveal.Custo->Valor());
}

// The cost that is charged and the price on the button are separate, so both have to change, or
// the player would see a price that isn't taken.
void SecretWordRoundScene::RemovePowerUpCost() {
    Partida_->PowerUpLetterReveal->Custo->MakeFree();
    PowerupButtonController->SetCostToZero();
}

std::vector<Ref<Domain::Despesa>> SecretWordRoundScene::UnsentSpendings() const {
    return Partida_->Despesas;
}

// UnsentSpendings hands out the match's whole list, so it has to be emptied once sent, or the same
// spendings would be sent again.
void SecretWordRoundScene::OnSpendingsSent() {
    Partida_->LimparDespesas();
}

// With no winning row to wait for, the two closing steps follow each other directly. PlayerWon
// hasn't been set by a win, so the defeat sound is chosen.
void SecretWordRoundScene::OnQuit() {
    EncerrarGameplay();
    FinalizarPartida();
}

void SecretWordRoundScene::EncerrarGameplay() {
    AudioManager->PlaySound(Partida_->PlayerWon ? SoundEffects::TelaResultadosSecretWord
                                                : SoundEffects::DerrotaConsensus);
    EndPlay();
}

void SecretWordRoundScene::FinalizarPartida() {
    OfferToContinue();
    if (RoundTriggerTutorial_->Ongoing()) RoundTriggerTutorial_->FinishGuideplay();
    SceneData()->SecretWordRodadaSetup->LimpaCategoriasSalvas();
    if (Partida_->PlayerWon) {
        SecretWordRoundSceneView_->EndGameWin();
    } else {
        // The word is revealed here only to a player who didn't find it, in capitals formed by the
        // match's culture.
        GuessesHolder->ShowIncorrectAnswer(Strings::ToUpper(Partida_->SecretWord->Texto(), CultureInfo));
        SecretWordRoundSceneView_->EndGameLost();
    }
    SecretWordReportTutorial_->Show();
}

void SecretWordRoundScene::OnReportWordClicked() {
    using enum Domain::PalavraReportadaType;
    PushOverlay(
        New<ReportePalavraSceneData>(ReportePalavraSceneData::Options{Invalido, Ofensivo}, Partida_,
                                     Partida_->Categoria, Partida_->SecretWord, Domain::GameMode::SecretWord, ""),
        /*withVisibleOverlay=*/true);
}

// Nothing is closed until the service confirms the end of the match: on failure the player is
// offered another try and the round stays open. As in ValidateGuess, the scene's survival is
// checked after the wait, before its members are used.
Task<> SecretWordRoundScene::ProceedToMatchResultScene() {
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await SecretWordService_->TerminarPartida(Partida_);
    loading->Hide();
    if (IsDestroyed()) co_return;
    if (!response.Ok) co_return co_await OfferToEndAgain(response);

    Analytics()->gameplay_complete(Partida_, response.Data);
    OnMatchClosed();
    // The result is captured by value, since the local response is gone by the time the outro
    // finishes. The scene is replaced rather than covered, so the finished round isn't left
    // underneath the result.
    SecretWordRoundSceneView_->Outro(Bind(this, [this, resultado = response.Data] {
        AudioManager->PlaySound(SoundEffects::EstatisticasSecretWord);
        Replace(New<SecretWordRoundResultSceneData>(Partida_, resultado));
    }));
}

}  // namespace Velkor::Quillo::Controller
