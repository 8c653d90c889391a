#pragma once

#include "base/callback.h"

namespace Velkor {

/// Runs an action once, on whichever path its holder is left. An error of the action is logged.
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(Action<> onExit);
    ScopeGuard(ScopeGuard&& other) noexcept;
    ScopeGuard& operator=(ScopeGuard&& other) noexcept;
    ~ScopeGuard();

    /// Runs the action now instead of later.
    void Release();
    /// Forgets the action.
    void Dismiss();

private:
    Action<> OnExit_;
};

}  // namespace Velkor
