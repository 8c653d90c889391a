/*
 * Callers queue jobs under the lock; a single thread takes them from the front, runs each unlocked
 * and posts its outcome to the main thread.
 */
#include "engine/render/raster_thread.h"

namespace Velkor {

// Thread_ is the last member, so the lock and queue exist before it starts and outlive it.
RasterThread::RasterThread() : Thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

RasterThread::~RasterThread() = default;

void RasterThread::Add(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    const std::lock_guard lock(Mutex_);
    Jobs_.push_back({std::make_unique<BackgroundWork>(), std::move(work), std::move(done)});
    HasJobs_.notify_one();
}

void RasterThread::Serve(const std::stop_token& stop) {
    while (std::optional<Job> job = Take(stop)) {
        std::exception_ptr failure;
        try {
            job->Work();
        } catch (...) {
            failure = std::current_exception();
        }
        // The outcome is posted, and what the work holds let go, before the job's claim to being busy is.
        MainThread::Post([done = std::move(job->Done), failure] { done(failure); });
        job->Work = nullptr;
    }
}

std::optional<RasterThread::Job> RasterThread::Take(const std::stop_token& stop) {
    std::unique_lock lock(Mutex_);
    // After a stop request this still yields true while jobs are queued, so destruction waits
    // until they have all run.
    if (!HasJobs_.wait(lock, stop, [this] { return !Jobs_.empty(); })) return std::nullopt;
    Job job = std::move(Jobs_.front());
    Jobs_.pop_front();
    return job;
}

}  // namespace Velkor
