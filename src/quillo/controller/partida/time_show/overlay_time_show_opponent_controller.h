/*
 * Declares the overlay that shows the opponent's time while a round is sent, and the small
 * component inside it that holds the time itself. The overlay is its own countdown listener: it
 * hands itself to the timer in Init, starts the timer in Show, and moves on when OnTimerStopped
 * arrives. The match and the update handler are shared references taken in Init and used again in
 * Show, so the order is Init, then Show.
 */
#pragma once

#include "quillo/controller/partida/partida_update_handler.h"
#include "quillo/controller/timer/countdown_timer_controller.h"

namespace Velkor::Quillo::Domain {
class RodadaJogavel;
}

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class TimeShowOpponentView;
}

namespace Velkor::Quillo::Controller {

class GameModeSetupController;
class PlayerProfileController;
class RoundTriggerTutorialController;
class SkinSetupController;

/// The time at which the opponent called duda.
class TimeShowOpponentController : public Component {
    REFLECTED(TimeShowOpponentController);

public:
    void Init();
    // Sets the text from the round's TempoDeJogo and starts the animation, so the view must have
    // been set up by Init first.
    void Show(const Domain::RodadaJogavel& rodada);

private:
    Handle<View::TimeShowOpponentView> TimeShowOpponentView_;
    Handle<Engine::TextController> TimeText_;
};

/// Covers the round of a second player who has run out of the challenger's time, while that round is sent.
class OverlayTimeShowOpponentController : public Component, public ICountdownListener {
    REFLECTED(OverlayTimeShowOpponentController);

public:
    /// Leaves it hidden.
    void Init(Ref<Domain::Partida> partida, Ref<PartidaUpdateHandler> partidaUpdate,
              const Weak<Service::IImageFetcherService>& imageFetcherService,
              const Weak<Service::IQuilloAnalyticsService>& analyticsService,
              const Handle<Tamsel::Engine::AlertManager>& alertManager, Action<> returnToNavigationScene);
    // Starts the send as well as the display, so each call asks the handler for an update.
    void Show(PartidaUpdateHandler::ShowResultsAction showResultsScene);

    void OnTimePassed(TimeSpan elapsed, bool secondPassed, TimeSpan remaining) override;
    void OnTimerStopped() override;

private:
    Handle<TimeShowOpponentController> TimeShowOpponentController_;
    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<BottomLoadingController> BottomLoadingController_;
    Handle<Engine::TextController> TimeDescriptionText_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<RoundTriggerTutorialController> TriggerTutorialController_;
    Handle<GameModeSetupController> GameModeLogo_;

    Ref<Domain::Partida> Partida_;
    Ref<PartidaUpdateHandler> PartidaUpdate_;
    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    // Kept from Init because the handler gets it only in Show, where it is passed without a move.
    Action<> ReturnToNavigationScene_;
};

}  // namespace Velkor::Quillo::Controller
