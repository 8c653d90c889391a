#include "engine/render/raster_thread.h"

namespace Velkor {

RasterThread::RasterThread() : Thread_([this](const std::stop_token& stop) { Serve(stop); }) {}

RasterThread::~RasterThread() = default;

void RasterThread::Add(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    const std::lock_guard lock(Mutex_);
    Jobs_.push_back({std::move(work), std::move(done), std::make_unique<BackgroundWork>()});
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
        // The outcome is posted before the job, and with it its claim to being busy, is let go.
        MainThread::Post([done = std::move(job->Done), failure] { done(failure); });
    }
}

std::optional<RasterThread::Job> RasterThread::Take(const std::stop_token& stop) {
    std::unique_lock lock(Mutex_);
    if (!HasJobs_.wait(lock, stop, [this] { return !Jobs_.empty(); })) return std::nullopt;
    Job job = std::move(Jobs_.front());
    Jobs_.pop_front();
    return job;
}

}  // namespace Velkor
