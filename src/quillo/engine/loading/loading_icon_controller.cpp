/*
 * Turns the icon on each update while spinning is on, scaled by the frame's time so that the frame
 * rate doesn't matter.
 */
#include "quillo/engine/loading/loading_icon_controller.h"

#include "base/field_table.h"
#include "engine/scene/time.h"

namespace Velkor::Quillo::Engine {

// A full turn takes 360 / 200 = 1.8 seconds.
constexpr float DegreesPerSecond = 200;

FIELD_TABLE(LoadingIconController, (Component), LoadingIcon_, IsActive_);

void LoadingIconController::OnUpdate() {
    if (IsActive_) LoadingIcon_->SetAngle(LoadingIcon_->Angle() + DegreesPerSecond * Time::DeltaTime());
}

}  // namespace Velkor::Quillo::Engine
