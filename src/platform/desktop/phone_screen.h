#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "engine/scene/game_object.h"

namespace Velkor::Platform {

/// A question that the phone puts to the person. The texts are shown as they stand.
struct Sheet {
    std::string Title;
    std::string Body;
    /// A button each. The first is the inviting one, and Back picks the last.
    std::vector<std::string> Choices;
};

/// From the back to the front; all of them lie above the game.
enum class PhoneLayer { Banner, Keyboard, FullScreen, Notifications, Sheets };

/// What the phone draws over the game. It outlasts scene loads and resets of the application, but not the stage.
namespace PhoneScreen {

/// Puts one of the templates in assets/phone on the screen, `Show("phone/banner", ...)`, until it is destroyed.
Handle<GameObject> Show(std::string_view templateName, PhoneLayer layer);

/// Shows a sheet marked "Simulated", which takes all input. It closes itself and tells which choice was made.
Handle<GameObject> ShowSheet(const Sheet& sheet, Action<int> onChoice);

/// Keeps the keys from the game for as long as the object lives, and calls back when Back is pressed.
void CaptureKeys(const AnyObject& object, Action<> onBack);

}  // namespace PhoneScreen

}  // namespace Velkor::Platform
