#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Domain {
class RodadaJogavel;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class SkinTimerView;
class TimeShowView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class BottomLoadingController;
class GameModeSetupController;
class PlayerProfileController;
class SkinSetupController;

/// A screen that covers the send of a round for three seconds, and then gives way to its result.
class AfterRoundScene : public NavigableScene, public ICountdownListener {
    REFLECTED(AfterRoundScene);

public:
    Task<> DidAppear() override;
    Task<> WillDisappear() override;

    void OnTimePassed(TimeSpan, bool, TimeSpan) override {}
    void OnTimerStopped() override;

protected:
    /// Starts the send, and shows the mode and the opponent.
    void Begin(const Domain::Partida& partida, Ref<PartidaUpdateHandler> partidaUpdate);
    void Describe(Service::TextKey key, TimeSpan time);

private:
    void ShowResultsScene(const Ref<Domain::Partida>& partidaAtualizada);
    void ReturnToNavigationScene();

    Handle<GameModeSetupController> GameModeSetupController_;
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<Engine::TextController> TimeDescriptionText_;
    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<BottomLoadingController> BottomLoadingController_;

    Ref<PartidaUpdateHandler> PartidaUpdate_;
};

/// The time that the player took.
class TimeShowController : public Component {
    REFLECTED(TimeShowController);

public:
    Handle<TimeShowController> Init(const Domain::RodadaJogavel& rodada);
    void Show();

private:
    Handle<Engine::TextController> TimeText_;
    Handle<View::TimeShowView> TimeShowView_;
};

/// Rings the player's timer after a duda.
class TimeShowScene : public Tamsel::Engine::WithSceneData<TimeShowSceneData, AfterRoundScene> {
    REFLECTED(TimeShowScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;

private:
    Handle<TimeShowController> TimeShowController_;
    Handle<SkinSetupController> SkinSetupController_;
    Handle<View::SkinTimerView> PlayerSkinTimerView_;
};

/// Follows a zen round, and one that the second player finished before the time was up.
class FasterPlayerScene : public Tamsel::Engine::WithSceneData<FasterPlayerSceneData, AfterRoundScene> {
    REFLECTED(FasterPlayerScene);

public:
    Task<> DidLoad() override;

private:
    Handle<Engine::TextController> TitleText_;
};

}  // namespace Velkor::Quillo::Controller
