/*
 * Plays out the result of a round and then leads the player on. DidLoad fills the controls and
 * answer rows with interaction off; WillAppear runs scoreboard, verdicts, rare answers and outcome
 * one after another; DidAppear hands over to a tutorial or straight to the prize. Interaction
 * comes back through ShowReward or OnLevelUpAnimationEnded, or when an overlay closes. Continue
 * picks the next screen from the kind of match, whether it is finished and whether the player has
 * a life. The rows in ResponseItensList_ serve the animations, the tutorials and the answer reveal
 * alike.
 */
#include "quillo/controller/partida/round_result/round_result_scene.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/round_result/response_item.h"
#include "quillo/controller/partida/round_result/result_controller.h"
#include "quillo/controller/partida/round_result/reveal_answers_controller.h"
#include "quillo/controller/partida/round_result/round_result_tutorials.h"
#include "quillo/controller/partida/suggestion_cards_holder_controller.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/rate_app/i_rate_app_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/round_result/round_result_view.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::SoundEffects;

FIELD_TABLE(RoundResultScene, (MatchResultScene), AnswerHolder_, ResponseItemTemplate_, ContinueButton_, InfoButton_,
            ResultController_, RoundResultView_, RevealAnswersController_, ProfileInfoModalController_,
            OnboardingTutorialController_, TriggerTutorialController_);

namespace {

constexpr float PrizeHeaderLingerSeconds = 3;
/// What building the next screen may take of a frame here, where the player reads and little moves.
constexpr std::chrono::milliseconds SliceOfRestingFrame(8);

// The options run against the verdict: a Certo or Raro answer can be disputed as Invalido, a half
// or wrong one as Valido, and both kinds as Ofensivo. Other verdicts give empty options.
ReportePalavraSceneData::Options ReportOptionsFor(Domain::Resultado verdict) {
    using enum Domain::PalavraReportadaType;
    switch (verdict) {
        case Domain::Resultado::Certo:
        case Domain::Resultado::Raro:
            return {Invalido, Ofensivo};
        case Domain::Resultado::MeioCerto:
        case Domain::Resultado::Errado:
            return {Valido, Ofensivo};
        default:
            return {};
    }
}

SoundEffects SoundOf(const Domain::RodadaResultado& resultado) {
    if (resultado.JogadorGanhou()) return SoundEffects::QuilloFinalDePartidaVitoria;
    return resultado.Empatou() ? SoundEffects::QuilloFinalDePartidaEmpate : SoundEffects::QuilloFinalDePartidaDerrota;
}

}  // namespace

// The order matters: TrackRound and ShowsRewardInHeader read FromProfile_, SetupMatch takes in the
// match that the later steps use as Partida, and the rows must exist before the trigger tutorials
// get them.
Task<> RoundResultScene::DidLoad() {
    FromProfile_ = TryGetSceneDataResult<ProfileSceneDataResult>() != nullptr;
    co_await MatchResultScene::DidLoad();
    HeaderController()->Hide();
    SetupMatch(SceneData()->Partida, GetService<ITutorialService>()->OnboardingTutorial()->Ongoing);
    TrackRound();
    InitControls();
    CreateAnswerRows();
    OnboardingTutorialController_->Init(*this, Bind(this, &RoundResultScene::ShowReward));
    // The list goes in by value, so rows added after this call would not reach the tutorials.
    TriggerTutorialController_->Init(this, Partida->RodadaResultado, ResponseItensList_,
                                     Bind(this, &RoundResultScene::ShowReward));
    // These are the conditions under which OnContinueClick can get as far as the suggestion cards:
    // no ladder, no finished match, no XP road.
    if (!PartidaLadder() && !Partida->Finalizada && !XpRoadEnabled()) InitSuggestionCards();
    if (ShowsRewardInHeader()) RoundResultView_->LeaveRoomForHeader();
    SetSceneInteraction(false);
}

void RoundResultScene::TrackRound() {
    // A match that is only looked at, or a screen loaded again after the profile, must not count
    // as another round played.
    if (!SceneData()->Visualizando && !FromProfile_) {
        GetService<IQuilloAnalyticsService>()->gameplay_complete(Partida);
        GetService<IConfigService>()->Config()->NoAdsConfig->IncrementarPartidasJogadas();
    }
    if (const auto ladderMatch = PartidaLadder()) TrackLadderRound(ladderMatch);
    GetService<IRateAppService>()->AdicionaRodada(Partida);
}

void RoundResultScene::TrackLadderRound(const Ref<Domain::PartidaLadder>& partida) const {
    const auto analytics = GetService<IQuilloAnalyticsService>();
    analytics->arcade_round_completed(partida);
    const auto rodada = partida->Ladder->RodadaAtual;
    // The two completion events need a win and a current round; arcade_round_completed has gone
    // out by now, win or lose.
    if (!partida->RodadaResultado->JogadorGanhou() || !rodada) return;
    if (rodada->Tipo == Domain::RodadaType::RodadaFinalChallenger)
        analytics->arcade_character_completed(partida, partida->PremiacaoRecebida);
    if (rodada->Tipo == Domain::RodadaType::RodadaFinalLadder)
        analytics->arcade_completed(partida, partida->PremiacaoRecebida);
}

void RoundResultScene::InitControls() {
    const auto audio = GetManager<Engine::IAudioManager>();
    const auto images = GetService<IImageFetcherService>();
    RevealAnswersController_->Init(this, Partida->RodadaResultado, Bind(this, &RoundResultScene::RevelarRespostas));
    ResultController_->Init(Partida, audio, images, Bind(this, &RoundResultScene::OpenProfileModal), OnboardingOngoing);
    ProfileInfoModalController_->Init(Opponent(), Bind(this, [this] { OpenProfileScene(Opponent()); }),
                                      Bind(this, &RoundResultScene::OpenReportScene), audio, images, OnboardingOngoing);
    InfoButton_->Init(Bind(this, &RoundResultScene::OpenInfoModal), audio);
    ContinueButton_->Init(Bind(this, &RoundResultScene::OnContinueClick), audio);
}

void RoundResultScene::CreateAnswerRows() {
    int index = 0;
    for (const auto& categoria : Partida->RodadaResultado->Respostas) {
        // Analytics get only the categories that the player answered; an empty answer still has
        // its row below.
        if (categoria->RespostaPlayer->PossuiResposta()) {
            GetService<IQuilloAnalyticsService>()->category_answer_result(Partida, categoria,
                                                                          categoria->RespostaPlayer);
        }
        const auto row = Instantiate(ResponseItemTemplate_, AnswerHolder_);
        row->Init(categoria, PlayerCollectibles(), OpponentCollectibles(),
                  Bind(this, &RoundResultScene::OnReportWordClicked), index++, GetManager<Engine::IAudioManager>());
        ResponseItensList_.push_back(row);
    }
}

// One switch for the reveal and continue buttons, the rows and, by way of CanContinue_, the back
// button. Passing true may still leave the reveal button off, as SetupButton also asks for an open
// offer.
void RoundResultScene::SetSceneInteraction(bool isInteractable) {
    RevealAnswersController_->SetupButton(isInteractable);
    ContinueButton_->SetInteractable(isInteractable);
    CanContinue_ = isInteractable;
    for (const auto& row : ResponseItensList_) row->Interactable = isInteractable;
}

// The scoreboard and the rows start before the base transition is awaited, so they don't wait for
// it. From then on each stage waits for the one before, so that no points are added before the
// scoreboard has reported itself shown.
Task<> RoundResultScene::WillAppear() {
    const TaskCompletionSource<> scoreboardShown;
    ResultController_->Show(scoreboardShown.Completer());
    for (const auto& row : ResponseItensList_) row->Show();
    co_await MatchResultScene::WillAppear();
    co_await scoreboardShown.GetTask();
    co_await ShowVerdicts();
    co_await ShowRareAnswers();
    co_await ShowEndResult();
}

// Each row gets its own completion source, which AddToPlayerScore is given to complete, and the
// returned task ends when all of them have: five rows make five tasks. The opponent's points are
// started but not waited for.
Task<> RoundResultScene::ShowVerdicts() {
    std::vector<Task<>> playerFlights;
    for (const auto& row : ResponseItensList_) {
        const TaskCompletionSource<> landed;
        playerFlights.push_back(landed.GetTask());
        row->ShowPlayerAnswer(Bind(this, [this, landed](const AnyObject& badge, float points) {
            ResultController_->AddToPlayerScore(badge, points, landed.Completer());
        }));
        row->ShowOpponentAnswer(Bind(ResultController_, &ResultController::AddToOpponentScore));
    }
    return WhenAll(std::move(playerFlights));
}

Task<> RoundResultScene::ShowRareAnswers() {
    int playerRares = 0;
    int opponentRares = 0;
    for (const auto& row : ResponseItensList_) {
        // The total so far goes in before the row's own count is added, so each row learns how
        // many came before it: if three rows return 1, 0 and 2, they are passed 0, 1 and 1, and
        // the total ends at 3.
        playerRares += row->ShowPlayerRaros(playerRares);
        opponentRares += row->ShowOpponentRaros(opponentRares);
    }
    const TaskCompletionSource<> counted;
    ResultController_->ShowPlayerRare(Partida->RodadaResultado->RarasPlayer(), counted.Completer());
    ResultController_->ShowOpponentRare(Partida->RodadaResultado->RarasOponente());
    return counted.GetTask();
}

Task<> RoundResultScene::ShowEndResult() {
    // The sound is kept for a finished result; the buttons and the win or lose display come either
    // way.
    if (Partida->RodadaResultado->Finalizada())
        GetManager<Engine::IAudioManager>()->PlaySound(SoundOf(*Partida->RodadaResultado));
    RoundResultView_->ShowButtons();
    co_await ResultController_->ShowWinLose(Partida);
}

Task<> RoundResultScene::DidAppear() {
    co_await MatchResultScene::DidAppear();
    // At most one tutorial starts, the onboarding first. Both were given ShowReward as their
    // finish action, so the reward step follows with or without a tutorial.
    if (!OnboardingTutorialController_->Show() && !TriggerTutorialController_->Show()) ShowReward();
    // A countdown before this screen has built the score already, but a match looked back at had none.
    if (LeadsToGameScore()) Assets::PrepareScene(GameScoreSceneData::NameOfScene(), SliceOfRestingFrame);
}

// DidLoad asks this to make room for the header and ShowReward to fill it. After a return from the
// profile the prize is not shown a second time.
bool RoundResultScene::ShowsRewardInHeader() const {
    return PremiacaoRecebida && Partida->ShouldShowReward() && !XpRoadEnabled() && !FromProfile_;
}

// With no prize to show, the player gets control at once; otherwise interaction waits for
// OnLevelUpAnimationEnded.
void RoundResultScene::ShowReward() {
    if (!ShowsRewardInHeader()) return SetSceneInteraction(true);
    HeaderController()
        ->Setup<HeaderSetupWithCoinsAndXp>()
        .WithPremiacao(PremiacaoRecebida, Bind(this, &RoundResultScene::OnLevelUpAnimationEnded))
        .Show(1, /*dropDown=*/true);
}

void RoundResultScene::OnLevelUpAnimationEnded() {
    // With a new level the level-up scene takes over, and interaction is not turned on here.
    if (PrizeRaisedLevel()) return OpenLevelUpScene(Partida->GameMode());
    HeaderController()->Hide(PrizeHeaderLingerSeconds);
    SetSceneInteraction(true);
}

Task<> RoundResultScene::OnOverlayExit() {
    co_await NavigableScene::OnOverlayExit();
    HeaderController()->Hide();
    // A suspended tutorial goes on before the player gets control; when no step is left it runs
    // ShowReward, which leads to that.
    if (TriggerTutorialController_->IsSuspended()) co_return TriggerTutorialController_->Resume();
    SetSceneInteraction(true);
    ResumeAfterAppRateModal();
}

Task<> RoundResultScene::WillDisappear() {
    RevealAnswersController_->CheckSkippAd();
    return MatchResultScene::WillDisappear();
}

// Back closes what is open first, the suggestion cards before the profile modal. With neither open
// it acts as continue, but not while CanContinue_ is false.
void RoundResultScene::OnBackClick() {
    if (SuggestionCardsHolderController->IsOpen()) return SuggestionCardsHolderController->Close();
    if (ProfileInfoModalController_->IsOpen()) return ProfileInfoModalController_->Close();
    if (CanContinue_) OnContinueClick();
}

// A ladder match never reaches the suggestion cards: it goes to the game score with an XP road and
// otherwise leaves. Any other match goes to the score under the LeadsToGameScore rule; failing
// that, it shows the cards if the player has a life, and else leaves.
void RoundResultScene::OnContinueClick() {
    OnboardingTutorialController_->FinalizeGameplay();
    if (PartidaLadder()) {
        if (Partida->RodadaResultado->JogadorGanhou()) GetService<ILadderService>()->SetShouldUpdateAfterMatch(true);
        return LeadsToGameScore() ? OpenGameScore() : LeaveMatch();
    }
    if (Partida->Finalizada && !SceneData()->Visualizando)
        GetService<IQuilloAnalyticsService>()->match_completed(Partida);
    if (LeadsToGameScore()) return OpenGameScore();
    if (PlayerHasLife()) return SuggestionCardsHolderController->Show();
    LeaveMatch();
}

// With an XP road every match leads there; without one, only a finished match outside the ladder
// does.
bool RoundResultScene::LeadsToGameScore() const {
    return XpRoadEnabled() || (!PartidaLadder() && Partida->Finalizada);
}

void RoundResultScene::OpenGameScore() {
    Replace(New<GameScoreSceneData>(Partida, SceneData()->Visualizando, OnboardingOngoing));
}

void RoundResultScene::OnReportWordClicked(const Ref<Domain::Categoria>& categoria,
                                           const Ref<Domain::Resposta>& resposta) {
    // An empty answer has nothing to report, so the tap is dropped before interaction is turned
    // off. After a real report, OnOverlayExit turns it on again.
    if (!resposta->PossuiResposta()) return;
    SetSceneInteraction(false);
    PushOverlay(New<ReportePalavraSceneData>(ReportOptionsFor(resposta->Resultado), Partida, categoria, resposta,
                                             Partida->GameMode(), Partida->RodadaResultado->Letra),
                /*withVisibleOverlay=*/true);
}

void RoundResultScene::OpenProfileModal() {
    ProfileInfoModalController_->Show();
}

void RoundResultScene::OpenReportScene() {
    PushOverlay(New<ReportFriendSceneData>(Opponent(), Partida), /*withVisibleOverlay=*/true);
}

void RoundResultScene::OpenInfoModal() {
    GetService<IQuilloAnalyticsService>()->info_button_clicked(Domain::InfoOnboardingModalType::FinalPartida);
    PushOverlay(New<RoundInfoModalSceneData>(), /*withVisibleOverlay=*/true);
}

Task<> RoundResultScene::RevelarRespostas() {
    auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IPartidaService>()->RevelaRespostas(Partida);
    loading.Release();
    // The scene may have gone while the request ran, so its members must not be touched before
    // this check.
    if (SceneDestroyed()) co_return;
    // The retry runs this whole method again without another ad, and the power-up is recorded only
    // once a request has succeeded.
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response, Bind(this, &RoundResultScene::RevelarRespostas));

    Partida->UsouPowerUp(Domain::PowerupType::RevelarResposta);
    GetService<IQuilloAnalyticsService>()->powerup_revealword(Partida, New<Domain::Custo>(Domain::CustoType::Ad, 0),
                                                              SceneId::RoundResult);
    for (const auto& row : ResponseItensList_) {
        // Answers are matched to rows by category id and not by position; a row without a match is
        // given an empty text.
        const auto hint = std::ranges::find_if(
            response.Data, [&](const auto& candidate) { return candidate->CategoriaId == row->CategoriaResposta->Id; });
        row->RevelaResposta(hint == response.Data.end() ? "" : (*hint)->TextoCompleto);
    }
}

}  // namespace Velkor::Quillo::Controller
