#pragma once

#include "quillo/domain/custo/custo.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::Controller::HomeExtensions {

// Ads are measured in density-independent points.
float ConvertDpToPixels(float dp);
float ConvertPixelsToDp(float pixels);

/// The style of the home's main button while the next free attempt is still to come.
Engine::MainButtonController::ButtonName ToButtonTypeWithCooldown(Domain::CustoType custoType);

}  // namespace Velkor::Quillo::Controller::HomeExtensions
