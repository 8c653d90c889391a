#pragma once

#include "base/clock.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/service_types.h"
#include "tamsel/engine/load/base_loading_controller.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Engine {
class LoadingIconController;
}
namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}
namespace Velkor::Quillo::View {
class BottomLoadingView;
class OverlayLoadingView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// The full-screen overlay of the loading manager. It reports how long it was up, once it has a tracker.
class OverlayLoadingController : public Tamsel::Engine::BaseLoadingController {
    REFLECTED(OverlayLoadingController);

public:
    void Init(const Weak<Service::IQuilloAnalyticsService>& analyticsService) { AnalyticsService_ = analyticsService; }
    void Show(Action<> onShowComplete) override;
    void Hide() override;

private:
    Handle<Engine::LoadingIconController> LoadingIcon_;
    Handle<View::OverlayLoadingView> OverlayLoadingView_;
    Stopwatch Watch_;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
};

/// A loading area inside a screen, which can turn into an error panel with the support code.
class ContainerLoadingController : public Component, public Tamsel::Engine::ILoadingObj {
    REFLECTED(ContainerLoadingController);

public:
    void Init(const Weak<Service::IQuilloAnalyticsService>& analyticsService,
              const Handle<Engine::IAudioManager>& audioManager);

    void Show() override;
    /// Leaves the panel of ShowError where it is.
    void Hide() override;
    void ShowSpinner();
    void HideSpinner();

    /// Without a retry button.
    void ShowError(const ServiceResponse<>& response);
    void HideError();
    /// Throws InvalidOperationError before Init.
    void ShowRetry(const ServiceResponse<>& response, Action<> onRetry);

    bool ShowingError() const { return ShowingError_; }

private:
    void ShowPanel(const ServiceResponse<>& response, bool offersRetry);
    void Retry(const Action<>& onRetry);

    Handle<Engine::LoadingIconController> LoadingIcon_;
    Handle<GameObject> RetryContent_;
    Handle<Engine::TextController> ErrorText_;
    Handle<Engine::ButtonController> RetryButton_;

    bool ShowingError_ = false;
    Handle<Engine::IAudioManager> AudioManager_;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
    Stopwatch Watch_;
    bool DidInit_ = false;
};

/// A small loading card that slides in at the bottom of a screen.
class BottomLoadingController : public Component, public Tamsel::Engine::ILoadingObj {
    REFLECTED(BottomLoadingController);

public:
    /// Hides the card. Its waits are not tracked.
    void Init(const Weak<Service::IQuilloAnalyticsService>& analyticsService = nullptr);
    void Show() override;
    void Hide() override;

private:
    Handle<Engine::LoadingIconController> LoadingIcon_;
    Handle<View::BottomLoadingView> BottomLoadingView_;
};

}  // namespace Velkor::Quillo::Controller
