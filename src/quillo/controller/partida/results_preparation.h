#pragma once

#include "base/task.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::Controller {

/// Builds a round's results, then their score while `waiting` is still up, in the spare frames of the screen that
/// waits for them: a countdown, or the opponent's time over a finished round. The results build what is left of the
/// score once they have appeared, in small slices, since their frames are the player's.
Task<> PrepareRoundResults(Handle<Component> waiting);

}  // namespace Velkor::Quillo::Controller
