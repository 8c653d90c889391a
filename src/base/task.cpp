/*
 * Carries tasks to their end: the outcome goes into a TaskCore, and Finish then resumes whoever
 * waits. Coroutines get there through PromiseCore, tasks ended by hand through their completion
 * source. Each source is also listed in SourcedTasks, which is how CancelPendingTasks finds it. A
 * failure must be set before Finish, as awaiters read it inside that call.
 */
#include "base/task.h"

#include <cstdint>
#include <map>

#include "base/logging.h"
#include "base/scope_guard.h"

namespace Velkor {
namespace {

/// The tasks of all completion sources that exist, oldest first. Never freed, as sources may outlive other statics.
std::map<std::uint64_t, Ref<Detail::TaskCore>>& SourcedTasks() {
    static auto* tasks = new std::map<std::uint64_t, Ref<Detail::TaskCore>>;
    return *tasks;
}

// Takes the reference by value, so that the core outlives Finish even if a continuation drops the
// last other one.
bool TryFail(const Ref<Detail::TaskCore> core, std::exception_ptr failure) {
    if (core->IsDone()) return false;
    core->SetFailure(std::move(failure));
    core->Finish();
    return true;
}

bool TryCancel(const Ref<Detail::TaskCore>& core) {
    return !core->IsDone() && TryFail(core, std::make_exception_ptr(CancelledError()));
}

}  // namespace

namespace Detail {

TaskCore::~TaskCore() {
    if (Failure_ && !Observed_) Log::E("Task", Failure_);
}

void TaskCore::SetFailure(std::exception_ptr failure) {
    Failure_ = std::move(failure);
}

void TaskCore::Finish() {
    // Set first, so that a continuation that looks at the task finds it ended. The list is moved
    // out before the loop, and a ScopeGuard runs each entry so that an error in one does not stop
    // the rest.
    Done_ = true;
    for (Action<>& continuation : std::exchange(Continuations_, {})) ScopeGuard(std::move(continuation)).Release();
}

void TaskCore::WhenDone(Action<> continuation) {
    // Here an error of the continuation reaches the caller instead of the log.
    if (Done_) return continuation();
    Continuations_.push_back(std::move(continuation));
}

void TaskCore::ResumeWhenDone(std::coroutine_handle<> awaiter) {
    // Does not look at Done_, as await_ready has just found it false; a handle added after Finish
    // would not be resumed.
    Continuations_.push_back([awaiter] { awaiter.resume(); });
}

void TaskCore::Observe() {
    Observed_ = true;
    if (Failure_) std::rethrow_exception(Failure_);
}

bool TaskBase::IsCompleted() const {
    return Core_->IsDone();
}

bool TaskBase::IsCancelled() const {
    return IsCompleted() && IsCancellation(Core_->Failure());
}

void TaskBase::WhenDone(Action<> continuation) const {
    Core_->WhenDone(std::move(continuation));
}

void TaskBase::await_suspend(std::coroutine_handle<> awaiter) const {
    Core_->ResumeWhenDone(awaiter);
}

TaskCore& TaskBase::FinishedCore() const {
    if (!IsCompleted()) throw InvalidOperationError("The task has not ended.");
    Core_->Observe();
    return *Core_;
}

struct CompletionSourceBase::Pending : Object {
    explicit Pending(Ref<TaskCore> core) : Core(std::move(core)) {
        static std::uint64_t lastNumber = 0;
        Number = ++lastNumber;
        SourcedTasks().emplace(Number, Core);
    }

    ~Pending() override {
        // Unlisted before Cancel, which may run awaiters that use the map themselves. Cancel does
        // nothing if the task has ended.
        SourcedTasks().erase(Number);
        Cancel();
    }

    void Cancel() { TryCancel(Core); }

    Ref<TaskCore> Core;
    std::uint64_t Number;
};

CompletionSourceBase::CompletionSourceBase(Ref<TaskCore> core) : Pending_(New<Pending>(std::move(core))) {}

Ref<TaskCore> CompletionSourceBase::Core() const {
    return Pending_->Core;
}

bool CompletionSourceBase::IsCompleted() const {
    return Core()->IsDone();
}

bool CompletionSourceBase::TrySetException(std::exception_ptr failure) const {
    return TryFail(Core(), std::move(failure));
}

bool CompletionSourceBase::TrySetCancelled() const {
    return TryCancel(Core());
}

void CompletionSourceBase::CancelWith(const CancellationToken& token) const {
    token.Register(Bind(Pending_, &Pending::Cancel));
}

std::suspend_never PromiseCore::final_suspend() noexcept {
    // Awaiters run inside this call, while the coroutine's frame and parameters still exist.
    Core_->Finish();
    return {};
}

void PromiseCore::unhandled_exception() {
    Core_->SetFailure(std::current_exception());
}

}  // namespace Detail

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Tasks are awaited in list order, so the first failure is the first in the list, not
            // in time. This test precedes the assignment, or that failure would be logged as well
            // as rethrown.
            if (firstFailure) Log::E("Task", std::current_exception());
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void CancelPendingTasks() {
    // Loops over a map taken out of SourcedTasks, because resumed awaiters may open or drop
    // sources. Those opened meanwhile are not cancelled by this call.
    for (const auto& [number, core] : std::exchange(SourcedTasks(), {})) TryCancel(core);
}

}  // namespace Velkor
