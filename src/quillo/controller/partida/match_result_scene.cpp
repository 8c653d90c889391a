/*
 * Carries what the result screens of a finished round have in common: taking over the match,
 * dressing the scene for it, and the ways out of it. The suggestion cards receive these ways out
 * as callbacks, so the navigation stays in the scene. Opening a match and starting a random one
 * follow the same path: show loading, await the server, stop if the scene is gone, offer a retry
 * on failure, and otherwise replace the stack according to the state of the match returned. A
 * random match also has to be paid for with a life first.
 */
#include "quillo/controller/partida/match_result_scene.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/partida/suggestion_cards_holder_controller.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/rate_app/rate_app_scene_data.h"
#include "quillo/controller/shop/refused_spending.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/rate_app/i_rate_app_service.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::TipoPartidaAnalyticsIdentifier;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(MatchResultScene, (RoundResultBaseScene), SuggestionCardsHolderController, Backdrop_, SkinSetupController_);

void MatchResultScene::SetupMatch(const Ref<Domain::Partida>& partida, bool onboardingOngoing) {
    Partida = partida;
    OnboardingOngoing = onboardingOngoing;
    // The match must already have a round result, as it is read here unchecked; the prize inside
    // it may be null, which PrizeRaisedLevel allows for.
    PremiacaoRecebida = partida->RodadaResultado->PremiacaoRecebida;
    Backdrop_->ChangeTo(Engine::GameModeExtensions::ToViewState(partida->GameMode()));
    // Has to come after the assignments above: both arguments are read from Partida, and the
    // opponent's also depends on OnboardingOngoing.
    SkinSetupController_->Setup(PlayerCollectibles(), OpponentCollectibles());
}

void MatchResultScene::InitSuggestionCards() {
    SuggestionCardsHolderController->SetActive(true);
    SuggestionCardsHolderController->Init(
        this, {
                  .AbrirPartida = Bind(this, &MatchResultScene::AbrirPartida),
                  .IniciarPartidaAleatoria = Bind(this, &MatchResultScene::IniciarPartidaAleatoria),
                  .TryShowAppRateModal = Bind(this, &MatchResultScene::TryShowAppRateModal),
                  .FinalizaGameplay = Bind(this, &MatchResultScene::FinalizaGameplay),
              });
}

Ref<Domain::PartidaLadder> MatchResultScene::PartidaLadder() const {
    // Null for a match of another kind, and callers use that as their test for the ladder.
    return Partida.As<Domain::PartidaLadder>();
}

Ref<Domain::PlayerPublico> MatchResultScene::Opponent() const {
    return Partida->Oponente ? Partida->Oponente->PlayerPublico : nullptr;
}

Ref<Domain::PlayerCollectible> MatchResultScene::PlayerCollectibles() const {
    return Partida->Player->PlayerPublico->Collectibles;
}

Ref<Domain::PlayerCollectible> MatchResultScene::OpponentCollectibles() const {
    // During onboarding the opponent's collectibles are withheld even if there is an opponent, so
    // the skins are set up as if there were none.
    return Opponent() && !OnboardingOngoing ? Opponent()->Collectibles : nullptr;
}

bool MatchResultScene::PrizeRaisedLevel() const {
    return PremiacaoRecebida && PremiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel();
}

bool MatchResultScene::PlayerHasLife() const {
    return GetService<IAccountService>()->PlayerLocal()->Bank->TemVida();
}

// The callback is what the player was about to do, and it goes one of three ways: along with the
// interstitial if no prompt is due, directly after the native dialog, or into the overlay's data,
// to be picked up by ResumeAfterAppRateModal. If navigation is locked it is dropped and nothing
// happens.
Task<> MatchResultScene::TryShowAppRateModal(Action<> callback) {
    // Asking whether the prompt is due uses it up, so a request that the lock would drop must not ask.
    if (!CanNavigate()) co_return;
    const auto rateApp = GetService<IRateAppService>();
    if (!rateApp->CanShowRateAppModal()) {
        if (PartidaLadder()) co_return ShowInterstitial<ILadderInterstitialService>(callback, Partida->RodadaResultado);
        co_return ShowInterstitial<IGameplayInterstitialService>(callback, Partida->RodadaResultado);
    }
    if (rateApp->UseNativeAppModal()) {
        co_await rateApp->ShowDialog();
        co_return callback();
    }
    PushOverlay(New<RateAppSceneData>(callback), /*withVisibleOverlay=*/true);
}

void MatchResultScene::ResumeAfterAppRateModal() const {
    // Without a result from the rating overlay there is nothing to resume, so this does nothing
    // after other overlays.
    if (const auto result = TryGetOverlaySceneDataResult<RateAppSceneDataResult>()) result->RoundResultFinishCallback();
}

void MatchResultScene::FinalizaGameplay() {
    // A ladder match leads to a freshly built ladder scene with the information on this round.
    // Other matches unwind the stack and hand the game mode back as the result.
    if (const auto ladderMatch = PartidaLadder()) {
        ReplaceStack(
            New<LadderSceneData>(ladderMatch->Ladder, GetService<ILadderService>()->GetRoundInfo(ladderMatch)));
    } else {
        PopStack(New<RoundResultSceneDataResult>(Partida->GameMode()));
    }
}

void MatchResultScene::OpenProfileScene(const Ref<Domain::PlayerPublico>& player) {
    Push(New<ProfileSceneData>(player, TipoPartidaAnalyticsIdentifier::RematchCard,
                               Domain::TipoAmizadeAnalyticsIdentifier::FindViaMatchCompleted));
}

// Returns the completed spending, which the match request needs, or null if no life could be
// spent. By then the player has already been offered one, so a caller only has to stop.
Task<Ref<Domain::Despesa>> MatchResultScene::SpendLife() {
    const auto despesa = GetService<IPlayerService>()->GastarVida();
    if (!despesa->NaoRealizada()) co_return despesa;
    co_await OfferMissingLife(*this, despesa);
    co_return nullptr;
}

// The arguments are taken by value because the coroutine outlives the call that started it, and
// the retry below copies them again for the same reason.
Task<> MatchResultScene::AbrirPartida(Ref<Domain::PartidaResumo> partidaResumo,
                                      TipoPartidaAnalyticsIdentifier tipoPartida) {
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response =
        co_await GetService<IGameplayClassicService>()->AbrirPartida(partidaResumo, AnalyticsIdentifier(), tipoPartida);
    loading.Release();
    if (SceneDestroyed()) co_return;
    if (!response.Ok) {
        co_return co_await Engine::OfferRetry(
            *this, response, Bind(this, [=, this] { return AbrirPartida(partidaResumo, tipoPartida); }));
    }
    // A match still in its first round has no earlier result to show, so it goes to the versus
    // screen; a later one opens on its latest result, for viewing.
    if (response.Data->IsPrimeiraRodada()) {
        ReplaceStack(New<MatchMakingSceneData>(response.Data));
    } else {
        ReplaceStack(New<RoundResultSceneData>(response.Data, /*visualizando=*/true));
    }
}

Task<> MatchResultScene::IniciarPartidaAleatoria(Domain::GameMode gameMode) {
    // The life comes before the request, since the server call takes the spending as an argument.
    const auto despesa = co_await SpendLife();
    if (!despesa) co_return;
    const auto language = GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IGameplayClassicService>()->IniciarPartidaAleatoria(
        despesa, language, gameMode, AnalyticsIdentifier(), TipoPartidaAnalyticsIdentifier::SuggestionRandomMatch);
    loading.Release();
    if (SceneDestroyed()) co_return;
    if (!response.Ok) {
        // Only the game mode is carried over: a retry starts from the top, and so obtains a
        // spending of its own and reads the language again.
        co_return co_await Engine::OfferRetry(*this, response,
                                              Bind(this, [=, this] { return IniciarPartidaAleatoria(gameMode); }));
    }
    // If the round is the player's to create, its set-up comes first; otherwise the match can be
    // joined at once through the versus screen.
    if (response.Data->CriandoRodada()) {
        ReplaceStack(New<RoundSetupSceneData>(response.Data, AnalyticsIdentifier()));
    } else {
        JoinRandomMatch(New<MatchMakingSceneData>(response.Data));
    }
}

}  // namespace Velkor::Quillo::Controller
