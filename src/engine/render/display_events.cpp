#include "engine/render/display_events.h"

#include <SDL.h>
#include <dlfcn.h>
#include <poll.h>

// Last, since Xlib's macros would change what the headers above declare.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shm.h>

namespace Velkor {
namespace {

struct Search {
    ::Window Resized;
    glm::ivec2 Size;
    bool Found = false;
};

/// Takes no event from the queue: it only notes one that resizes the window.
int NoteResize(void*, void* event, char* argument) {
    const XEvent& each = *static_cast<const XEvent*>(event);
    Search& search = *reinterpret_cast<Search*>(argument);
    if (each.type == ConfigureNotify && each.xconfigure.window == search.Resized &&
        glm::ivec2(each.xconfigure.width, each.xconfigure.height) != search.Size) {
        search.Found = true;
    }
    return False;
}

}  // namespace

DisplayEvents::DisplayEvents(void* x11, void* display, unsigned long window) : Display_(display), Window_(window) {
    if (!x11 || !display) return;
    Connection_ = ConnectionNumber(static_cast<::Display*>(display));
    EventsQueued_ = reinterpret_cast<EventsQueued>(dlsym(x11, "XEventsQueued"));
    CheckIfEvent_ = reinterpret_cast<CheckIfEvent>(dlsym(x11, "XCheckIfEvent"));
    PeekEvent_ = reinterpret_cast<TakeEvent>(dlsym(x11, "XPeekEvent"));
    NextEvent_ = reinterpret_cast<TakeEvent>(dlsym(x11, "XNextEvent"));
    NextRequest_ = reinterpret_cast<NextRequest>(dlsym(x11, "XNextRequest"));
    const auto queryExtension = reinterpret_cast<decltype(&XQueryExtension)>(dlsym(x11, "XQueryExtension"));
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (queryExtension &&
        queryExtension(static_cast<::Display*>(display), "MIT-SHM", &opcode, &firstEvent, &firstError)) {
        PixelsReadType_ = firstEvent + ShmCompletion;
    }
}

std::unique_ptr<DisplayEvents> DisplayEvents::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // SDL's own, loaded with the display.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return nullptr;
    auto events = std::make_unique<DisplayEvents>(x11, info.info.x11.display, info.info.x11.window);
    dlclose(x11);
    if (!events->CanTell()) return nullptr;
    return events;
}

bool DisplayEvents::HaveCome() {
    // Asking whether the connection holds anything costs a fraction of a read that finds nothing, above all right after
    // the process wakes for a frame. What Xlib read as it waited for an answer lies in its queue already, but what xcb
    // read for another library lies in xcb's own until the next read.
    if (EventsQueued_(Display_, QueuedAlready) == 0 && IsQuiet() && !IsReadable()) return false;
    if (NextRequest_) RequestAtLastRead_ = NextRequest_(Display_);
    if (EventsQueued_(Display_, QueuedAfterReading) == 0) return false;
    DropNotesOfPixelsRead();
    return EventsQueued_(Display_, QueuedAlready) != 0;
}

bool DisplayEvents::IsQuiet() const {
    return NextRequest_ && NextRequest_(Display_) == RequestAtLastRead_;
}

bool DisplayEvents::IsReadable() const {
    pollfd connection{.fd = Connection_, .events = POLLIN, .revents = 0};
    // A connection that cannot be looked at is read, as before.
    return Connection_ < 0 || poll(&connection, 1, 0) != 0;
}

void DisplayEvents::DropNotesOfPixelsRead() {
    if (PixelsReadType_ < 0) return;
    // Either call reads from the display only when the queue is empty, which it is not here.
    XEvent event;
    while (EventsQueued_(Display_, QueuedAlready) != 0) {
        PeekEvent_(Display_, &event);
        if (event.type != PixelsReadType_) return;
        NextEvent_(Display_, &event);
    }
}

bool DisplayEvents::IsResizePending(glm::ivec2 size) {
    // The display sends the window's new size to SDL as soon as it has resized it. As a rule nothing has come in since
    // SDL took up the events at the start of the frame, and a look at the queue needs only one read.
    if (!HaveCome()) return false;
    Search search{.Resized = Window_, .Size = size};
    XEvent event;
    CheckIfEvent_(Display_, &event, &NoteResize, reinterpret_cast<char*>(&search));
    return search.Found;
}

}  // namespace Velkor
