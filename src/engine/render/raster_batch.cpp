#include "engine/render/raster_batch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Velkor {

struct RasterBatch::Job {
    enum class State { Waiting, Started, Done };

    SpriteDrawing Drawing;
    Atlas::Key Key;
    State Now = State::Waiting;
    std::chrono::steady_clock::time_point StartedAt;
    Bitmap Result;
    std::exception_ptr Failure;

    struct Made {
        Bitmap Pixels;
        std::exception_ptr Failure;
    };

    Made Make() const {
        try {
            return {Drawing.Rasterize(static_cast<int>(Key.second)), nullptr};
        } catch (...) {
            return {{}, std::current_exception()};
        }
    }

    /// Under the pool's lock. Whoever makes it first has it kept.
    void Keep(Made made) {
        if (Now == State::Done) return;
        Result = std::move(made.Pixels);
        Failure = made.Failure;
        Now = State::Done;
    }
};

namespace {

/// A few threads beside the main one are enough for what a screen brings at once, and few threads keep the memory that
/// rasterising leaves free with few allocators.
constexpr unsigned MostThreads = 3;
/// Longer than a small drawing takes. A thread that has not finished one by then is kept from the processor by other
/// programs, and the frame does not wait for it.
constexpr std::chrono::microseconds LongestWait{1000};

class RasterPool {
public:
    using Job = RasterBatch::Job;

    static RasterPool& Instance() {
        static RasterPool pool;
        return pool;
    }

    void Add(std::shared_ptr<Job> job) {
        const std::lock_guard lock(Mutex_);
        Queue_.push_back(std::move(job));
        HasWork_.notify_one();
    }

    /// Makes the job here if no thread has begun it, or else waits for it a while, and then makes it here too.
    void Await(Job& job) {
        std::unique_lock lock(Mutex_);
        if (job.Now == Job::State::Waiting) {
            job.Now = Job::State::Started;
        } else if (Finished_.wait_until(lock, job.StartedAt + LongestWait,
                                        [&] { return job.Now == Job::State::Done; })) {
            return;
        }
        lock.unlock();
        Job::Made made = job.Make();
        lock.lock();
        job.Keep(std::move(made));
    }

private:
    RasterPool() {
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MostThreads + 1) - 1;
        for (unsigned index = 0; index < count; ++index)
            Threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(Mutex_);
        while (HasWork_.wait(lock, stop, [this] { return !Queue_.empty(); })) {
            const std::shared_ptr<Job> job = std::move(Queue_.front());
            Queue_.pop_front();
            if (job->Now != Job::State::Waiting) continue;
            job->Now = Job::State::Started;
            job->StartedAt = std::chrono::steady_clock::now();
            lock.unlock();
            Job::Made made = job->Make();
            lock.lock();
            job->Keep(std::move(made));
            Finished_.notify_all();
        }
    }

    std::mutex Mutex_;
    std::condition_variable_any HasWork_;
    std::condition_variable Finished_;
    std::deque<std::shared_ptr<Job>> Queue_;
    // Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> Threads_;
};

}  // namespace

RasterBatch::RasterBatch() = default;
RasterBatch::~RasterBatch() = default;

void RasterBatch::Add(const Sprite& sprite, const Atlas::Key& key) {
    if (std::ranges::any_of(Jobs_, [&](const auto& job) { return job->Key == key; })) return;
    const auto job = std::make_shared<Job>(Job{.Drawing = sprite.Drawing(), .Key = key});
    Jobs_.push_back(job);
    RasterPool::Instance().Add(job);
}

void RasterBatch::Finish(const std::function<void(const Atlas::Key&, Bitmap, std::exception_ptr)>& place) {
    const std::vector<std::shared_ptr<Job>> jobs = std::exchange(Jobs_, {});
    // Those still queued are made here, last first, while the threads take them from the front.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) RasterPool::Instance().Await(**job);
    for (const auto& job : jobs) place(job->Key, std::move(job->Result), job->Failure);
}

}  // namespace Velkor
