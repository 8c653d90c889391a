#pragma once

#include "tamsel/threading/v_task.h"

namespace Velkor::Tamsel::Threading {

/// Awaits an operation that reports by callback, for as long as the running application lasts:
/// `co_await AwaitCallback<Result>([&](Action<Result> done) { plugin->Login(done); });`
template <class T = void, class Start>
Task<T> AwaitCallback(const Start& start) {
    const TaskCompletionSource<T> source(VTask::Token());
    start(source.Completer());
    return source.GetTask();
}

}  // namespace Velkor::Tamsel::Threading
