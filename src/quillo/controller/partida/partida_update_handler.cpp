/*
 * Sends the finished round and holds its result back until two independent events have happened,
 * the service's answer and the call to Continue. Whichever comes second opens the result:
 * TerminarRodada when TimerStopped_ is already set, Continue when PartidaAtualizada_ is already
 * stored. UpdatePartida has to run first, since it stores the alert manager and the callbacks that
 * the later steps use. Both endings, the result and giving up, also end the mission subscription.
 */
#include "quillo/controller/partida/partida_update_handler.h"

#include <source_location>
#include <utility>

#include "base/format.h"
#include "base/logging.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/ladder/partida_ladder.h"
#include "quillo/domain/mission/on_mission_completed.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;

// MissionCompleted_ is declared last in the class, so the analytics service is already set when
// the first event can arrive.
PartidaUpdateHandler::PartidaUpdateHandler(Ref<Partida> partida, Handle<Tamsel::Engine::LoadingManager> loadingManager,
                                           Weak<Service::IGameplayClassicService> gameplayClassicService,
                                           Weak<Service::ILadderService> ladderService,
                                           Weak<Service::IQuilloAnalyticsService> analyticsService)
    : Partida_(std::move(partida)),
      LoadingManager_(std::move(loadingManager)),
      GameplayClassicService_(std::move(gameplayClassicService)),
      LadderService_(std::move(ladderService)),
      AnalyticsService_(std::move(analyticsService)),
      MissionCompleted_(Tamsel::Events::DomainEventsStream::GetStream<IOnMissionCompleted>().Subscribe(
          Bind(this, &PartidaUpdateHandler::CompleteMission))) {}

Task<> PartidaUpdateHandler::UpdatePartida(Handle<Tamsel::Engine::AlertManager> alertManager,
                                           ShowResultsAction showResultsScene, Action<> returnToNavigationScene) {
    AlertManager_ = std::move(alertManager);
    ShowResultsScene_ = std::move(showResultsScene);
    ReturnToNavigationScene_ = std::move(returnToNavigationScene);
    return TerminarPartida();
}

void PartidaUpdateHandler::Continue(const Handle<BottomLoadingController>& bottomLoadingController) {
    if (PartidaAtualizada_) return ShowResults();
    Key_ = LoadingManager_->Show(bottomLoadingController);
    TimerStopped_ = true;
}

Task<> PartidaUpdateHandler::TerminarPartida() {
    if (const auto ladder = Partida_.As<PartidaLadder>()) {
        const auto response = co_await LadderService_->TerminarRodadaLadder(ladder);
        // The ladder answer is typed for its own kind of match, so it is wrapped again as a
        // general Response, which lets both routes end in the same TerminarRodada.
        co_return co_await TerminarRodada(Response(response.Data, response));
    }
    co_await TerminarRodada(co_await GameplayClassicService_->TerminarRodada(Partida_));
}

Task<> PartidaUpdateHandler::TerminarRodada(Response response) {
    if (!AlertManager_) co_return;  // The screen has gone.
    if (!response.Ok) {
        const auto skip = [this, response, site = std::source_location::current()] {
            Log::I(this,
                   Strings::Format("Skip no Erro de Backend de fim de partida. Status: {0}.", response.Status) +
                       " Code: " + response.ServiceSupportCode->Code(),
                   {}, site);
            Dispose();
            ReturnToNavigationScene_();
        };
        // A retry goes back through TerminarPartida, so the choice of service is made again and
        // another failure comes back to this branch.
        co_await Engine::OfferRetry(*AlertManager_, response, Bind(this, &PartidaUpdateHandler::TerminarPartida),
                                    Bind(this, skip));
        co_return;
    }
    // Awaited before the match is stored, so a Continue in the meantime still shows the indicator
    // and the result opens only after the list update has ended.
    if (response.Data.Is<PartidaLadder>()) co_await LadderService_->UpdateLadderList();
    PartidaAtualizada_ = response.Data;
    // The animation is still running, so the stored match is enough and Continue will open the
    // result.
    if (!TimerStopped_) co_return;
    Key_.Hide();
    ShowResults();
}

void PartidaUpdateHandler::ShowResults() {
    // Hands over the match from the answer, not the Partida_ that was sent.
    ShowResultsScene_(PartidaAtualizada_);
    Dispose();
}

void PartidaUpdateHandler::CompleteMission(const Ref<OnMissionCompleted>& event) {
    AnalyticsService_->mission_completed(event->MissionProgresso);
}

}  // namespace Velkor::Quillo::Controller
