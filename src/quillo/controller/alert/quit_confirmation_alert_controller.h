#pragma once

#include "quillo/engine/alert/quillo_base_alert_controller.h"

namespace Velkor::Quillo::Controller {

/// Asks before the player leaves a round or the game.
class QuitConfirmationAlertController : public Engine::QuilloBaseAlertController {
    REFLECTED(QuitConfirmationAlertController);

public:
    /// `onClose` runs for every way out but the confirmation.
    void ShowQuitGameplay(Action<> onQuit, Action<> onClose);
    /// A pop-up task, which ends with true whatever the answer.
    Task<bool> ShowCloseApp(Action<> closeAppAction);

private:
    void SetupButtons(Action<> onConfirm, Action<> onCancel);
    void OnConfirmClicked();

    Handle<Engine::TextController> TitleText_;
    Handle<Engine::TextController> DescriptionText_;
    Handle<Engine::MainButtonController> ConfirmButton_;
    Handle<Engine::MainButtonController> CancelButton_;

    Action<> OnConfirmAction_;
};

}  // namespace Velkor::Quillo::Controller
