#include "engine/render/window_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <sys/ipc.h>
#include <sys/shm.h>

// The library's own header for those who send it requests, which also defines these.
#undef min
#undef max

#include <algorithm>
#include <bit>
#include <cstring>

namespace Velkor {
namespace {

/// The image is as wide as this and as high as the pixels that it must hold need; the parts' own widths lay them out.
constexpr int ImageWidth = 1024;
/// The image holds this many puts of the same size one after the other, up to a limit, and always one whole.
constexpr std::size_t FramesApart = 32;
constexpr std::size_t MostPixelsApart = std::size_t{1} << 20;
/// The display is asked to tell that it has read what was put only by a put that reaches the end of one of this many
/// equal sections of the image: it has then read all that was put before in that section. Each note that it sends is
/// a read or two of the connection, which at rest, with a put in every frame, would be most of a frame's system calls.
constexpr std::size_t Sections = 4;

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
    /// What XFlush does before it reads all that the connection holds; null where the library does not offer it.
    decltype(&_XSend) Send = nullptr;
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
    /// For each section of the image, the number of the request that last put pixels from it; 0 for none since the
    /// image was made.
    unsigned long SectionLastPut[Sections] = {};
    /// How many sections, from the first, this round of puts has begun to write.
    std::size_t SectionsEntered = 0;
    /// Where in the image, in pixels, the next put starts.
    std::size_t Next = 0;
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
    find(x11, state->Send, "_XSend");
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
    if (!pixels->Reserve(ImageWidth)) return nullptr;
    return pixels;
}

WindowPixels::WindowPixels(std::unique_ptr<State> state) : State_(std::move(state)) {}

WindowPixels::~WindowPixels() {
    Release();
    if (State_->Context) State_->FreeGC(State_->Connection, State_->Context);
    dlclose(State_->Extensions);
}

bool WindowPixels::Reserve(std::size_t pixels) {
    State& state = *State_;
    const std::size_t held = state.Image ? static_cast<std::size_t>(state.Image->width) * state.Image->height : 0;
    if (held >= pixels) return true;
    pixels = std::max(pixels, 2 * held);
    const int width = ImageWidth;
    const int height = static_cast<int>((pixels + ImageWidth - 1) / ImageWidth);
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
    state.Next = 0;
    state.SectionsEntered = 0;
    std::ranges::fill(state.SectionLastPut, 0);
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

bool WindowPixels::Put(const std::vector<PixelsToPut>& parts, int height) {
    // The parts lie one after the other in the image, each in rows of its own width.
    std::size_t pixels = 0;
    const PixelsToPut* last = nullptr;
    for (const PixelsToPut& part : parts) {
        if (part.Area.IsEmpty()) continue;
        pixels += static_cast<std::size_t>(part.Area.Pixels());
        last = &part;
    }
    if (!last) return true;
    State& state = *State_;
    if (!Reserve(std::max(pixels, std::min(pixels * FramesApart, MostPixelsApart)))) return false;
    // Each put goes on from where the last one ended, round the image: memory that the display read a frame ago is
    // still held in its side of the processor's caches, and costs more to write than memory that it read some frames
    // before.
    const std::size_t held = static_cast<std::size_t>(state.Image->width) * state.Image->height;
    if (state.Next + pixels > held) {
        state.Next = 0;
        state.SectionsEntered = 0;
    }
    const std::size_t sectionPixels = (held + Sections - 1) / Sections;
    const std::size_t firstSection = state.Next / sectionPixels;
    const std::size_t lastSection = (state.Next + pixels - 1) / sectionPixels;
    // A section is written again, from its start on, only once the display has read what was put from it in the last
    // round. Its last put then, or a later one, asked the display to say so, which the window's events have most
    // likely taken in since; only a display that has not is waited for.
    for (std::size_t section = std::max(firstSection, state.SectionsEntered); section <= lastSection; ++section) {
        const unsigned long written = state.SectionLastPut[section];
        if (written != 0 && state.LastProcessed(state.Connection) < written) state.Sync(state.Connection, False);
    }
    state.SectionsEntered = lastSection + 1;
    auto* next = reinterpret_cast<std::uint32_t*>(state.Image->data) + state.Next;
    state.Next += pixels;
    const bool endsSection = lastSection != firstSection || state.Next % sectionPixels == 0 || state.Next == held;
    for (const PixelsToPut& part : parts) {
        if (part.Area.IsEmpty()) continue;
        const glm::ivec2 extent = part.Area.Max - part.Area.Min;
        // The image's rows run from its top, the part's from its bottom; each part's rows lie one after the other, as
        // long as the part is wide.
        std::uint32_t* target = next;
        for (int row = extent.y - 1; row >= 0; --row, target += extent.x) {
            const std::uint8_t* source = part.Pixels + static_cast<std::size_t>(row) * part.RowPixels * 4;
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
        // The display finds the part by its offset in the shared memory, in rows as wide as the image it is given.
        XImage own = *state.Image;
        own.width = extent.x;
        own.height = extent.y;
        own.bytes_per_line = extent.x * static_cast<int>(sizeof *next);
        own.data = reinterpret_cast<char*>(next);
        next += static_cast<std::size_t>(extent.x) * extent.y;
        // Only the last put, which the display reads after the others, may ask it to tell when it is done.
        state.PutImage(state.Connection, state.Target, state.Context, &own, 0, 0, part.Area.Min.x,
                       height - part.Area.Max.y, static_cast<unsigned>(extent.x), static_cast<unsigned>(extent.y),
                       &part == last && endsSection);
    }
    const unsigned long put = state.FollowingRequest(state.Connection) - 1;
    std::fill(&state.SectionLastPut[firstSection], &state.SectionLastPut[lastSection] + 1, put);
    Send(state);
    return true;
}

void WindowPixels::Send(State& state) {
    // XFlush goes on to read all that the display has sent, which is nothing as a rule, or a note of pixels read that
    // the window's events take in next frame as they look for events anyway.
    if (!state.Send) {
        state.Flush(state.Connection);
        return;
    }
    LockDisplay(state.Connection);
    state.Send(state.Connection, nullptr, 0);
    UnlockDisplay(state.Connection);
}

}  // namespace Velkor
