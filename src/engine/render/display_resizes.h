#pragma once

#include "engine/math/vector.h"

namespace Velkor {

/// Tells from what the display has sent, without asking it and waiting for its answer, whether it has resized a window
/// since SDL last took up the window's events. `x11` is the handle of the display's library, which SDL loaded.
class DisplayResizes {
public:
    DisplayResizes(void* x11, void* display, unsigned long window);

    /// Whether the display's library offers what this needs.
    bool CanTell() const { return EventsQueued_ && CheckIfEvent_; }
    /// Whether an event that SDL has yet to take up gives the window a size other than `size`. SDL's taking it up
    /// brings a whole frame.
    bool IsPending(glm::ivec2 size) const;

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
