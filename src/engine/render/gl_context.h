#pragma once

#include <string>

#include "base/errors.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace Velkor {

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

private:
    void Create(const std::string& title, glm::ivec2 size, unsigned flags);
    [[noreturn]] void Fail(const std::string& message);

    SDL_Window* Window_ = nullptr;
    void* Context_ = nullptr;
};

}  // namespace Velkor
