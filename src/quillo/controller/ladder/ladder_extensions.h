#pragma once

#include "quillo/domain/custo/custo.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/view/ladder/challenger_views.h"
#include "quillo/view/ladder/ladder_progression_views.h"

/// From the ladder's values to the states of its views.
namespace Velkor::Quillo::Controller::LadderExtensions {

View::ChallengerIconItemView::ChallengerState ToViewState(Domain::LadderStepStatus status);
Engine::MainButtonController::ButtonName ToButtonType(Domain::CustoType tipo);
/// Unknown for lives, which have no balloon.
View::LadderProgressionBalloonView::PrizeType ToViewPrize(Domain::PremioType tipo);

}  // namespace Velkor::Quillo::Controller::LadderExtensions
