/*
 * Turns each image still loading into a task that ends on its load event; null and finished images
 * add none.
 */
#include "quillo/controller/widgets/async_image_load_handler.h"

namespace Velkor::Quillo::Controller {
namespace {

Task<> UntilLoaded(Handle<Engine::LazyImageController> image) {
    const TaskCompletionSource<> loaded(image->DestroyToken());
    // Kept in a variable because Remove must get the same listener that Add got.
    const Action<> listener = loaded.Completer();
    image->OnImageLoaded.Add(listener);
    co_await loaded.GetTask();
    image->OnImageLoaded.Remove(listener);
}

}  // namespace

AsyncImageLoadHandler::AsyncImageLoadHandler(const std::vector<Handle<Engine::LazyImageController>>& lazyImages) {
    for (const auto& image : lazyImages) {
        if (image && !image->LoadFinished()) LoadImageTasks_.push_back(UntilLoaded(image));
    }
}

}  // namespace Velkor::Quillo::Controller
