#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::Controller {

/// An area that runs an action when it is touched, without a button's look or sound.
class TouchActionController : public Component, public IPointerClickHandler {
    REFLECTED(TouchActionController);

public:
    Handle<TouchActionController> Init(Action<> action);
    void UnregisterClickAction() { OnClickAction_ = nullptr; }
    void OnPointerClick(const PointerEvent&) override { OnClickAction_(); }

private:
    Action<> OnClickAction_;
};

}  // namespace Velkor::Quillo::Controller
