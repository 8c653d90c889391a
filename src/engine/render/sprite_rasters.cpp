#include "engine/render/sprite_rasters.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "base/threads.h"

namespace Velkor {
namespace {

/// Enough for the large drawings of a screen or two; one larger than this is still kept alone. What was dropped is made
/// again on the worker pool, with another size standing in, so a small budget costs live frames none of their time.
constexpr std::size_t MostKeptBytes = std::size_t{4} << 20;

Bitmap Premultiplied(Bitmap bitmap) {
    CopyPremultiplied(bitmap.Pixels.data(), bitmap.Pixels.data(),
                      static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    return bitmap;
}

/// The one thread that rasterises drawings. One keeps up with what a screen needs, and the memory that rasterising
/// leaves free then stays with one thread instead of with every worker's allocator.
class RasterThread {
public:
    RasterThread() : Thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

    /// `done` runs on the main thread, with what `work` threw.
    void Add(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
        const std::lock_guard lock(Mutex_);
        Jobs_.push_back({std::move(work), std::move(done), std::make_unique<BackgroundWork>()});
        HasJobs_.notify_one();
    }

private:
    struct Job {
        std::function<void()> Work;
        std::function<void(std::exception_ptr)> Done;
        std::unique_ptr<BackgroundWork> Busy;
    };

    void Serve(const std::stop_token& stop) {
        while (std::optional<Job> job = Take(stop)) {
            std::exception_ptr failure;
            try {
                job->Work();
            } catch (...) {
                failure = std::current_exception();
            }
            // The outcome is posted before the job, and with it its claim to being busy, is let go.
            MainThread::Post([done = std::move(job->Done), failure] { done(failure); });
        }
    }

    std::optional<Job> Take(const std::stop_token& stop) {
        std::unique_lock lock(Mutex_);
        if (!HasJobs_.wait(lock, stop, [this] { return !Jobs_.empty(); })) return std::nullopt;
        Job job = std::move(Jobs_.front());
        Jobs_.pop_front();
        return job;
    }

    std::mutex Mutex_;
    std::condition_variable_any HasJobs_;
    std::deque<Job> Jobs_;
    std::jthread Thread_;
};

}  // namespace

SpriteRasters& SpriteRasters::Instance() {
    static SpriteRasters rasters;
    return rasters;
}

const Bitmap* SpriteRasters::Find(const Atlas::Key& key) {
    const auto found = Index_.find(key);
    if (found == Index_.end()) return nullptr;
    Kept_.splice(Kept_.begin(), Kept_, found->second);
    return &found->second->Pixels;
}

const Bitmap& SpriteRasters::Make(const Sprite& sprite, const Atlas::Key& key) {
    if (const Bitmap* made = Find(key)) return *made;
    return Keep(key, Premultiplied(sprite.Rasterize(static_cast<int>(key.second))));
}

void SpriteRasters::Request(const Sprite& sprite, const Atlas::Key& key) {
    if (Index_.contains(key) || !Pending_.insert(key).second) return;
    // The thread gets a copy of the drawing, so that the sprite may go meanwhile.
    static RasterThread thread;
    const auto result = std::make_shared<Bitmap>();
    thread.Add([result, drawing = sprite.Drawing(),
                side = static_cast<int>(key.second)] { *result = Premultiplied(drawing.Rasterize(side)); },
               [this, result, key](std::exception_ptr failure) {
                   Pending_.erase(key);
                   if (failure) std::rethrow_exception(failure);
                   Keep(key, std::move(*result));
               });
}

std::optional<int> SpriteRasters::LatestSide(std::uint64_t fingerprint) const {
    const auto found = LatestSides_.find(fingerprint);
    return found != LatestSides_.end() ? std::optional(found->second) : std::nullopt;
}

void SpriteRasters::Clear() {
    Kept_.clear();
    Index_.clear();
    KeptBytes_ = 0;
}

const Bitmap& SpriteRasters::Keep(const Atlas::Key& key, Bitmap bitmap) {
    if (const auto found = Index_.find(key); found != Index_.end()) {
        KeptBytes_ -= found->second->Pixels.Pixels.size();
        Kept_.erase(found->second);
        Index_.erase(found);
    }
    KeptBytes_ += bitmap.Pixels.size();
    Kept_.push_front({key, std::move(bitmap)});
    Index_[key] = Kept_.begin();
    while (KeptBytes_ > MostKeptBytes && Kept_.size() > 1) {
        KeptBytes_ -= Kept_.back().Pixels.Pixels.size();
        Index_.erase(Kept_.back().Key);
        Kept_.pop_back();
    }
    return Kept_.front().Pixels;
}

}  // namespace Velkor
