#include "engine/render/refused_copies.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

namespace Velkor {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

/// The request code of the shared-memory extension, through which the software GL copies frames to the window.
int sharedMemoryRequest = -1;
/// That extension's request which puts an image on a window.
constexpr int SharedMemoryPutImage = 3;

ErrorHandler formerHandler = nullptr;

int DropRefusedCopy(Display* display, XErrorEvent* error) {
    const bool isRefusedCopy = error->error_code == BadValue && error->request_code == sharedMemoryRequest &&
                               error->minor_code == SharedMemoryPutImage;
    if (isRefusedCopy) return 0;
    return formerHandler ? formerHandler(display, error) : 0;
}

}  // namespace

void DropRefusedCopies(void* x11, void* display) {
    using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
    const auto queryExtension = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    if (!setHandler || !queryExtension || !display) return;
    int request = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (queryExtension(static_cast<Display*>(display), "MIT-SHM", &request, &firstEvent, &firstError))
        sharedMemoryRequest = request;
    const ErrorHandler former = setHandler(&DropRefusedCopy);
    // A second window finds this one in place.
    if (former != &DropRefusedCopy) formerHandler = former;
}

}  // namespace Velkor
