/*
 * Opens the game's window through the graphics device, runs the frame loop and turns SDL events
 * into the engine's input events. Each turn of the loop takes up events, steps the stage, whose
 * draw phase calls back to present the picture, and then waits until the next frame is due. The
 * file-level geometry ties the parts together: it is measured when the window opens and on size or
 * display changes, and is read to place the pointer, the picture and the text input area. While it
 * is empty there is no window, and the clipboard functions keep to a string of their own.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "base/threads.h"
#include "engine/render/display_events.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

constexpr glm::ivec2 SmallestSize{225, 400};
constexpr int IconSide = 128;
// Width over height. A wider window keeps its full height and leaves bars at the sides.
constexpr float WidestAspect = 3.f / 4;
constexpr float ShareOfDisplayHeight = 0.88f;
/// While the display sends nothing, SDL is still asked this often to do what it does besides taking up its events.
constexpr std::chrono::milliseconds QuietPumpInterval(100);
/// For so long after something last came, SDL is asked in every frame, since what an input method or a change of
/// focus brings may follow by other ways than the display, or after a delay of SDL's own.
constexpr std::chrono::seconds BusyTime(1);

/// How the screen lies in the window, of which there is one at most.
struct WindowGeometry {
    glm::ivec2 Origin;
    // SDL gives window and mouse coordinates in points, and a dense display may have several
    // pixels to each.
    Vector2 PixelsPerPoint;
    float HeightInPixels;
};
std::optional<WindowGeometry> geometry;

std::string ownClipboard;

// In points, with the reference proportions: a usable height of 1000 gives a window 880 high.
glm::ivec2 SizeForDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::ReferenceSize / 2;
    const float scale = ShareOfDisplayHeight * static_cast<float>(usable.h) / Screen::ReferenceSize.y;
    return glm::round(Vector2(Screen::ReferenceSize) * scale);
}

/// Goes by the key's place when its letter is not Latin, so that Ctrl+C also works on a Cyrillic layout.
std::optional<Key> ShortcutOf(const SDL_Keysym& key) {
    // A Cyrillic letter has a code above SDLK_DELETE, so the key two places after A in scancode
    // order counts as C. A Latin letter keeps its own code, so a layout that moves the letters is
    // followed.
    const bool isLetterPlace = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    switch (key.sym > SDLK_DELETE && isLetterPlace ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym) {
        case SDLK_a:
            return Key::SelectAll;
        case SDLK_c:
            return Key::Copy;
        case SDLK_x:
            return Key::Cut;
        case SDLK_v:
            return Key::Paste;
        default:
            return std::nullopt;
    }
}

std::optional<KeyInput> ToKeyInput(const SDL_KeyboardEvent& event) {
    static constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},      {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    const bool control = (event.keysym.mod & KMOD_CTRL) != 0;
    std::optional<Key> key = control ? ShortcutOf(event.keysym) : std::nullopt;
    // Runs with Ctrl held too, so Ctrl+Left comes out as Left with Control set. Keys found in
    // neither way yield nothing; what they type arrives as text events.
    for (const auto& [code, meaning] : Keys) {
        if (code == event.keysym.sym) key = meaning;
    }
    if (!key) return std::nullopt;
    return KeyInput{.Code = *key,
                    .IsDown = event.state == SDL_PRESSED,
                    .IsRepeat = event.repeat != 0,
                    .Shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .Control = control};
}

// Needs the geometry to be set. Half a point is added to hit the point's centre, and y is turned
// to grow upwards. With 2 pixels per point, a height of 800 and an origin at x 100, point (150, 0)
// becomes pixel (301, 1) and then (201, 799). Over the left bar x is negative.
Vector2 ToScreen(int x, int y) {
    const Vector2 pixel = (Vector2(x, y) + 0.5f) * geometry->PixelsPerPoint;
    return Vector2(pixel.x, geometry->HeightInPixels - pixel.y) - Vector2(geometry->Origin);
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Made at its size at once: a window enlarged after it is made draws its first frame at its former size, black
    // around it, until the display has taken the new one. The display is asked through the video subsystem that the
    // window holds next, not through an earlier device's, which may be off screen.
    GraphicsDevice::Close();
    // SDL counts the holders of a subsystem. This hold is given back only after the window has
    // taken its own, or when opening fails, so video isn't shut down and started again in between.
    const bool asksDisplay = (size.x <= 0 || size.y <= 0) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (size.x <= 0 || size.y <= 0) size = asksDisplay ? SizeForDisplay() : SmallestSize;
    try {
        Native_ = GraphicsDevice::OpenWindow(title, glm::max(size, SmallestSize)).Context().NativeWindow();
    } catch (...) {
        if (asksDisplay) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    if (asksDisplay) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetWindowMinimumSize(Native_, SmallestSize.x, SmallestSize.y);
    Events_ = DisplayEvents::Of(Native_);
    SDL_ShowWindow(Native_);
    SDL_GL_SetSwapInterval(1);
    SDL_StartTextInput();
    // Must come before Present is registered and events are polled, since both read the geometry
    // without checking it.
    FitScreen();
    Stage::Current().Phase(FramePhase::Draw).Add(Bind(this, &Window::Present));
}

Window::~Window() {
    geometry.reset();
    GraphicsDevice::Close();
}

void Window::SetIcon(const Sprite& drawing) {
    Bitmap icon = drawing.Rasterize(IconSide);
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL copies the icon,
    // so both may go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.Pixels.data(), icon.Width, icon.Height, 32, icon.Width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Native_, surface);
    SDL_FreeSurface(surface);
}

void Window::Run() {
    using SteadyClock = std::chrono::steady_clock;
    Stage& stage = Stage::Current();
    auto due = SteadyClock::now();
    while (!stage.IsQuitRequested()) {
        PollEvents();
        stage.Step();
        const std::chrono::duration<double> interval(stage.FrameInterval().TotalSeconds());
        // A frame on time is due one interval after the last due moment, so small delays don't add
        // up. A late one is due at once and the lost time is not caught up: with 16 ms and a last
        // due time of 100, a step ending at 110 waits until 116, one ending at 130 doesn't wait.
        due = std::max(due + std::chrono::duration_cast<SteadyClock::duration>(interval), SteadyClock::now());
        MainThread::RunUntil(due);
    }
}

void Window::PollEvents() {
    // SDL reads from the display several times in each look for its events. While nothing comes, one read tells so.
    const auto now = std::chrono::steady_clock::now();
    bool pumps = !Events_ || now - LastPump_ >= QuietPumpInterval || now - LastActivity_ < BusyTime;
    if (!pumps && Events_->HaveCome()) {
        pumps = true;
        LastActivity_ = now;
    }
    if (pumps) {
        SDL_PumpEvents();
        LastPump_ = now;
    }
    bool hadAny = false;
    // Unlike SDL_PollEvent, this only empties the queue and doesn't pump, so it costs no read of
    // the display in quiet frames.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        hadAny = true;
        OnEvent(event);
    }
    if (hadAny) LastActivity_ = now;
}

void Window::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Comes before the quit request, after which SetPaused does nothing.
            SetPaused(true);
            return Stage::Current().RequestQuit();
        case SDL_WINDOWEVENT:
            return OnWindowEvent(event.window);
        case SDL_MOUSEMOTION:
            Pointer_ = ToScreen(event.motion.x, event.motion.y);
            return Input.Invoke(PointerInput{PointerInput::Action::Move, Pointer_});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Pointer_ = ToScreen(event.button.x, event.button.y);
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            return Input.Invoke(PointerInput{isDown ? PointerInput::Action::Down : PointerInput::Action::Up, Pointer_});
        }
        case SDL_MOUSEWHEEL:
            // Uses the position kept from the last motion or left-button event.
            return Input.Invoke(WheelInput{Pointer_, {event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const std::optional<KeyInput> key = ToKeyInput(event.key)) Input.Invoke(*key);
            return;
        case SDL_TEXTINPUT:
            return Input.Invoke(TextInput{event.text.text});
        case SDL_TEXTEDITING:
            return Input.Invoke(CompositionInput{event.edit.text});
        default:
            return;
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return FitScreen();
        case SDL_WINDOWEVENT_EXPOSED:
            IsExposed_ = true;
            return;
        case SDL_WINDOWEVENT_MINIMIZED:
            return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            IsExposed_ = true;
            return SetPaused(false);
        default:
            return;
    }
}

void Window::SetPaused(bool paused) {
    Stage& stage = Stage::Current();
    if (stage.IsPaused() != paused && !stage.IsQuitRequested()) stage.SetPaused(paused);
}

void Window::FitScreen() {
    glm::ivec2 points(1);
    glm::ivec2 pixels(1);
    SDL_GetWindowSize(Native_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(Native_, &pixels.x, &pixels.y);
    const int width = std::min(pixels.x, static_cast<int>(static_cast<float>(pixels.y) * WidestAspect));
    // At least one point is assumed, to avoid dividing by zero. A drawable of 1600 by 1000 gives a
    // screen 750 wide that starts at x 425.
    geometry = {
        {(pixels.x - width) / 2, 0}, Vector2(pixels) / Vector2(glm::max(points, 1)), static_cast<float>(pixels.y)};
    IsExposed_ = true;
    Screen::Current().SetSize({width, pixels.y});
}

void Window::Present() {
    Renderer& renderer = Renderer::Current();
    // Cleared before drawing; an exposed window is redrawn even if the renderer has nothing new.
    const bool isExposed = std::exchange(IsExposed_, false);
    if (!isExposed && !renderer.NeedsFrame()) return;
    if (renderer.DrawFrame(geometry->Origin, isExposed)) GraphicsDevice::Current().Show();
}

std::string Clipboard::Text() {
    if (!geometry) return ownClipboard;
    // SDL hands over ownership of this text, which must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (geometry) {
        SDL_SetClipboardText(text.c_str());
    } else {
        ownClipboard = text;
    }
}

void SetTextInputArea(const Rect& screenArea) {
    if (!geometry) return;
    // The reverse of ToScreen: SDL wants the top left corner in points from the top. With a height
    // of 800, a top edge at 300 and 2 pixels per point, y is 250.
    const Vector2 topLeft(screenArea.X + static_cast<float>(geometry->Origin.x),
                          geometry->HeightInPixels - screenArea.YMax());
    const glm::ivec2 position = topLeft / geometry->PixelsPerPoint;
    const glm::ivec2 size = screenArea.Size() / geometry->PixelsPerPoint;
    const SDL_Rect area{position.x, position.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
}

}  // namespace Velkor
