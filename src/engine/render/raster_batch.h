#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace Velkor {

/// The small drawings that one frame needs rasterised, made side by side on a few threads while the frame goes on being
/// painted, and waited for before it is drawn. A screen that comes in with a dozen new icons so costs the main thread
/// about one of them instead of all. The main thread makes those that no thread has begun by the time it waits.
class RasterBatch {
public:
    RasterBatch();
    RasterBatch(const RasterBatch&) = delete;
    RasterBatch& operator=(const RasterBatch&) = delete;
    ~RasterBatch();

    /// Starts rasterising the drawing at that size, unless this batch does already.
    void Add(const Sprite& sprite, const Atlas::Key& key);
    bool IsEmpty() const { return Jobs_.empty(); }

    /// Waits for what was added and hands each to `place`, in the order added, on this thread; then the batch is empty.
    /// A drawing that could not be rasterised is handed over with its failure and an empty bitmap.
    void Finish(const std::function<void(const Atlas::Key&, Bitmap, std::exception_ptr)>& place);

    struct Job;

private:
    std::vector<std::shared_ptr<Job>> Jobs_;
};

}  // namespace Velkor
