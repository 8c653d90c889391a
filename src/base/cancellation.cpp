#include "base/cancellation.h"

#include <vector>

#include "base/scope_guard.h"

namespace Velkor {

struct Detail::CancellationState {
    bool Cancelled = false;
    std::vector<Action<>> Listeners;
};

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->Cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw CancelledError();
}

void CancellationToken::Register(Action<> onCancelled) const {
    if (!state_) return;
    if (state_->Cancelled) return onCancelled();
    std::erase_if(state_->Listeners, [](const Action<>& listener) { return listener.IsOwnerGone(); });
    state_->Listeners.push_back(std::move(onCancelled));
}

CancellationSource::CancellationSource() {
    token_.state_ = New<Detail::CancellationState>();
}

void CancellationSource::Cancel() {
    token_.state_->Cancelled = true;
    for (Action<>& listener : std::exchange(token_.state_->Listeners, {})) ScopeGuard(std::move(listener)).Release();
}

}  // namespace Velkor
