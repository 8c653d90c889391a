#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/window/input_event.h"

namespace Velkor::Drive {

class Session;

enum class Gesture { Tap, Drag, Wheel };

/// The object at the point, or above it, that takes the gesture.
GameObject* ReceiverOf(GameObject* hit, Gesture gesture);
/// Why a gesture at that point would miss the object, if it would.
std::optional<std::string> Miss(GameObject& object, Vector2 point, Gesture gesture);
/// Hands the input to the game and runs a frame. Throws CommandError while the game is in the background.
void Feed(Session& session, InputEvent input);
/// A finger that is lifted hovers over nothing.
void Lift(Session& session, Vector2 point);

}  // namespace Velkor::Drive
