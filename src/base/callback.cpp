#include "base/callback.h"

#include "base/logging.h"
#include "base/scope_guard.h"

namespace Velkor {

bool Detail::CallbackBase::IsOwnerGone() const {
    return Identity_.Owner.GetCell() && Identity_.Owner.IsFreedOrDestroyed();
}

bool Detail::CallbackBase::IsSame(const CallbackBase& other) const {
    if (State_.GetCell() == other.State_.GetCell()) return true;
    const bool isMethod = Identity_.Method[0] != nullptr;
    return isMethod && Identity_.Method == other.Identity_.Method &&
           Identity_.Owner.GetCell() == other.Identity_.Owner.GetCell();
}

ScopeGuard::ScopeGuard(Action<> onExit) : OnExit_(std::move(onExit)) {}

ScopeGuard::ScopeGuard(ScopeGuard&& other) noexcept : OnExit_(std::exchange(other.OnExit_, nullptr)) {}

ScopeGuard& ScopeGuard::operator=(ScopeGuard&& other) noexcept {
    const ScopeGuard replaced(std::exchange(OnExit_, std::exchange(other.OnExit_, nullptr)));
    return *this;
}

ScopeGuard::~ScopeGuard() {
    Release();
}

void ScopeGuard::Release() {
    try {
        std::exchange(OnExit_, nullptr)();
    } catch (...) {
        Log::E("ScopeGuard", std::current_exception());
    }
}

void ScopeGuard::Dismiss() {
    OnExit_ = nullptr;
}

}  // namespace Velkor
