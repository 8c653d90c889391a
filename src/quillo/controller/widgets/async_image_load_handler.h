#pragma once

#include <vector>

#include "base/task.h"
#include "quillo/engine/lazy_image/lazy_image_controller.h"

namespace Velkor::Quillo::Controller {

/// Waits until a set of lazy images show their pictures, or their default ones.
class AsyncImageLoadHandler {
public:
    explicit AsyncImageLoadHandler(const std::vector<Handle<Engine::LazyImageController>>& lazyImages);

    /// Ends as cancelled if an image is destroyed before it has loaded.
    Task<> ImagesReady() const { return WhenAll(LoadImageTasks_); }

private:
    std::vector<Task<>> LoadImageTasks_;
};

}  // namespace Velkor::Quillo::Controller
