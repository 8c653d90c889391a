#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/threads.h"

namespace Velkor {

/// A thread of its own for rasterising what live frames do not wait for. One keeps up with what a screen needs, and the
/// memory that rasterising leaves free then stays with one thread instead of with every worker's allocator.
class RasterThread {
public:
    RasterThread();
    RasterThread(const RasterThread&) = delete;
    RasterThread& operator=(const RasterThread&) = delete;
    ~RasterThread();

    /// Runs `work` on the thread, in the order added; then `done` runs on the main thread, with what `work` threw.
    void Add(std::function<void()> work, std::function<void(std::exception_ptr)> done);

private:
    /// Its claim to being busy goes last, after all that its functions hold.
    struct Job {
        std::unique_ptr<BackgroundWork> Busy;
        std::function<void()> Work;
        std::function<void(std::exception_ptr)> Done;
    };

    void Serve(const std::stop_token& stop);
    std::optional<Job> Take(const std::stop_token& stop);

    std::mutex Mutex_;
    std::condition_variable_any HasJobs_;
    std::deque<Job> Jobs_;
    std::jthread Thread_;
};

}  // namespace Velkor
