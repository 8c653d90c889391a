#pragma once

#include <optional>

#include "quillo/engine/general/button_controller.h"
#include "tamsel/engine/alert/base_alert_controller.h"

namespace Velkor::Quillo::Engine {

/// What the game's alerts share: a close button, closing by the back button, and a wait that ends when the alert has
/// gone. An alert serves for one showing; its template is made from templates/kit/alert.
class QuilloBaseAlertController : public Tamsel::Engine::BaseAlertController {
    REFLECTED(QuilloBaseAlertController);

public:
    /// Runs the close action, removes the alert and ends the wait with false. Nothing, unless the alert may be closed.
    virtual Task<> Close();
    void OnBackClick() override { Close(); }

protected:
    /// A subclass calls this first.
    void Init(bool canClose, Action<> onClose);
    /// Plays the sound and shows the alert. The result is true when it ended by its positive action.
    Task<bool> ShowWithSound(SoundEffects sound);
    /// Ends the wait, once the alert has gone.
    void Finish(bool positive) const;

    Task<> InnerShow() override;
    Task<> Hide() override;
    void OnDestroy() override;

    Handle<ButtonController> CloseButton_;
    /// Set by Init.
    Handle<IAudioManager> AudioManager_;
    bool CanClose_ = false;
    Action<> OnClose_;
    /// Made by InnerShow. It is cancelled when the alert goes down with its screen.
    std::optional<TaskCompletionSource<bool>> TaskCompletionSource_;
};

}  // namespace Velkor::Quillo::Engine
