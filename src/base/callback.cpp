#include "base/callback.h"

#include "base/logging.h"
#include "base/scope_guard.h"

namespace Velkor {

bool Detail::CallbackBase::IsOwnerGone() const {
    return identity_.Owner.GetCell() && identity_.Owner.IsFreedOrDestroyed();
}

bool Detail::CallbackBase::IsSame(const CallbackBase& other) const {
    if (state_.GetCell() == other.state_.GetCell()) return true;
    const bool isMethod = identity_.Method[0] != nullptr;
    return isMethod && identity_.Method == other.identity_.Method &&
           identity_.Owner.GetCell() == other.identity_.Owner.GetCell();
}

ScopeGuard::ScopeGuard(Action<> onExit) : onExit_(std::move(onExit)) {}

ScopeGuard::ScopeGuard(ScopeGuard&& other) noexcept : onExit_(std::exchange(other.onExit_, nullptr)) {}

ScopeGuard& ScopeGuard::operator=(ScopeGuard&& other) noexcept {
    const ScopeGuard replaced(std::exchange(onExit_, std::exchange(other.onExit_, nullptr)));
    return *this;
}

ScopeGuard::~ScopeGuard() {
    Release();
}

void ScopeGuard::Release() {
    try {
        std::exchange(onExit_, nullptr)();
    } catch (...) {
        Log::E("ScopeGuard", std::current_exception());
    }
}

void ScopeGuard::Dismiss() {
    onExit_ = nullptr;
}

}  // namespace Velkor
