#include "engine/render/gl_context.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <string_view>

#include "engine/render/display_events.h"
#include "engine/render/draw_list.h"
#include "engine/render/refused_copies.h"
#include "engine/render/window_pixels.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLO_CHECKS_LEAKS
#include <link.h>

#include <set>
#endif
#endif

namespace Velkor {
namespace {

#ifdef QUILLO_CHECKS_LEAKS
/// The graphics driver does not free all that it allocates for a display, and it is unloaded when the display closes,
/// so the leak checker would find those blocks with nothing left to name them by. Keeping the libraries that a context
/// brings in loaded for the rest of the process leaves them reachable and named.
class DriverKeeper {
public:
    DriverKeeper() : before_(Loaded()) {}
    DriverKeeper(const DriverKeeper&) = delete;
    DriverKeeper& operator=(const DriverKeeper&) = delete;

    ~DriverKeeper() {
        for (const std::string& library : Loaded()) {
            if (!before_.contains(library)) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }

private:
    static std::set<std::string> Loaded() {
        std::set<std::string> names;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* found) {
                if (*info->dlpi_name) static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
                return 0;
            },
            &names);
        return names;
    }

    std::set<std::string> before_;
};
#else
struct DriverKeeper {};
#endif

/// Whether a list of extension names, each followed by a space or the end, holds this one.
bool HasExtension(const char* list, std::string_view name) {
    for (const char* at = list; at && (at = std::strstr(at, name.data())); at += name.size()) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[name.size()] == ' ' || at[name.size()] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

}  // namespace

GlContext::GlContext() {
    [[maybe_unused]] const DriverKeeper keeper;
    // Without this SDL would turn Ctrl+C into an event that nobody polls.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (status != 0) throw GraphicsUnavailableError(std::string("Cannot draw off screen: ") + SDL_GetError());
    Create("", {1, 1}, 0);
}

GlContext::GlContext(const std::string& title, glm::ivec2 size) {
    [[maybe_unused]] const DriverKeeper keeper;
    const std::string noDisplay =
        "There is no display to open a window on. Start " + title + " from a desktop session.";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw GraphicsUnavailableError(noDisplay);
    // SDL falls back on these when it finds no display, and they show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") Fail(noDisplay);
    Create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    FindPartShowing();
}

GlContext::~GlContext() {
    Pixels_.reset();
    SDL_GL_DeleteContext(Context_);
    SDL_DestroyWindow(Window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    Window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    Context_ = Window_ ? SDL_GL_CreateContext(Window_) : nullptr;
    if (!Context_) Fail(std::string("The graphics driver does not offer OpenGL ES 3.0: ") + SDL_GetError());
}

glm::ivec2 GlContext::DrawableSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(Window_, &size.x, &size.y);
    return size;
}

void GlContext::ShowWhole() {
    SDL_GL_SwapWindow(Window_);
}

void GlContext::ShowParts(const std::vector<PixelArea>& areas) {
    // The display may have resized the window since this frame was laid out, and it refuses a copy that reaches past
    // the window's new bounds by ending the program. The resize itself brings a whole frame.
    if (!KeepsItsSize()) return;
    for (const PixelArea& area : areas) {
        if (!area.IsEmpty())
            CopyPart_(Display_, Drawable_, area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y);
    }
}

void GlContext::PutParts(const std::vector<PixelsToPut>& parts) {
    // A window that the display has resized since the frame was laid out, which the resize itself follows with a whole
    // frame, keeps its pixels by its top left corner, as the parts stand: they are put as they are, and it cuts them.
    // A display that refuses the room for them has them drawn by GL from then on: the next frame that GL draws draws
    // again the stale parts, these among them, that the window lacks.
    if (!Pixels_->Put(parts, DrawableSize().y)) Pixels_.reset();
}

bool GlContext::KeepsItsSize() const {
    return !Events_ || !Events_->IsResizePending(DrawableSize());
}

void GlContext::FindPartShowing() {
    // Only GLX has a way to copy a part of the back buffer to the window without a swap, and SDL may have chosen EGL:
    // it is GLX's when GLX's own current context is SDL's. Its library is SDL's to load and unload.
    constexpr int ScreenAttribute = 0x800C;
    void* library = dlopen("libGLX.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library) return;
    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        return function != nullptr;
    };
    void* (*currentContext)() = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    const char* (*extensions)(void*, int) = nullptr;
    const bool found = find(currentContext, "glXGetCurrentContext") && find(currentDisplay, "glXGetCurrentDisplay") &&
                       find(currentDrawable, "glXGetCurrentDrawable") && find(queryContext, "glXQueryContext") &&
                       find(extensions, "glXQueryExtensionsString");
    int screen = 0;
    if (found && Context_ && currentContext() == Context_ && currentDisplay() &&
        queryContext(currentDisplay(), Context_, ScreenAttribute, &screen) == 0 &&
        HasExtension(extensions(currentDisplay(), screen), "GLX_MESA_copy_sub_buffer")) {
        Display_ = currentDisplay();
        Drawable_ = currentDrawable();
        if (Drawable_ != 0) CopyPart_ = reinterpret_cast<CopyPart>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }
    dlclose(library);
    // SDL's own, loaded with the display.
    if (void* x11 = CopyPart_ ? dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD) : nullptr) {
        Events_ = std::make_unique<DisplayEvents>(x11, Display_, Drawable_);
        if (!Events_->CanTell()) Events_.reset();
        // The window can still change size between that check and the copy.
        DropRefusedCopies(x11, Display_);
        Pixels_ = WindowPixels::Open(x11, Display_, Drawable_);
        dlclose(x11);
    }
}

void GlContext::Fail(const std::string& message) {
    if (Window_) SDL_DestroyWindow(Window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsUnavailableError(message);
}

}  // namespace Velkor
