#pragma once

#include <source_location>
#include <string>
#include <utility>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

NAMED_ENUM(ProgressState, Unknown = 0, InProgress = 1, Success = 2, Failed = 3);

/// "config_service.LoadConfig"
std::string DescribeBootCaller(const std::source_location& caller);

/// One load that many callers share: `loadConfigAwaiter_ = Awaiter<>(Bind(this, &ConfigService::Load));`
/// A run that fails, with a response or by throwing, does so for all who wait for it, and the next caller starts
/// another. Copies are the same load. One that was made without a load throws when it is used.
template <class T = void>
class Awaiter {
public:
    using LoadTask = Task<ServiceResponse<T>>;

    Awaiter() = default;

    /// Starts the load.
    explicit Awaiter(Callback<LoadTask()> bootFunc, std::source_location caller = std::source_location::current())
        : load_(New<Load>(std::move(bootFunc), DescribeBootCaller(caller))) {
        if (!load_->BootFunc) throw InvalidOperationError("BootTask nula.");
        Retry();
    }

    explicit operator bool() const { return static_cast<bool>(load_); }
    ProgressState State() const { return load_ ? load_->State : ProgressState::Unknown; }
    const std::string& BootCaller() const { return load_->BootCaller; }

    /// The response of the run that is under way or has succeeded; after a failed one, that of a new run.
    LoadTask GetOrWaitForResultOf() const { return State() == ProgressState::Failed ? Retry() : load_->BootTask; }

    /// Starts a new run, whatever came of the last.
    LoadTask Retry() const {
        // The run is on record before it starts, for callers that its first steps may wake.
        const TaskCompletionSource<ServiceResponse<T>> run;
        load_->BootTask = run.GetTask();
        load_->Run(run);
        return run.GetTask();
    }

private:
    struct Load : virtual Object {
        Load(Callback<LoadTask()> bootFunc, std::string bootCaller)
            : BootFunc(std::move(bootFunc)), BootCaller(std::move(bootCaller)) {}

        Task<> Run(TaskCompletionSource<ServiceResponse<T>> run) {
            State = ProgressState::InProgress;
            try {
                ServiceResponse<T> response = co_await BootFunc();
                State = response.Ok ? ProgressState::Success : ProgressState::Failed;
                run.TrySetResult(std::move(response));
            } catch (...) {
                State = ProgressState::Failed;
                run.TrySetException(std::current_exception());
            }
        }

        Callback<LoadTask()> BootFunc;
        std::string BootCaller;
        LoadTask BootTask;
        ProgressState State = ProgressState::Unknown;
    };

    Ref<Load> load_;
};

}  // namespace Velkor::Quillo::Service
