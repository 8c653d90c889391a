#include "engine/render/display_resizes.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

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

DisplayResizes::DisplayResizes(void* x11, void* display, unsigned long window) : Display_(display), Window_(window) {
    if (!x11 || !display) return;
    EventsQueued_ = reinterpret_cast<EventsQueued>(dlsym(x11, "XEventsQueued"));
    CheckIfEvent_ = reinterpret_cast<CheckIfEvent>(dlsym(x11, "XCheckIfEvent"));
}

bool DisplayResizes::IsPending(glm::ivec2 size) const {
    // The display sends the window's new size to SDL as soon as it has resized it. As a rule nothing has come in since
    // SDL took up the events at the start of the frame, and a look at the queue needs only one read.
    if (EventsQueued_(Display_, QueuedAfterReading) == 0) return false;
    Search search{.Resized = Window_, .Size = size};
    XEvent event;
    CheckIfEvent_(Display_, &event, &NoteResize, reinterpret_cast<char*>(&search));
    return search.Found;
}

}  // namespace Velkor
