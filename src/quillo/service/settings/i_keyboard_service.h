#pragma once

#include "base/event.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Remembers the height of the on-screen keyboard, so that a round can be laid out before the keyboard shows.
class IKeyboardService : public virtual IService, public virtual IBootable {
public:
    using KeyboardSizeUpdateHandler = Action<>;

    /// With a small margin; 0 until a keyboard has been measured.
    virtual float KeyboardScreenHeight() const = 0;
    virtual void LoadOrCreateSettings() = 0;
    /// Ignores a height that is too small for a keyboard, or as good as the known one.
    virtual void UpdateKeyboardScreenHeightIfNecessary(float height) = 0;

    Event<> OnKeyboardSizeChanged;
};

}  // namespace Velkor::Quillo::Service
