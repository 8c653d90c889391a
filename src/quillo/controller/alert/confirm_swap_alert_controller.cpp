/*
 * Shows the price of a swap and wires the two buttons: both close the alert, and confirming first
 * runs the caller's action.
 */
#include "quillo/controller/alert/confirm_swap_alert_controller.h"

#include "base/field_table.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ConfirmSwapAlertController, (Engine::QuilloBaseAlertController), CostText_, ConfirmSwapButton_,
            CancelSwapButton_);

void ConfirmSwapAlertController::Show(int swapCost, Action<> onConfirmSwap) {
    // No close callback is given, so the caller hears nothing when the player cancels.
    Init(/*canClose=*/true, nullptr);
    CostText_->SetNumber(swapCost);
    // The action is captured by value because the button is pressed after Show has returned.
    const Action<> confirm = Bind(this, [this, onConfirmSwap] {
        onConfirmSwap();
        Close();
    });
    ConfirmSwapButton_->Init(confirm, AudioManager_);
    CancelSwapButton_->Init(Bind(this, &ConfirmSwapAlertController::Close), AudioManager_);
    ShowWithSound(Engine::SoundEffects::ModalAviso);
}

}  // namespace Velkor::Quillo::Controller
