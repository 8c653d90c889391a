/*
 * Covers the screen with the opponent's time while the round is sent. Init fills in what is known
 * beforehand and leaves the overlay inactive; Show starts the update through the shared
 * PartidaUpdateHandler, turns the overlay on and starts the countdown. The timer reports back
 * through OnTimePassed, which brings up the tutorial, and OnTimerStopped, which lets the handler
 * continue. Init must therefore come before Show.
 */
#include "quillo/controller/partida/time_show/overlay_time_show_opponent_controller.h"

#include <utility>

#include "base/field_table.h"
#include "quillo/controller/game_mode/game_mode_setup_controller.h"
#include "quillo/controller/partida/partida_display.h"
#include "quillo/controller/partida/round/round_tutorial_controllers.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/controller/skins/skin_setup_controller.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/view/time_show/time_show_views.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(TimeShowOpponentController, (Component), TimeShowOpponentView_, TimeText_);
FIELD_TABLE(OverlayTimeShowOpponentController, (Component), TimeShowOpponentController_, CountdownTimerController_,
            PlayerProfileController_, BottomLoadingController_, TimeDescriptionText_, SkinSetupController_,
            TriggerTutorialController_, GameModeLogo_);

void TimeShowOpponentController::Init() {
    TimeShowOpponentView_->Setup();
}

void TimeShowOpponentController::Show(const Domain::RodadaJogavel& rodada) {
    TimeText_->SetText(MinutesAndSeconds(rodada.TempoDeJogo));
    TimeShowOpponentView_->StartAnim();
}

void OverlayTimeShowOpponentController::Init(Ref<Domain::Partida> partida, Ref<PartidaUpdateHandler> partidaUpdate,
                                             const Weak<Service::IImageFetcherService>& imageFetcherService,
                                             const Weak<Service::IQuilloAnalyticsService>& analyticsService,
                                             const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                             Action<> returnToNavigationScene) {
    Partida_ = std::move(partida);
    PartidaUpdate_ = std::move(partidaUpdate);
    AlertManager_ = alertManager;
    ReturnToNavigationScene_ = std::move(returnToNavigationScene);
    // Reads Partida_ and not the partida parameter, which has been moved from by now.
    ShowOpponent(*PlayerProfileController_, *Partida_, imageFetcherService);
    TimeShowOpponentController_->Init();
    CountdownTimerController_->Init(CountdownTimerController::CountToThree, this);
    SetActive(false);
    // The opponent's collectibles go in the second place; TimeShowScene puts the player's in the
    // first.
    SkinSetupController_->Setup(nullptr, CollectiblesOf(Partida_->Oponente));
    BottomLoadingController_->Init(analyticsService);
}

void OverlayTimeShowOpponentController::Show(PartidaUpdateHandler::ShowResultsAction showResultsScene) {
    // The send starts before the countdown, so the two run side by side and the three seconds
    // aren't simply added to the wait. showResultsScene is moved on from here and kept nowhere in
    // this class.
    PartidaUpdate_->UpdatePartida(AlertManager_, std::move(showResultsScene), ReturnToNavigationScene_);
    SetActive(true);
    GameModeLogo_->Init(Partida_->GameMode());
    TimeDescriptionText_->SetVariables({MinutesAndSeconds(Partida_->RodadaAtual->TempoDisponivel)});
    TimeShowOpponentController_->Show(*Partida_->RodadaAtual);
    CountdownTimerController_->StartTimer();
}

void OverlayTimeShowOpponentController::OnTimePassed(TimeSpan elapsed, bool, TimeSpan) {
    constexpr TimeSpan TutorialDelay = TimeSpan::FromSeconds(1);
    // A threshold, not a one-off: a report at 0.9 s does nothing, while reports at 1.0 s and 1.5 s
    // both call Show.
    if (elapsed >= TutorialDelay) TriggerTutorialController_->Show();
}

void OverlayTimeShowOpponentController::OnTimerStopped() {
    PartidaUpdate_->Continue(BottomLoadingController_);
}

}  // namespace Velkor::Quillo::Controller
