/*
 * Chains tasks: ExecuteTask awaits one and passes its answer to TaskRelease, which starts the head
 * of the queue or empties it.
 */
#include "quillo/controller/navigation/task_handler.h"

#include <algorithm>

#include "base/logging.h"

namespace Velkor::Quillo::Controller {

void TaskHandler::Execute(const PopupTask& task) {
    if (Executing_) {
        EnqueueTask(task);
    } else {
        ExecuteTask(task);
    }
}

void TaskHandler::TryExecuteNow(const PopupTask& task) {
    if (!Executing_) task();
}

void TaskHandler::Clear() {
    TaskQueue_.clear();
    Executing_ = false;
    ++ClearCount_;
}

Task<> TaskHandler::ExecuteTask(PopupTask task) {
    Executing_ = true;
    // Clear raises the count, so a task that began at 0 and ends at 1 skips TaskRelease; otherwise
    // it would reset Executing_ and disturb tasks started since.
    const int clearCount = ClearCount_;
    bool executeNext = false;
    try {
        executeNext = co_await task();
    } catch (const std::exception& error) {
        Log::E(this, error);
    }
    if (clearCount == ClearCount_) TaskRelease(executeNext);
}

void TaskHandler::EnqueueTask(const PopupTask& task) {
    if (std::ranges::find(TaskQueue_, task) == TaskQueue_.end()) TaskQueue_.push_back(task);
}

void TaskHandler::TaskRelease(bool executeNext) {
    Executing_ = false;
    // An error also arrives here as false.
    if (!executeNext) TaskQueue_.clear();
    if (TaskQueue_.empty()) return;
    const PopupTask next = TaskQueue_.front();
    TaskQueue_.pop_front();
    ExecuteTask(next);
}

}  // namespace Velkor::Quillo::Controller
