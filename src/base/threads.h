#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/callback.h"
#include "base/task.h"

namespace Velkor {

/// The queue by which work reaches the thread that runs the game.
namespace MainThread {

bool IsCurrent();

/// The processor time that the calling thread has had, which the other work on the machine does not stretch.
std::chrono::nanoseconds ProcessorTime();
/// Of the main thread's processor time, what running the posted actions has taken since the start. Waiting for them,
/// and whatever the thread does while it waits, is not in it.
std::chrono::nanoseconds PostedWorkTime();

/// What work spread over frames counts against its share of each frame: ProcessorTime(), unless it has been stopped.
std::chrono::nanoseconds BudgetTime();
/// While stopped, BudgetTime() stands still, and work spread over frames is done in the first frame that takes it up.
/// A host that plays the game on a virtual clock stops it, so that the game takes the same frames on any machine.
void StopBudgetTime(bool stopped);

/// Queues the action, from any thread. It never runs inside this call; an error that it throws is logged.
void Post(Action<> action);

/// Runs, in order, what was queued before this call, and tells whether there was anything.
bool Drain();

/// Runs what is queued, and what comes later, as it comes, until the time. For the time between two frames, so that
/// an answer that arrives while the thread would sleep is not held back to the next frame.
void RunUntil(std::chrono::steady_clock::time_point deadline);

/// Drains the queue until it is empty and no BackgroundWork is left. False if the limit (in real time) came first.
bool Settle(std::chrono::milliseconds limit = std::chrono::seconds(30));

/// The same, for one who moves a virtual clock: work that `waitsForClock` says is held until that clock moves on is not
/// waited for, and once its time has come it is waited for again.
bool Settle(std::chrono::milliseconds limit, const std::function<bool()>& waitsForClock);

}  // namespace MainThread

/// Lives as long as something is under way off the main thread, so that tests and the driver know to wait for it.
/// Post the outcome before letting go of this.
class BackgroundWork {
public:
    BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork();

    static bool IsIdle();
};

namespace Detail {
/// Runs `work` on the pool, then `done` with its failure on the main thread, where both are also released.
void RunOnWorker(Action<> work, Action<std::exception_ptr> done);
}  // namespace Detail

/// Runs a function on the worker pool. Call it on the main thread, where the task also ends.
template <class F, class R = std::invoke_result_t<F&>>
Task<R> RunOnWorker(F work) {
    const TaskCompletionSource<R> source;
    if constexpr (std::is_void_v<R>) {
        Detail::RunOnWorker(std::move(work), [source](std::exception_ptr failure) {
            failure ? source.TrySetException(failure) : source.TrySetResult();
        });
    } else {
        const auto result = New<std::optional<R>>();
        Detail::RunOnWorker([result, work = std::move(work)]() mutable { result->emplace(work()); },
                            [result, source](std::exception_ptr failure) {
                                failure ? source.TrySetException(failure) : source.TrySetResult(std::move(**result));
                            });
    }
    return source.GetTask();
}

/// Resumes from the main-thread queue: later, and after what is already queued.
Task<> Yield();

/// 1 for the main thread, then 2, 3... in the order in which other threads ask.
int CurrentThreadId();

}  // namespace Velkor
