/*
 * Runs the screens that follow a round while that round is sent. A derived scene's DidLoad calls
 * Begin, which starts the update and sets up the shared widgets, and then picks the texts;
 * DidAppear starts the countdown, and OnTimerStopped tells the update handler to continue. The
 * handler is given two ways out, to the results or back to navigation. Begin has to run before the
 * scene appears, since the timer and PartidaUpdate_ are set there.
 */
#include "quillo/controller/partida/time_show/time_show_scenes.h"

#include <utility>

#include "base/field_table.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/partida/partida_display.h"
#include "quillo/controller/partida/partida_update_handler.h"
#include "quillo/controller/partida/results_preparation.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/view/skins/skin_views.h"
#include "quillo/view/time_show/time_show_views.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using Service::TextKey;

FIELD_TABLE(AfterRoundScene, (NavigableScene), GameModeSetupController_, PlayerProfileController_, TimeDescriptionText_,
            CountdownTimerController_, BottomLoadingController_);
FIELD_TABLE(TimeShowController, (Component), TimeText_, TimeShowView_);
FIELD_TABLE(TimeShowScene, (AfterRoundScene), TimeShowController_, SkinSetupController_, PlayerSkinTimerView_);
FIELD_TABLE(FasterPlayerScene, (AfterRoundScene), TitleText_);

Task<> AfterRoundScene::DidAppear() {
    co_await NavigableScene::DidAppear();
    CountdownTimerController_->StartTimer();
    PrepareRoundResults(this);
}

Task<> AfterRoundScene::WillDisappear() {
    // Runs as soon as WillDisappear is called, before the base class makes its task, since this
    // method isn't a coroutine. It needs PartidaUpdate_, so Begin must have run by then.
    PartidaUpdate_->Dispose();
    return NavigableScene::WillDisappear();
}

void AfterRoundScene::OnTimerStopped() {
    PartidaUpdate_->Continue(BottomLoadingController_);
}

void AfterRoundScene::Begin(const Partida& partida, Ref<PartidaUpdateHandler> partidaUpdate) {
    PartidaUpdate_ = std::move(partidaUpdate);
    // Called during loading, so the send has a head start on the countdown, which waits for
    // DidAppear.
    PartidaUpdate_->UpdatePartida(GetManager<Tamsel::Engine::AlertManager>(),
                                  Bind(this, &AfterRoundScene::ShowResultsScene),
                                  Bind(this, &AfterRoundScene::ReturnToNavigationScene));
    GameModeSetupController_->Init(partida.GameMode());
    ShowOpponent(*PlayerProfileController_, partida, GetService<Service::IImageFetcherService>());
    CountdownTimerController_->Init(CountdownTimerController::CountToThree, this);
    BottomLoadingController_->Init();
}

void AfterRoundScene::Describe(TextKey key, TimeSpan time) {
    TimeDescriptionText_->SetTextKey(key, {MinutesAndSeconds(time)});
}

void AfterRoundScene::ShowResultsScene(const Ref<Partida>& partidaAtualizada) {
    Replace(New<RoundResultSceneData>(partidaAtualizada, /*visualizando=*/false));
}

void AfterRoundScene::ReturnToNavigationScene() {
    PopStack(New<NavigationSceneDataResult>(NavigationIntent::Home, AnalyticsIdentifier()));
}

Handle<TimeShowController> TimeShowController::Init(const RodadaJogavel& rodada) {
    TimeText_->SetText(MinutesAndSeconds(rodada.TempoDeJogo));
    TimeShowView_->Setup();
    return this;
}

void TimeShowController::Show() {
    TimeShowView_->StartAnim();
}

Task<> TimeShowScene::DidLoad() {
    // The base load is awaited before the references below are taken, and nothing is awaited after
    // them, so they never have to outlast a suspension.
    co_await AfterRoundScene::DidLoad();
    const Partida& partida = *SceneData()->Partida;
    const RodadaJogavel& rodada = *partida.RodadaAtual;
    Begin(partida, SceneData()->PartidaUpdateHandler);
    TimeShowController_->Init(rodada);
    SkinSetupController_->Setup(CollectiblesOf(partida.Player), nullptr);
    // A challenger sees the time played, a second player the time left over: with 60 s available
    // and 45 s played, 15 s is shown.
    if (rodada.Desafiante) {
        Describe(TextKey::gameplay_player_description, rodada.TempoDeJogo);
    } else {
        Describe(TextKey::gameplay_player_duda_early, rodada.TempoDisponivel - rodada.TempoDeJogo);
    }
}

Task<> TimeShowScene::DidAppear() {
    // The countdown is already running when the animation and the sound start, because the base
    // class starts it first.
    co_await AfterRoundScene::DidAppear();
    TimeShowController_->Show();
    GetManager<Engine::IAudioManager>()->PlaySfxClip(PlayerSkinTimerView_->GetSfx(), /*dudaOtherSounds=*/false);
}

Task<> FasterPlayerScene::DidLoad() {
    co_await AfterRoundScene::DidLoad();
    const Partida& partida = *SceneData()->Partida;
    const RodadaJogavel& rodada = *partida.RodadaAtual;
    const bool isZen = partida.GameMode() == GameMode::Zen;
    Begin(partida, SceneData()->PartidaUpdateHandler);
    if (isZen) {
        TitleText_->SetTextKey(TextKey::gameplay_player_zen_stopped, {MinutesAndSeconds(rodada.TempoRealDeJogo)});
    } else {
        TitleText_->SetTextKey(TextKey::duda_remaining_time_title);
    }
    // Only a zen challenger gets the maximum time here. A zen second player, and either player in
    // another mode, gets what was left, counted from TempoRealDeJogo: 60 s available less 40 s
    // gives 20 s.
    if (isZen && rodada.Desafiante) {
        Describe(TextKey::gameplay_player_description, RodadaJogavel::TempoMaximo);
    } else {
        Describe(TextKey::gameplay_player_duda_early, rodada.TempoDisponivel - rodada.TempoRealDeJogo);
    }
}

}  // namespace Velkor::Quillo::Controller
