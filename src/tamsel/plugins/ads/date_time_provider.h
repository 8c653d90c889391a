#pragma once

#include <functional>

#include "base/date_time.h"

namespace Velkor::Tamsel::Plugins::Ads::Helpers {

/// The plug-in's clock. Its day is the device's local calendar day.
struct DateTimeProvider {
    /// Process-wide; by default the engine's clock.
    static inline std::function<DateTime()> UtcNowHandler = &DateTime::UtcNow;

    static DateTime UtcNow() { return UtcNowHandler(); }
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// Local midnight.
    static DateTime Today() { return Now().Date(); }
};

}  // namespace Velkor::Tamsel::Plugins::Ads::Helpers
