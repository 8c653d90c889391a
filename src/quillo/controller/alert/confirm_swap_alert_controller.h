#pragma once

#include "quillo/engine/alert/quillo_base_alert_controller.h"

namespace Velkor::Quillo::Controller {

/// Asks before a mission is swapped at a cost.
class ConfirmSwapAlertController : public Engine::QuilloBaseAlertController {
    REFLECTED(ConfirmSwapAlertController);

public:
    void Show(int swapCost, Action<> onConfirmSwap);

private:
    Handle<Engine::TextController> CostText_;
    Handle<Engine::ButtonController> ConfirmSwapButton_;
    Handle<Engine::ButtonController> CancelSwapButton_;
};

}  // namespace Velkor::Quillo::Controller
