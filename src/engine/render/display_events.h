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
    bool CanTell() const { return EventsQueued_ && CheckIfEvent_ && PeekEvent_ && NextEvent_; }
    /// Whether the display has sent anything that SDL has yet to take up. What has reached the connection is read, in
    /// one read, only once a look at the connection has found it there, and left queued for SDL, but for the display's
    /// notes that it has read pixels put on a window from shared memory, which SDL has no use for: those at the head of
    /// the queue are dropped. A screen at rest whose frames are made on the processor gets one such note for each,
    /// which would otherwise have SDL look for events, at several reads from the display a look, in every frame.
    bool HaveCome();
    /// Whether one of them gives the window a size other than `size`. SDL's taking it up brings a whole frame.
    bool IsResizePending(glm::ivec2 size);

private:
    using Predicate = int (*)(void* display, void* event, char* argument);
    using CheckIfEvent = int (*)(void* display, void* event, Predicate predicate, char* argument);
    using EventsQueued = int (*)(void* display, int mode);
    using TakeEvent = int (*)(void* display, void* event);
    using NextRequest = unsigned long (*)(void* display);

    /// Takes from the head of the queue, without reading from the display, the notes that pixels put were read.
    void DropNotesOfPixelsRead();
    /// Whether the display's connection holds what nobody has read yet, found without reading it.
    bool IsReadable() const;
    /// Whether no request has gone to the display since the queue last took in what the connection held. A library
    /// that waits for an answer through xcb on the same connection, as a GL driver may, takes in what came meanwhile to
    /// xcb's own queue, which neither a look at the connection nor Xlib's queue shows; its request comes first.
    bool IsQuiet() const;

    EventsQueued EventsQueued_ = nullptr;
    CheckIfEvent CheckIfEvent_ = nullptr;
    TakeEvent PeekEvent_ = nullptr;
    TakeEvent NextEvent_ = nullptr;
    NextRequest NextRequest_ = nullptr;
    /// The number that the next request would take when the queue last took in what the connection held.
    unsigned long RequestAtLastRead_ = 0;
    /// The type of the display's note that it has read pixels put from shared memory; none without that extension.
    int PixelsReadType_ = -1;
    void* Display_;
    unsigned long Window_;
    int Connection_ = -1;
};

}  // namespace Velkor
