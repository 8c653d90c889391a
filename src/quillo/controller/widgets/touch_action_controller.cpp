/*
 * Stores the action that a click runs; Init returns the component itself, so calls can be chained.
 */
#include "quillo/controller/widgets/touch_action_controller.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(TouchActionController, (Component));

Handle<TouchActionController> TouchActionController::Init(Action<> action) {
    OnClickAction_ = std::move(action);
    return this;
}

}  // namespace Velkor::Quillo::Controller
