/*
 * Runs one consensus match on screen, from loading to the result scene. DidLoad takes the match
 * from the service and shares that one Partida_ with the board and the tutorial, so they all work
 * on the same state. A guess goes from ValidateGuess through the service to ApplyVerdict, which
 * picks the feedback; a right or a new wrong answer hands EndIfOver to the board as a callback. A
 * power-up is paid for first and refunded if it reveals nothing. A decided match and a player who
 * quits both end in EncerrarGameplay, and ProceedToMatchResultScene then closes the match with the
 * service.
 */
#include "quillo/controller/consensus/consensus_round_scene.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/consensus/consensus_round_controller.h"
#include "quillo/controller/consensus/consensus_tutorials.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/consensus/consensus_views.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;
using Tamsel::Engine::LoadingManager;
using EndAnimation = View::ConsensusSceneView::EndAnimation;

// Partida_ and ConsensusService_ are not in this table, because DidLoad sets them.
FIELD_TABLE(ConsensusRoundScene, (GuessRoundScene), ConsensusRoundController_, ConsensusSceneView_, TutorialController_,
            ConsensusReportTutorial_, GameplayToolTipController_);

namespace {

constexpr int HeaderSortingOrder = 1;
constexpr int FieldGap = 20;

// A win takes precedence over the score. Without one, 0 points give Defeat, and 1 point is already
// enough for KindaGood.
EndAnimation GetEndGameAnimation(const Domain::ConsensusPartida& partida) {
    if (partida.PlayerWon()) return EndAnimation::SuperVictory;
    return partida.Pontuacao() < 1 ? EndAnimation::Defeat : EndAnimation::KindaGood;
}

}  // namespace

Task<> ConsensusRoundScene::DidLoad() {
    co_await GuessRoundScene::DidLoad();
    ConsensusService_ = GetService<Service::IConsensusService>();
    // This must come before the calls below, which all read Partida_ or pass it on.
    Partida_ = ConsensusService_->Partida();
    SetUpRound({
        .HeaderSortingOrder = HeaderSortingOrder,
        .MatchLanguageCode = Partida_->Language->Code,
        .FieldGap = FieldGap,
        .BannerService =
            GetService<Service::IQuilloAdService>()->GetPlacementService<Service::IConsensusBannerService>(),
    });
    ConsensusRoundController_->Init(
        Partida_, GetService<Service::IConfigService>()->Config()->GlobalConfig->PowerUpConfig, AudioManager,
        GetService<Service::ITextService>(), Bind(this, &ConsensusRoundScene::OnPowerUpClick));
    TutorialController_->Init(this, Partida_, ConsensusRoundController_);
    ConsensusReportTutorial_->Init(this, ReportButton);
    GameplayToolTipController_->Init();
    // Each submit clears the tooltip of the previous guess, so that an old "already attempted"
    // message does not stand beside a new verdict.
    OnSubmitEventInvoked.Add(Bind(GameplayToolTipController_, &GameplayToolTipController::HideTooltip));
    Analytics()->gameplay_open(Partida_);
}

Task<> ConsensusRoundScene::WillAppear() {
    ConsensusSceneView_->Intro();
    AudioManager->PlayMusic(Engine::Musics::ConsensusGameplay);
    return GuessRoundScene::WillAppear();
}

Task<> ConsensusRoundScene::DidAppear() {
    // When the guide has something to show, gameplay is not started here.
    if (!TutorialController_->Show()) StartGameplay();
    StartBanner();
    return GuessRoundScene::DidAppear();
}

void ConsensusRoundScene::OnBackClick() {
    // Back is ignored while a guide step is on screen, so the player cannot leave from under it.
    if (!TutorialController_->ShowingAnyGuideplay()) GuessRoundScene::OnBackClick();
}

// Between a deciding verdict and EndIfOver the match is over while GameplayEnded may still be
// false. The second condition covers that gap, in which OnPowerUpClick would otherwise still
// spend.
bool ConsensusRoundScene::TakesMoves() const {
    return GuessRoundScene::TakesMoves() && !Partida_->PartidaFinalizada();
}

// The guess is taken by value because the coroutine uses it after the wait, when a caller's string
// might no longer exist.
Task<> ConsensusRoundScene::ValidateGuess(std::string guess) {
    const auto loading = GetManager<LoadingManager>()->Show(ContainerLoadingController);
    const auto response = co_await ConsensusService_->ValidateAnswer(guess, Partida_);
    // The scene may have been torn down during the wait, so this check comes before its members
    // are used again.
    if (IsDestroyed()) co_return;
    loading.Hide();
    if (GameplayEnded) co_return;  // The player gave up while we waited.
    // A failed request leaves the match untouched: no energy is lost and the guess is not
    // recorded, so the same guess can be sent again.
    if (!response.Ok) co_return co_await OfferToResend(response, guess);

    IsSubmitting = false;
    ResumeInput();
    ApplyVerdict(guess);
    ConsensusRoundController_->OnAnswerReveal();
    // A match that this guess has decided gets no further guide step, since its end is already on
    // the way. Otherwise the guess counts for the guide whatever the verdict, repeats included.
    if (Partida_->PartidaFinalizada() || !TutorialController_->Ongoing()) co_return;
    TutorialController_->IncreaseSubmitCount();
    TutorialController_->Show();
}

void ConsensusRoundScene::ApplyVerdict(const std::string& guess) {
    // The verdict is read from Partida_, which ValidateAnswer was given, and anything but Errado
    // counts as correct. The order matters below: OnInvalidAnswer records the guess, so the search
    // for a repeat has to come first or each wrong guess would look like one.
    if (Partida_->RespostaAtual->Resultado != Domain::Resultado::Errado) return OnCorrectAnswer();
    if (Lists::Contains(Partida_->RespostasEnviadas, guess)) return OnRepeatedAnswer(guess);
    OnInvalidAnswer(guess);
}

void ConsensusRoundScene::OnCorrectAnswer() {
    AudioManager->PlaySound(SoundEffects::AcertoConsensus);
    ConsensusRoundController_->RevelarResposta(Bind(this, &ConsensusRoundScene::EndIfOver));
}

// A repeat costs no energy and is not recorded again. Nothing in the match has changed, so
// EndIfOver is not needed here.
void ConsensusRoundScene::OnRepeatedAnswer(const std::string& guess) {
    WrongAnswerFeedback();
    GameplayToolTipController_->ShowWithCustomTextKey(
        ConsensusSceneView_->FeedbackKinemator, Service::TextKey::consensus_already_attempted_guess_tooltip, {guess});
}

// The match is updated before the board is told, so that EndIfOver already sees the drained energy
// when the callback runs. If the same wrong guess comes again, ApplyVerdict finds it in
// RespostasEnviadas and treats it as a repeat.
void ConsensusRoundScene::OnInvalidAnswer(const std::string& guess) {
    Partida_->RespostasEnviadas.push_back(guess);
    Partida_->ConsumirEnergia();
    WrongAnswerFeedback();
    ConsensusRoundController_->ErrouResposta(Bind(this, &ConsensusRoundScene::EndIfOver));
}

void ConsensusRoundScene::WrongAnswerFeedback() {
    AudioManager->PlaySound(SoundEffects::MarathonRespostaErrada);
    ConsensusSceneView_->WrongAnswerFeedback();
}

// Pays first and reveals second. The spending joins the match only after a successful reveal, so
// UnsentSpendings never reports one that was undone here.
void ConsensusRoundScene::OnPowerUpClick(const Ref<Domain::PowerUp>& powerUp) {
    if (!TakesMoves()) return;
    GameplayToolTipController_->HideTooltip();
    AudioManager->PlaySound(SoundEffects::PowerUpConsensus);
    const auto button = ConsensusRoundController_->ButtonOf(powerUp->Tipo);
    const Ref<Domain::Custo> cost = GetPowerUpCusto(*powerUp);
    const Ref<Domain::Despesa> despesa = FazerDespesa(cost);
    // Without a spending nothing has changed yet, so there is nothing to undo.
    if (!despesa) return;

    if (Reveal(*powerUp, cost)) {
        Partida_->UsarPowerUp(powerUp);
        Partida_->AdicionarDespesa(despesa);
        // Only a free use has a flag to clear. For a hint that the guide gave away, the cost is
        // Free with 0, and after the use the button shows powerUp.Custo again.
        if (TutorialController_->RevealLettersCostFree() || TutorialController_->RevealSizeCostFree()) {
            ResetPowerUpState(*powerUp);
        } else {
            button->SetCost(powerUp->Custo->Valor());
        }
    } else {
        // Nothing was revealed, so the spending is taken back and the header redrawn to show the
        // restored balance.
        despesa->Desfazer();
        HeaderController()->UpdateCurrencies(/*firstTimeSetup=*/false);
    }
    FocusOnInput();
}

void ConsensusRoundScene::ResetPowerUpState(const Domain::PowerUp& powerUp) {
    ConsensusRoundController_->ButtonOf(powerUp.Tipo)->SetCost(powerUp.Custo->Valor());
    TutorialController_->EndFreeUse(powerUp.Tipo);
}

// Asks the guide at each click, so the free cost applies until EndFreeUse clears the flag. A type
// that the guide does not know throws here, before anything is spent.
Ref<Domain::Custo> ConsensusRoundScene::GetPowerUpCusto(const Domain::PowerUp& powerUp) const {
    return TutorialController_->IsCostFree(powerUp.Tipo) ? New<Domain::Custo>(Domain::CustoType::Free, 0)
                                                         : powerUp.Custo;
}

// The type is a hint or a size by now, because GetPowerUpCusto has already thrown for others. The
// analytics event is sent before the outcome is known.
bool ConsensusRoundScene::Reveal(const Domain::PowerUp& powerUp, const Ref<Domain::Custo>& cost) {
    if (powerUp.Tipo == Domain::PowerupType::PowerupConsensusHint) {
        Analytics()->powerup_dica_consensus(Partida_, cost, AnalyticsIdentifier());
        return ConsensusRoundController_->RevealLetter();
    }
    Analytics()->powerup_tamanho_resposta(Partida_, cost, AnalyticsIdentifier());
    return ConsensusRoundController_->RevealSize();
}

std::vector<Ref<Domain::Despesa>> ConsensusRoundScene::UnsentSpendings() const {
    return Partida_->Despesas;
}

void ConsensusRoundScene::OnSpendingsSent() {
    Partida_->LimparDespesas();
}

// Runs as a callback of the board, by which time the player may have quit. The GameplayEnded check
// keeps the match from being ended a second time.
void ConsensusRoundScene::EndIfOver() {
    if (!GameplayEnded && Partida_->PartidaFinalizada()) EncerrarGameplay();
}

// Reached from EndIfOver and from OnQuit, so the match need not be won or lost by its own rules.
// Both power-up buttons are switched off first, and the victory sound plays only if PlayerWon.
void ConsensusRoundScene::EncerrarGameplay() {
    ConsensusRoundController_->RevealLetterPowerupButton->SetInteractable(false);
    ConsensusRoundController_->RevealSizePowerupButton->SetInteractable(false);
    AudioManager->PlaySound(Partida_->PlayerWon() ? SoundEffects::VitoriaConsensus : SoundEffects::DerrotaConsensus);
    GameplayToolTipController_->HideTooltip();
    EndPlay();
    if (TutorialController_->Ongoing()) TutorialController_->FinishGuideplay();
    OfferToContinue();
    LayoutFinalDePartida();
    ConsensusReportTutorial_->Show();
}

void ConsensusRoundScene::LayoutFinalDePartida() {
    ConsensusRoundController_->TerminarPartida();
    ConsensusSceneView_->EndGameSetup(GetEndGameAnimation(*Partida_));
}

void ConsensusRoundScene::OnReportWordClicked() {
    using enum Domain::PalavraReportadaType;
    // Copies all the words of the match, so the overlay has its own list to choose from.
    const ReportePalavraSceneData::Answers words(Partida_->Palavras.begin(), Partida_->Palavras.end());
    PushOverlay(New<ReportePalavraSceneData>(ReportePalavraSceneData::Options{Duplicado, Ofensivo, Invalido}, Partida_,
                                             Partida_->Rodada->Categoria, words, Domain::GameMode::Consensus),
                /*withVisibleOverlay=*/true);
}

// Leaves this scene only once the service has accepted the end of the match. If it fails, the
// player is offered another try, and neither the completion event nor the result scene follows.
Task<> ConsensusRoundScene::ProceedToMatchResultScene() {
    const auto loading = GetManager<LoadingManager>()->Show();
    const auto response = co_await ConsensusService_->TerminarPartida(Partida_);
    loading->Hide();
    if (IsDestroyed()) co_return;
    if (!response.Ok) co_return co_await OfferToEndAgain(response);

    Analytics()->gameplay_complete(response.Data);
    OnMatchClosed();
    Push(New<ConsensusRoundResultSceneData>(response.Data));
}

}  // namespace Velkor::Quillo::Controller
