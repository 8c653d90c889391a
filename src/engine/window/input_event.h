#pragma once

#include <string>
#include <variant>

#include "engine/math/vector.h"

namespace Velkor {

// What the window reports and the driver imitates. Positions are screen pixels from the bottom left.

/// The finger; on the desktop, the mouse and its left button. It also moves while it is up.
struct PointerInput {
    enum class Action { Down, Move, Up };

    Action Kind = Action::Move;
    Vector2 Position{};
};

struct WheelInput {
    Vector2 Position{};
    Vector2 Notches{};  ///< Positive is right and up (away from the player).
};

/// `Back` is Esc. The last four are the usual shortcuts with Ctrl.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

struct KeyInput {
    Key Code = Key::Back;
    bool IsDown = true;
    bool IsRepeat = false;
    bool Shift = false;
    bool Control = false;
};

/// Finished text, in UTF-8.
struct TextInput {
    std::string Text;
};

/// Text that an input method is still composing. It replaces the last such text; empty when composing ends.
struct CompositionInput {
    std::string Text;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

}  // namespace Velkor
