#include "base/cancellation.h"

#include <vector>

#include "base/scope_guard.h"

namespace Velkor {

struct Detail::CancellationState {
    bool Cancelled = false;
    std::vector<Action<>> Listeners;
};

bool CancellationToken::IsCancellationRequested() const {
    return State_ && State_->Cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw CancelledError();
}

void CancellationToken::Register(Action<> onCancelled) const {
    if (!State_) return;
    if (State_->Cancelled) return onCancelled();
    std::erase_if(State_->Listeners, [](const Action<>& listener) { return listener.IsOwnerGone(); });
    State_->Listeners.push_back(std::move(onCancelled));
}

CancellationSource::CancellationSource() {
    Token_.State_ = New<Detail::CancellationState>();
}

void CancellationSource::Cancel() {
    Token_.State_->Cancelled = true;
    for (Action<>& listener : std::exchange(Token_.State_->Listeners, {})) ScopeGuard(std::move(listener)).Release();
}

}  // namespace Velkor
