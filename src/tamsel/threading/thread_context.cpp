/*
 * Defers actions to the main thread, either posted with their errors logged or as a task that
 * passes them on.
 */
#include "tamsel/threading/thread_context.h"

#include "base/logging.h"

namespace Velkor::Tamsel::Threading {

bool ThreadContext::OnMainThread() {
    return MainThread::IsCurrent();
}

void ThreadContext::RunOnMainThread(Action<> action) {
    MainThread::Post([action = std::move(action), site = Log::Site::current()] {
        try {
            action();
        } catch (...) {
            Log::E("ThreadContext", std::current_exception(), {}, site);
        }
    });
}

Task<> ThreadContext::RunOnMainThreadAsync(Action<> action) {
    // Yield defers the action even when the caller is already on the main thread.
    co_await Yield();
    action();
}

}  // namespace Velkor::Tamsel::Threading
