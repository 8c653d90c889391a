#pragma once

#include "base/callback.h"
#include "base/ref.h"

namespace Velkor {
namespace Detail {
struct CancellationState;
}

/// Tells whether some work is still wanted. The default token is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls back on cancellation, or at once if that has happened.
    void Register(Action<> onCancelled) const;

private:
    friend class CancellationSource;
    Ref<Detail::CancellationState> State_;
};

/// Cancels its tokens. Copies share one state.
class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return Token_; }
    bool IsCancellationRequested() const { return Token_.IsCancellationRequested(); }
    void Cancel();

private:
    CancellationToken Token_;
};

}  // namespace Velkor
