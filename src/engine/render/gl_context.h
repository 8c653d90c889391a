#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace Velkor {

struct PixelArea;
struct PixelsToPut;
class DisplayEvents;
class WindowPixels;

/// There is no display, or it has no OpenGL ES 3. The message is meant for the player.
struct GraphicsUnavailableError : Error {
    using Error::Error;
};

/// A window with a current OpenGL ES 3 context. There is at most one at a time.
class GlContext {
public:
    /// Needs no display.
    GlContext();
    /// A resizable window on the display, hidden until its owner shows it.
    GlContext(const std::string& title, glm::ivec2 size);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* NativeWindow() const { return Window_; }

    /// The window's size in pixels.
    glm::ivec2 DrawableSize() const;
    /// Whether the window can be shown a few parts of the back buffer at a time, keeping what it showed elsewhere.
    bool CanShowParts() const { return CopyPart_ != nullptr; }
    /// Shows the whole back buffer on the window. What the back buffer holds afterwards is undefined.
    void ShowWhole();
    /// Shows only these parts of the back buffer, in pixels from the window's bottom left corner; the rest of the
    /// window, and the whole back buffer, stay as they were. Needs CanShowParts.
    void ShowParts(const std::vector<PixelArea>& areas);
    /// Whether the window can be shown pixels made apart from GL; no longer once the display has refused them room.
    bool CanPutParts() const { return Pixels_ != nullptr; }
    /// Shows these parts over what the window shows; the back buffer stays as it was. Needs CanPutParts.
    void PutParts(const std::vector<PixelsToPut>& parts);

private:
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void Create(const std::string& title, glm::ivec2 size, unsigned flags);
    /// Finds how the window can be shown parts of a frame: GLX's copy of a part of the back buffer and, only where
    /// there is that, the display's events and the memory that the display shares for parts made on the processor.
    void FindPartShowing();
    /// Whether the display's window still has the size that SDL last told, for which the frame was laid out, as far as
    /// the events that the display has sent tell; a resize that they have yet to bring is left to DropRefusedCopies.
    bool KeepsItsSize() const;
    [[noreturn]] void Fail(const std::string& message);

    SDL_Window* Window_ = nullptr;
    void* Context_ = nullptr;
    CopyPart CopyPart_ = nullptr;
    std::unique_ptr<DisplayEvents> Events_;
    void* Display_ = nullptr;
    unsigned long Drawable_ = 0;
    std::unique_ptr<WindowPixels> Pixels_;
};

}  // namespace Velkor
