#pragma once

#include "base/callback.h"
#include "base/task.h"
#include "base/threads.h"

/// Hands work to the main thread. It always runs later, in the order of posting, even when posted from there.
namespace Velkor::Tamsel::Threading::ThreadContext {

bool OnMainThread();

/// From any thread. An error of the action is logged and goes no further.
void RunOnMainThread(Action<> action);

// These end as the posted work does. Tasks live on the main thread, so they are called there.
Task<> RunOnMainThreadAsync(Action<> action);

template <class T>
Task<T> RunOnMainThreadAsync(Callback<Task<T>()> function) {
    co_await Yield();
    co_return co_await function();
}

}  // namespace Velkor::Tamsel::Threading::ThreadContext
