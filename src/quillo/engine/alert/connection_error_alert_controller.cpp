/*
 * Fills in the alert for a failed server call and turns the player's choice into the result of a
 * task. Show sets texts and buttons and returns the task of the displayed alert; Retry later
 * completes that task with true or false, or cancels it. The free functions create the alert
 * through an AlertManager and differ in where it appears and whether it can be skipped.
 */
#include "quillo/engine/alert/connection_error_alert_controller.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/view/widgets/alert_views.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Engine {

using Service::TextKey;

namespace {

Handle<ConnectionErrorAlertController> NewAlert(const Tamsel::Core::IManagerProvider& screen) {
    return screen.GetManager<Tamsel::Engine::AlertManager>()->Create<ConnectionErrorAlertController>();
}

}  // namespace

FIELD_TABLE(ConnectionErrorAlertController, (QuilloBaseAlertController), DescriptionText_, ErrorCodeText_, RetryButton_,
            CancelButton_, AlertView_);

Task<bool> ConnectionErrorAlertController::Show(const ServiceResponse<>& response, bool skippable, RetryAction onRetry,
                                                Action<> onSkip) {
    Init(skippable, std::move(onSkip));

    const bool hasInternet = response.ServiceSupportCode->HasInternet;
    AlertView_->SetErrorIcon(!hasInternet);
    DescriptionText_->SetTextKey(hasInternet ? TextKey::alert_connection_error_desc_backend
                                             : TextKey::alert_connection_error_desc_wifi);
    ErrorCodeText_->SetVariables({response.ServiceSupportCode->Code()});

    // Kept as a member because Retry runs after Show has returned. An empty action hides the
    // button, so a press cannot lead to an empty call.
    OnRetry_ = std::move(onRetry);
    RetryButton_->SetActive(static_cast<bool>(OnRetry_));
    RetryButton_->Init(Bind(this, &ConnectionErrorAlertController::Retry), AudioManager_);
    CancelButton_->SetActive(skippable);
    CancelButton_->Init(Bind(this, &ConnectionErrorAlertController::Close), AudioManager_);
    return ShowWithSound(SoundEffects::ModalErro);
}

Task<> ConnectionErrorAlertController::Retry() {
    // The alert is gone before the action starts, so a retry that fails and raises its own alert
    // does not stack it on this one.
    co_await HideAndDestroy();
    try {
        co_await OnRetry_();
    } catch (const CancelledError&) {
        // Whoever awaits Show sees a cancellation here, not a false, and nothing is logged as an
        // error.
        TaskCompletionSource_->TrySetCancelled();
        co_return;
    } catch (const std::exception& error) {
        Log::E(this, error);
        co_return Finish(false);
    }
    Finish(true);
}

Task<> OfferRetry(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response, RetryAction onRetry,
                  Action<> onSkip) {
    return OfferRetry(*screen.GetManager<Tamsel::Engine::AlertManager>(), response, std::move(onRetry),
                      std::move(onSkip));
}

// The bool from Show is dropped, so the caller cannot tell a skip from a successful retry.
Task<> OfferRetry(Tamsel::Engine::AlertManager& alerts, const ServiceResponse<>& response, RetryAction onRetry,
                  Action<> onSkip) {
    return alerts.Create<ConnectionErrorAlertController>()->Show(response, true, std::move(onRetry), std::move(onSkip));
}

Task<> OfferRetryAboveAll(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response,
                          RetryAction onRetry, Action<> onSkip) {
    const auto alert =
        screen.GetManager<Tamsel::Engine::AlertManager>()->CreateAboveAll<ConnectionErrorAlertController>();
    return alert->Show(response, true, std::move(onRetry), std::move(onSkip));
}

// Passing false for skippable hides the cancel button, so no skip action is needed.
Task<> DemandRetry(const Tamsel::Core::IManagerProvider& screen, const ServiceResponse<>& response,
                   RetryAction onRetry) {
    return NewAlert(screen)->Show(response, false, std::move(onRetry));
}

}  // namespace Velkor::Quillo::Engine
