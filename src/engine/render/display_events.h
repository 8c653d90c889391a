#pragma once

#include <memory>

#include "engine/math/vector.h"

struct SDL_Window;

namespace Velkor {

/// What the display has sent to SDL and SDL has yet to take up, found without asking the display and waiting for its
/// answer. `x11` is the handle of the display's library, which SDL loaded.
class DisplayEvents {
public:
    DisplayEvents(void* x11, void* display, unsigned long window);
    /// Null for a window that is not on an X display.
    static std::unique_ptr<DisplayEvents> Of(SDL_Window* window);

    /// Whether the display's library offers what this needs.
    bool CanTell() const { return EventsQueued_ && CheckIfEvent_; }
    /// Whether the display has sent anything that SDL has yet to take up. What has reached the connection is read, in
    /// one read, and left queued for SDL.
    bool HaveCome() const;
    /// Whether one of them gives the window a size other than `size`. SDL's taking it up brings a whole frame.
    bool IsResizePending(glm::ivec2 size) const;

private:
    using Predicate = int (*)(void* display, void* event, char* argument);
    using CheckIfEvent = int (*)(void* display, void* event, Predicate predicate, char* argument);
    using EventsQueued = int (*)(void* display, int mode);

    EventsQueued EventsQueued_ = nullptr;
    CheckIfEvent CheckIfEvent_ = nullptr;
    void* Display_;
    unsigned long Window_;
};

}  // namespace Velkor
