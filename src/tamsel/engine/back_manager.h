#pragma once

#include <optional>
#include <vector>

#include "base/time_span.h"
#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"

namespace Velkor::Tamsel::Engine {

class IBackListener : public virtual Object {
public:
    virtual void OnBackClick() = 0;
};

/// Gives each press of the back button to the listener that registered last.
class BackManager : public Component, public Core::IManager {
public:
    void Init();

    /// A listener may stand more than once. One that has been destroyed is passed over.
    void Register(const Handle<IBackListener>& listener);
    /// Removes its first occurrence, if any.
    void Unregister(const Handle<IBackListener>& listener);
    void TriggerBack();

private:
    void OnBackTapped();

    std::vector<Handle<IBackListener>> BackListeners_;
    /// On the monotonic clock.
    std::optional<TimeSpan> LastTriggeredAt_;
};

}  // namespace Velkor::Tamsel::Engine
