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
    if (failure_ && !observed_) Log::E("Task", failure_);
}

void TaskCore::SetFailure(std::exception_ptr failure) {
    failure_ = std::move(failure);
}

void TaskCore::Finish() {
    done_ = true;
    for (Action<>& continuation : std::exchange(continuations_, {})) ScopeGuard(std::move(continuation)).Release();
}

void TaskCore::WhenDone(Action<> continuation) {
    if (done_) return continuation();
    continuations_.push_back(std::move(continuation));
}

void TaskCore::ResumeWhenDone(std::coroutine_handle<> awaiter) {
    continuations_.push_back([awaiter] { awaiter.resume(); });
}

void TaskCore::Observe() {
    observed_ = true;
    if (failure_) std::rethrow_exception(failure_);
}

bool TaskBase::IsCompleted() const {
    return core_->IsDone();
}

bool TaskBase::IsFaulted() const {
    return IsCompleted() && core_->Failure() && !IsCancelled();
}

bool TaskBase::IsCancelled() const {
    return IsCompleted() && IsCancellation(core_->Failure());
}

void TaskBase::WhenDone(Action<> continuation) const {
    core_->WhenDone(std::move(continuation));
}

void TaskBase::await_suspend(std::coroutine_handle<> awaiter) const {
    core_->ResumeWhenDone(awaiter);
}

TaskCore& TaskBase::FinishedCore() const {
    if (!IsCompleted()) throw InvalidOperationError("The task has not ended.");
    core_->Observe();
    return *core_;
}

struct CompletionSourceBase::Pending : Object {
    explicit Pending(Ref<TaskCore> core) : Core(std::move(core)) {
        static std::uint64_t lastNumber = 0;
        Number = ++lastNumber;
        SourcedTasks().emplace(Number, Core);
    }

    ~Pending() override {
        SourcedTasks().erase(Number);
        Cancel();
    }

    void Cancel() { TryCancel(Core); }

    Ref<TaskCore> Core;
    std::uint64_t Number;
};

CompletionSourceBase::CompletionSourceBase(Ref<TaskCore> core) : pending_(New<Pending>(std::move(core))) {}

Ref<TaskCore> CompletionSourceBase::Core() const {
    return pending_->Core;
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
    token.Register(Bind(pending_, &Pending::Cancel));
}

std::suspend_never PromiseCore::final_suspend() noexcept {
    core_->Finish();
    return {};
}

void PromiseCore::unhandled_exception() {
    core_->SetFailure(std::current_exception());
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
            if (firstFailure) Log::E("Task", std::current_exception());
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
}

void CancelPendingTasks() {
    for (const auto& [number, core] : std::exchange(SourcedTasks(), {})) TryCancel(core);
}

}  // namespace Velkor
