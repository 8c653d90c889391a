#pragma once

#include <deque>

#include "base/callback.h"
#include "base/task.h"

namespace Velkor::Quillo::Controller {

/// Runs the pop-ups and start-up steps of the tab pages one after the other, so that no two open over each other.
class TaskHandler : public virtual Object {
public:
    /// Ends with true to let the next one run, and with false, as by an error, to discard those that wait.
    using PopupTask = Callback<Task<bool>()>;

    /// Starts the task, or queues it behind the one that runs. The queue never holds the same task twice.
    void Execute(const PopupTask& task);
    /// Drops the task if another runs; otherwise it runs beside the queue.
    void TryExecuteNow(const PopupTask& task);
    /// Empties the queue. A task that still runs no longer has any bearing on it.
    void Clear();

    bool Executing() const { return Executing_; }

private:
    Task<> ExecuteTask(PopupTask task);
    void EnqueueTask(const PopupTask& task);
    void TaskRelease(bool executeNext);

    std::deque<PopupTask> TaskQueue_;
    bool Executing_ = false;
    int ClearCount_ = 0;
};

}  // namespace Velkor::Quillo::Controller
