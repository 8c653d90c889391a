#pragma once

#include "quillo/service/service_types.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/event/event_stream.h"

namespace Velkor::Tamsel::Engine {
class AlertManager;
}

namespace Velkor::Quillo::Domain {
class OnMissionCompleted;
class Partida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IGameplayClassicService;
class ILadderService;
class IQuilloAnalyticsService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

class BottomLoadingController;

/// Sends a finished round while a short animation plays, and opens its result once both are done. Until then it also
/// reports the missions that are completed.
class PartidaUpdateHandler : public virtual Object {
public:
    using ShowResultsAction = Action<Ref<Domain::Partida>>;

    PartidaUpdateHandler(Ref<Domain::Partida> partida, Handle<Tamsel::Engine::LoadingManager> loadingManager,
                         Weak<Service::IGameplayClassicService> gameplayClassicService,
                         Weak<Service::ILadderService> ladderService,
                         Weak<Service::IQuilloAnalyticsService> analyticsService);

    /// A failed send is retried for as long as the player wishes; giving up runs `returnToNavigationScene`.
    Task<> UpdatePartida(Handle<Tamsel::Engine::AlertManager> alertManager, ShowResultsAction showResultsScene,
                         Action<> returnToNavigationScene);
    /// The animation has ended. The indicator shows while the answer is still missing.
    void Continue(const Handle<BottomLoadingController>& bottomLoadingController);
    void Dispose() { MissionCompleted_.Dispose(); }

private:
    using Response = ServiceResponse<Ref<Domain::Partida>>;

    Task<> TerminarPartida();
    Task<> TerminarRodada(Response response);
    void ShowResults();
    void CompleteMission(const Ref<Domain::OnMissionCompleted>& event);

    const Ref<Domain::Partida> Partida_;
    const Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    const Weak<Service::IGameplayClassicService> GameplayClassicService_;
    const Weak<Service::ILadderService> LadderService_;
    const Weak<Service::IQuilloAnalyticsService> AnalyticsService_;

    Handle<Tamsel::Engine::AlertManager> AlertManager_;
    ShowResultsAction ShowResultsScene_;
    Action<> ReturnToNavigationScene_;
    Ref<Domain::Partida> PartidaAtualizada_;
    /// The animation ended while the answer was still missing.
    bool TimerStopped_ = false;
    Tamsel::Engine::LoadingKeyWithObj<BottomLoadingController> Key_;
    Tamsel::Events::Subscription MissionCompleted_;
};

}  // namespace Velkor::Quillo::Controller
