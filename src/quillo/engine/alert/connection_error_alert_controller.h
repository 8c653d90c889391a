#pragma once

#include "quillo/engine/alert/quillo_base_alert_controller.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::View {
class ConnectionErrorAlertView;
}

namespace Velkor::Tamsel::Engine {
class AlertManager;
}

namespace Velkor::Quillo::Engine {

using RetryAction = Callback<Task<>()>;

/// Reports a failed server call with its support code, and offers to try again.
class ConnectionErrorAlertController : public QuilloBaseAlertController {
    REFLECTED(ConnectionErrorAlertController);

public:
    /// True once the retry has finished, the alert having gone before it began. False after a skip, whose action runs
    /// while the alert still shows, and after a retry that failed with an error.
    Task<bool> Show(const ServiceResponse<>& response, bool skippable, RetryAction onRetry, Action<> onSkip = nullptr);

private:
    Task<> Retry();

    Handle<TextController> DescriptionText_;
    Handle<TextController> ErrorCodeText_;
    Handle<MainButtonController> RetryButton_;
    Handle<MainButtonController> CancelButton_;
    Handle<View::ConnectionErrorAlertView> AlertView_;

    RetryAction OnRetry_;
};

/// Shows that alert over a screen (or an alert, or the application), and lets the player give up:
///
///     if (!response.Ok) co_return co_await OfferRetry(*this, response, Bind(this, &RankingTab::Refresh));
Task<> OfferRetry(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response, RetryAction onRetry,
                  Action<> onSkip = nullptr);
/// The same through the alert manager that a controller was given.
Task<> OfferRetry(Tamsel::Engine::AlertManager& alerts, const ServiceResponse<>& response, RetryAction onRetry,
                  Action<> onSkip = nullptr);
/// The same above everything, for a screen that is still loading and has nothing of its own shown yet.
Task<> OfferRetryAboveAll(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response,
                          RetryAction onRetry, Action<> onSkip = nullptr);
/// The same where there is no way on but to try again.
Task<> DemandRetry(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response,
                   RetryAction onRetry);

}  // namespace Velkor::Quillo::Engine
