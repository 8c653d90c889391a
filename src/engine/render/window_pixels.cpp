#include "engine/render/window_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Velkor {
namespace {

/// Set while the display is first asked to share memory, which it refuses with an error rather than an answer.
bool wasRefused = false;

int NoteRefusal(Display*, XErrorEvent*) {
    wasRefused = true;
    return 0;
}

/// Where a channel's byte lies in a pixel, from its mask; -1 unless the mask is a whole byte.
int ShiftOf(unsigned long mask) {
    for (int shift = 0; shift <= 24; shift += 8) {
        if (mask == 0xFFul << shift) return shift;
    }
    return -1;
}

}  // namespace

struct WindowPixels::State {
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XCreateGC) CreateGC = nullptr;
    decltype(&XFreeGC) FreeGC = nullptr;
    decltype(&XSync) Sync = nullptr;
    decltype(&XFlush) Flush = nullptr;
    decltype(&XNextRequest) FollowingRequest = nullptr;
    decltype(&XLastKnownRequestProcessed) LastProcessed = nullptr;
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XShmQueryExtension) QueryExtension = nullptr;
    decltype(&XShmCreateImage) CreateImage = nullptr;
    decltype(&XShmAttach) Attach = nullptr;
    decltype(&XShmDetach) Detach = nullptr;
    decltype(&XShmPutImage) PutImage = nullptr;
    void* Extensions = nullptr;  // The library of the display's extensions, loaded here.

    Display* Connection = nullptr;
    Window Target = 0;
    Visual* Kind = nullptr;
    int Depth = 0;
    GC Context = nullptr;
    XImage* Image = nullptr;
    XShmSegmentInfo Segment{};
    /// The number of the request that last put the image, after which the display tells that it has read it.
    unsigned long LastPut = 0;
    int Shifts[3] = {};
    /// Whether red, green and blue lie at 16, 8 and 0, where a pixel read whole holds them at 0, 8 and 16.
    bool IsReversed = false;
};

std::unique_ptr<WindowPixels> WindowPixels::Open(void* x11, void* display, unsigned long window) {
    if (!x11 || !display || window == 0) return nullptr;
    auto state = std::make_unique<State>();
    state->Extensions = dlopen("libXext.so.6", RTLD_LAZY);
    if (!state->Extensions) return nullptr;
    const auto find = []<class Function>(void* library, Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    void* const extensions = state->Extensions;
    const bool found =
        find(x11, state->GetWindowAttributes, "XGetWindowAttributes") && find(x11, state->CreateGC, "XCreateGC") &&
        find(x11, state->FreeGC, "XFreeGC") && find(x11, state->Sync, "XSync") && find(x11, state->Flush, "XFlush") &&
        find(x11, state->FollowingRequest, "XNextRequest") &&
        find(x11, state->LastProcessed, "XLastKnownRequestProcessed") &&
        find(x11, state->SetErrorHandler, "XSetErrorHandler") &&
        find(extensions, state->QueryExtension, "XShmQueryExtension") &&
        find(extensions, state->CreateImage, "XShmCreateImage") && find(extensions, state->Attach, "XShmAttach") &&
        find(extensions, state->Detach, "XShmDetach") && find(extensions, state->PutImage, "XShmPutImage");
    state->Connection = static_cast<Display*>(display);
    state->Target = window;
    XWindowAttributes attributes{};
    if (!found || !state->QueryExtension(state->Connection) ||
        !state->GetWindowAttributes(state->Connection, window, &attributes) || !attributes.visual ||
        (attributes.visual->c_class != TrueColor && attributes.visual->c_class != DirectColor)) {
        dlclose(extensions);
        return nullptr;
    }
    // A window of direct colour, as GL may choose, keeps its colour maps at their identity, as GL's own images take.
    state->Kind = attributes.visual;
    state->Depth = attributes.depth;
    const unsigned long masks[3] = {attributes.visual->red_mask, attributes.visual->green_mask,
                                    attributes.visual->blue_mask};
    for (int channel = 0; channel < 3; ++channel) {
        state->Shifts[channel] = ShiftOf(masks[channel]);
        if (state->Shifts[channel] < 0) {
            dlclose(extensions);
            return nullptr;
        }
    }
    state->IsReversed = std::endian::native == std::endian::little && state->Shifts[0] == 16 && state->Shifts[1] == 8 &&
                        state->Shifts[2] == 0;
    state->Context = state->CreateGC(state->Connection, window, 0, nullptr);
    std::unique_ptr<WindowPixels> pixels(new WindowPixels(std::move(state)));
    // A display on another machine shares no memory, which is only found out by trying.
    if (!pixels->Reserve(64, 64)) return nullptr;
    return pixels;
}

WindowPixels::WindowPixels(std::unique_ptr<State> state) : State_(std::move(state)) {}

WindowPixels::~WindowPixels() {
    Release();
    if (State_->Context) State_->FreeGC(State_->Connection, State_->Context);
    dlclose(State_->Extensions);
}

bool WindowPixels::Reserve(int width, int height) {
    State& state = *State_;
    if (state.Image && state.Image->width >= width && state.Image->height >= height) return true;
    if (state.Image) {
        width = std::max(width, state.Image->width);
        height = std::max(height, state.Image->height);
    }
    Release();
    XImage* const image =
        state.CreateImage(state.Connection, state.Kind, static_cast<unsigned>(state.Depth), ZPixmap, nullptr,
                          &state.Segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return false;
    const bool isNative = image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    if (image->bits_per_pixel != 32 || !isNative) {
        XDestroyImage(image);
        return false;
    }
    state.Segment.shmid =
        shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height, IPC_CREAT | 0600);
    if (state.Segment.shmid < 0) {
        XDestroyImage(image);
        return false;
    }
    state.Segment.shmaddr = image->data = static_cast<char*>(shmat(state.Segment.shmid, nullptr, 0));
    state.Segment.readOnly = True;
    if (state.Segment.shmaddr == reinterpret_cast<char*>(-1)) {
        shmctl(state.Segment.shmid, IPC_RMID, nullptr);
        image->data = nullptr;
        XDestroyImage(image);
        return false;
    }
    wasRefused = false;
    const auto former = state.SetErrorHandler(&NoteRefusal);
    state.Attach(state.Connection, &state.Segment);
    state.Sync(state.Connection, False);
    state.SetErrorHandler(former);
    // Freed once both sides have let go of it.
    shmctl(state.Segment.shmid, IPC_RMID, nullptr);
    state.Image = image;
    if (!wasRefused) return true;
    shmdt(state.Segment.shmaddr);
    image->data = nullptr;
    XDestroyImage(image);
    state.Image = nullptr;
    return false;
}

void WindowPixels::Release() {
    State& state = *State_;
    if (!state.Image) return;
    state.Detach(state.Connection, &state.Segment);
    state.Sync(state.Connection, False);
    shmdt(state.Segment.shmaddr);
    state.Image->data = nullptr;
    XDestroyImage(state.Image);
    state.Image = nullptr;
}

bool WindowPixels::Put(const std::vector<ComposedPart>& parts, int height) {
    // The parts are laid one above the other in the image, and each is put from its own rows.
    int width = 0;
    int rows = 0;
    for (const ComposedPart& part : parts) {
        if (part.Area.IsEmpty()) continue;
        width = std::max(width, part.Area.Max.x - part.Area.Min.x);
        rows += part.Area.Max.y - part.Area.Min.y;
    }
    if (width == 0 || rows == 0) return true;
    State& state = *State_;
    // The image is written again only once the display has read it. The last put asked it to say so with an event,
    // which the window's events have most likely taken in since; only a display that has not is waited for.
    if (state.LastPut != 0 && state.LastProcessed(state.Connection) < state.LastPut)
        state.Sync(state.Connection, False);
    if (!Reserve(width, rows)) return false;
    XImage& image = *state.Image;
    int top = 0;
    for (const ComposedPart& part : parts) {
        if (part.Area.IsEmpty()) continue;
        const glm::ivec2 extent = part.Area.Max - part.Area.Min;
        for (int row = 0; row < extent.y; ++row) {
            // The part's rows run from its bottom, the image's from its top.
            auto* const target = reinterpret_cast<std::uint32_t*>(
                image.data + static_cast<std::size_t>(top + extent.y - 1 - row) * image.bytes_per_line);
            const std::uint8_t* source = &part.Pixels[static_cast<std::size_t>(row) * extent.x * 4];
            if (state.IsReversed) {
                // Red, green and blue from the top byte down, as most displays keep them: the same bytes the other
                // way round, which the compiler does for several pixels at once.
                for (int x = 0; x < extent.x; ++x, source += 4) {
                    std::uint32_t pixel = 0;
                    std::memcpy(&pixel, source, sizeof pixel);
                    target[x] = (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
                }
                continue;
            }
            for (int x = 0; x < extent.x; ++x, source += 4) {
                target[x] = std::uint32_t{source[0]} << state.Shifts[0] | std::uint32_t{source[1]} << state.Shifts[1] |
                            std::uint32_t{source[2]} << state.Shifts[2];
            }
        }
        top += extent.y;
        // Only the last put, which the display reads after the others, tells when it is done.
        state.PutImage(state.Connection, state.Target, state.Context, &image, 0, top - extent.y, part.Area.Min.x,
                       height - part.Area.Max.y, static_cast<unsigned>(extent.x), static_cast<unsigned>(extent.y),
                       top == rows);
    }
    state.LastPut = state.FollowingRequest(state.Connection) - 1;
    state.Flush(state.Connection);
    return true;
}

}  // namespace Velkor
