#include "engine/render/gl_context.h"

#include <SDL.h>

#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLO_CHECKS_LEAKS
#include <dlfcn.h>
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
}

GlContext::~GlContext() {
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

void GlContext::Fail(const std::string& message) {
    if (Window_) SDL_DestroyWindow(Window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsUnavailableError(message);
}

}  // namespace Velkor
