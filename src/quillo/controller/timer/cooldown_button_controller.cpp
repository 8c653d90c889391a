/*
 * Switches a button between a free entry and a priced one with a countdown. Show picks the state
 * from the cooldown; when the running clock ends, its callback moves the button to the free state
 * through ShowFree.
 */
#include "quillo/controller/timer/cooldown_button_controller.h"

#include "base/field_table.h"
#include "quillo/controller/ladder/ladder_extensions.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(CooldownButtonController, (Component), MainButtonController_, CountdownInfoHolder_,
            RemainingTimeController_);

void CooldownButtonController::Show(const Domain::Cooldown& cooldown, const Domain::Custo& custo,
                                    const Captions& captions, bool usesPrefix, Action<> onClickAction,
                                    const Handle<Engine::IAudioManager>& audioManager) {
    // Set before the branch, so that both states have the action. It is moved from here and must
    // not be used below.
    MainButtonController_->Init(std::move(onClickAction), audioManager);
    if (cooldown.Finished()) return ShowFree(captions.Free);

    CountdownInfoHolder_->SetActive(true);
    MainButtonController_->SetTextKey(captions.Waiting);
    // Only the styles for coins and gems show the amount.
    MainButtonController_->SetStyle(LadderExtensions::ToButtonType(custo.Tipo()));
    MainButtonController_->SetCost(custo.Valor());
    // The caption is copied because the captions are only borrowed for this call and the timer
    // stops long after it.
    const auto onTimerStopped = [this, caption = captions.AfterWaiting] { ShowFree(caption); };
    // A clock runs only for waits up to one hour. With two hours left the button stays priced
    // until Show is called again.
    RemainingTimeController_->Init(cooldown.RemainingTime(), usesPrefix, Bind(this, onTimerStopped));
}

void CooldownButtonController::ShowFree(Service::TextKey caption) {
    // This style shows no amount, so an earlier cost needs no clearing.
    MainButtonController_->SetStyle(Engine::MainButtonController::ButtonName::Primary);
    MainButtonController_->SetTextKey(caption);
    CountdownInfoHolder_->SetActive(false);
}

void CooldownButtonController::SetInteractable(bool interactable) {
    MainButtonController_->SetInteractable(interactable);
}

void CooldownButtonController::DidPause() {
    RemainingTimeController_->DidPause();
}

void CooldownButtonController::DidResume() {
    RemainingTimeController_->DidResume();
}

}  // namespace Velkor::Quillo::Controller
