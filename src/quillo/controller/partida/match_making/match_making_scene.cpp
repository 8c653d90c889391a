/*
 * Presents both sides of a match, asks the server to prepare the round and moves on to the
 * countdown or straight into the round. Loading fills the cards and skins from the match in the
 * scene data, appearing plays the entrance, and only then does the request go out. Its answer
 * replaces the match held here, and that newer match is what the next scene receives. The choice
 * of next scene rests on a flag taken while loading, not on the answer.
 */
#include "quillo/controller/partida/match_making/match_making_scene.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_display.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/view/round_intro/round_intro_views.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;

FIELD_TABLE(MatchMakingPlayerCardController, (Component), PlayerCardView_, PlayerProfileController_,
            StreakCardController_, TierNameCardController_);
FIELD_TABLE(MatchMakingScene, (NavigableScene), PlayerCardController_, OpponentCardController_, RandomOpponentCard_,
            MatchMakingView_, BottomLoadingController_, SkinSetupController_, GameModeSetupController_);

Handle<MatchMakingPlayerCardController> MatchMakingPlayerCardController::Init(
    const Ref<Domain::PartidaPlayer>& partidaPlayer, const Ref<Service::IImageFetcherService>& imageFetcherService,
    bool isLadder) {
    const Ref<Domain::PlayerPublico>& player = partidaPlayer->PlayerPublico;
    PlayerCardView_->Setup(isLadder);
    PlayerProfileController_->Init(player, imageFetcherService, /*hideNameIfMissing*/ true, /*showCreatorBadge*/ false);
    StreakCardController_->Init(player->Stats);
    // The tier card is filled from the player's league only outside the ladder; in a ladder match
    // it is left as it was.
    if (!isLadder) TierNameCardController_->Init(player->Liga);
    return this;
}

Task<> MatchMakingScene::DidLoad() {
    co_await NavigableScene::DidLoad();
    GetManager<IAudioManager>()->Duda();
    HeaderController()->Hide();
    Partida_ = SceneData()->Partida;
    RodadaCriadaPeloJogador_ = Partida_->CriandoRodada();
    // Started here without waiting, so the round's scene can be built while the versus plays;
    // StartRound awaits it before leaving.
    if (RodadaCriadaPeloJogador_) RoundPrepared_ = Assets::PrepareScene(RoundSceneData::NameOfScene());
    GameModeSetupController_->Init(Partida_->GameMode());
    ShowPlayers();
    SetupSkins();
    // The loading card notes its place before the view moves it away.
    BottomLoadingController_->Init();
    MatchMakingView_->Setup();
}

void MatchMakingScene::ShowPlayers() {
    const auto imageFetcher = GetService<Service::IImageFetcherService>();
    const bool isLadder = Partida_->GameMode() == Domain::GameMode::Ladder;
    const bool hasOpponent = Partida_->Oponente != nullptr;
    PlayerCardController_->Init(Partida_->Player, imageFetcher, isLadder);
    OpponentCardController_->SetActive(hasOpponent);
    RandomOpponentCard_->SetActive(!hasOpponent);
    // Init reads through the player it is given, so it must not run for an opponent who is still
    // missing; the random card stands in.
    if (hasOpponent) OpponentCardController_->Init(Partida_->Oponente, imageFetcher, isLadder);
}

void MatchMakingScene::SetupSkins() {
    SkinSetupController_->Setup(CollectiblesOf(Partida_->Player), CollectiblesOf(Partida_->Oponente));
}

Task<> MatchMakingScene::WillAppear() {
    GetManager<IAudioManager>()->PlaySound(Engine::SoundEffects::EntradaVersus);
    const TaskCompletionSource<> shown;
    MatchMakingView_->Show(shown.Completer());
    // The task completes when the view calls the completer, which keeps the appearance pending
    // until the view reports that it is shown.
    return shown.GetTask();
}

Task<> MatchMakingScene::DidAppear() {
    co_await NavigableScene::DidAppear();
    co_await UpdatePartida();
}

Task<> MatchMakingScene::UpdatePartida() {
    auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(BottomLoadingController_);
    const auto response = co_await GetService<Service::IGameplayClassicService>()->PrepararRodada(Partida_);
    // Released by hand rather than at the end of the scope, so that the loading card is gone
    // before a retry is asked for or the round starts.
    loading.Release();
    if (SceneDestroyed()) co_return;
    // Partida_ is still the old match at this point, so a retry repeats the whole request with the
    // same input.
    if (!response.Ok)
        co_return co_await Engine::DemandRetry(*this, response, Bind(this, &MatchMakingScene::UpdatePartida));
    Partida_ = response.Data;
    co_await StartRound();
}

Task<> MatchMakingScene::StartRound() {
    if (!RodadaCriadaPeloJogador_) {
        Replace(New<CountdownSceneData>(Partida_));
        co_return;
    }
    // The versus stays up the few frames that building the round may still take.
    if (RoundPrepared_) co_await *RoundPrepared_;
    // The wait above may outlast the scene, so the check made before StartRound no longer
    // suffices.
    if (SceneDestroyed()) co_return;
    Replace(New<RoundSceneData>(Partida_));
}

}  // namespace Velkor::Quillo::Controller
