/*
 * Runs the load of a strip and answers everyone who waits for it. Build queues a result and starts
 * TryFill; success, an error or a vanished holder settles all queued results, while a failed
 * response leaves them open until a retry ends.
 */
#include "quillo/controller/home/home_cards_holder.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(HomeCardsHolder, (Component), ContainerLoadingController_);

void HomeCardsHolder::InitHolder(const Handle<Tamsel::Engine::BaseScene>& scene) {
    // Must come first, since Audio reads the scene.
    Scene_ = scene;
    ContainerLoadingController_->Init(scene->GetService<Service::IQuilloAnalyticsService>(), Audio());
}

Handle<Engine::IAudioManager> HomeCardsHolder::Audio() const {
    return Scene().GetManager<Engine::IAudioManager>();
}

Task<bool> HomeCardsHolder::Build(Fill fill) {
    // The task is taken before TryFill runs, which may settle and empty the list before it
    // returns.
    const Task<bool> built = PendingBuilds_.emplace_back().GetTask();
    TryFill(std::move(fill));
    return built;
}

Task<> HomeCardsHolder::TryFill(Fill fill) {
    bool built = false;
    try {
        auto loading = Scene().GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped(ContainerLoadingController_);
        const auto response = co_await fill();
        loading.Release();
        if (!response.Ok && !IsDestroyed()) {
            // The fill is copied, so that every retry can hand it on to a further one.
            ContainerLoadingController_->ShowRetry(response, Bind(this, [this, fill] { TryFill(fill); }));
            co_return OnRetryShown.Invoke();
        }
        built = !IsDestroyed();
    } catch (const CancelledError&) {
        // The application has taken the answer over, or is being reset.
    } catch (const std::exception& error) {
        if (!IsDestroyed()) Log::E(this, error);
    }
    CompleteBuilds(built);
}

void HomeCardsHolder::CompleteBuilds(bool built) {
    // The list is emptied first, so a waiter that calls Build while being answered does not
    // disturb the loop.
    for (const auto& build : std::exchange(PendingBuilds_, {})) build.TrySetResult(built);
}

void HomeCardsHolder::DestroyCards() {
    for (const auto& card : std::exchange(CardList_, {})) {
        if (!card) continue;
        card->SetActive(false);  // Its successors are laid out before the end of the frame.
        card->DestroyObject();
    }
}

}  // namespace Velkor::Quillo::Controller
