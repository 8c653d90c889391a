#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/math/rect.h"
#include "engine/window/input_event.h"

union SDL_Event;
struct SDL_Window;
struct SDL_WindowEvent;

namespace Velkor {

class DisplayEvents;
class Sprite;

/// The desktop window that shows the current stage, which must outlive it. It keeps the screen's size, pauses the stage
/// while minimised, and on closing pauses it and asks it to quit. A window wider than a tablet keeps the game in its
/// middle.
///
///     const auto window = New<Window>("Quillo");
///     window->Input.Add(...);
///     window->Run();
class Window final : public virtual Object {
public:
    /// A zero size picks one that suits the display. Throws GraphicsUnavailableError, whose message is for the player.
    explicit Window(const std::string& title, glm::ivec2 size = {0, 0});
    ~Window() override;

    /// Raised between frames, in the order in which things happened.
    Event<const InputEvent&> Input;

    void SetIcon(const Sprite& drawing);

    /// Steps the stage at its frame rate until it is asked to quit.
    void Run();
    /// Handles what has happened since the last call; Run does this before each frame.
    void PollEvents();

private:
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    static void SetPaused(bool paused);
    void FitScreen();
    void Present();

    SDL_Window* Native_ = nullptr;
    std::unique_ptr<DisplayEvents> Events_;
    std::chrono::steady_clock::time_point LastPump_;
    std::chrono::steady_clock::time_point LastActivity_;
    Vector2 Pointer_{0};
    bool IsExposed_ = true;
};

/// The system's clipboard while a window is open; otherwise one of the process's own.
namespace Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Clipboard

/// Tells the input method where on the screen text is being typed, so that its candidates appear beside it.
void SetTextInputArea(const Rect& screenArea);

}  // namespace Velkor
