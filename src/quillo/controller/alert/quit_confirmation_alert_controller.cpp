/*
 * Puts two questions through one alert: leaving a round and leaving the app. Both entry points
 * wire the buttons through SetupButtons, then set the texts and show the alert. Cancelling goes
 * through Close and the callback given to Init, while confirming hides the alert and runs the
 * stored action.
 */
#include "quillo/controller/alert/quit_confirmation_alert_controller.h"

#include "base/field_table.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(QuitConfirmationAlertController, (Engine::QuilloBaseAlertController), TitleText_, DescriptionText_,
            ConfirmButton_, CancelButton_);

void QuitConfirmationAlertController::ShowQuitGameplay(Action<> onQuit, Action<> onClose) {
    SetupButtons(std::move(onQuit), std::move(onClose));
    TitleText_->SetActive(false);
    DescriptionText_->SetTextKey(TextKey::alert_content_back_marathon);
    ShowWithSound(Engine::SoundEffects::ModalAviso);
}

Task<bool> QuitConfirmationAlertController::ShowCloseApp(Action<> closeAppAction) {
    const TaskCompletionSource<bool> answered;
    // The result says that the prompt is over, not that the player agreed to leave; agreement
    // shows in closeAppAction being run.
    const auto cancel = [answered] { answered.TrySetResult(true); };
    const auto confirm = [answered, closeAppAction] {
        // Confirming bypasses the close callback, so the task has to be completed here too. It
        // comes before closeAppAction so that the waiter doesn't depend on what that action does.
        answered.TrySetResult(true);
        closeAppAction();
    };
    SetupButtons(confirm, cancel);
    ConfirmButton_->SetTextKey(TextKey::android_exit_ok_button);
    CancelButton_->SetTextKey(TextKey::android_exit_cancel_button);
    TitleText_->SetActive(true);
    TitleText_->SetTextKey(TextKey::android_exit_modal_title);
    DescriptionText_->SetTextKey(TextKey::android_exit_modal_text);
    ShowWithSound(Engine::SoundEffects::ModalAviso);
    return answered.GetTask();
}

void QuitConfirmationAlertController::SetupButtons(Action<> onConfirm, Action<> onCancel) {
    Init(/*canClose=*/true, std::move(onCancel));
    OnConfirmAction_ = std::move(onConfirm);
    ConfirmButton_->Init(Bind(this, &QuitConfirmationAlertController::OnConfirmClicked), AudioManager_);
    CancelButton_->Init(Bind(this, &QuitConfirmationAlertController::Close), AudioManager_);
}

void QuitConfirmationAlertController::OnConfirmClicked() {
    HideAndDestroy();
    OnConfirmAction_();
}

}  // namespace Velkor::Quillo::Controller
