#pragma once

#include "base/date_time.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// A span that must pass, on the device's clock, before something may happen again.
class Cooldown : public Tamsel::DataMapper::IValueObject {
public:
    REFLECTED(Cooldown);

    /// Finished already.
    Cooldown() = default;
    /// Starts now.
    explicit Cooldown(TimeSpan timeout);

    DateTime NextPossibleTime() const { return LastSeen + Timeout; }
    bool Finished() const;
    /// Never negative.
    TimeSpan RemainingTime() const;

    // Both start it again.
    void Update();
    void SetTimeout(TimeSpan timeout);

    DateTime LastSeen;
    TimeSpan Timeout;
};
using ICooldown = Cooldown;

}  // namespace Velkor::Quillo::Domain
