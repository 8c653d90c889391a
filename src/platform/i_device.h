#pragma once

#include <string>

#include "base/callback.h"
#include "base/culture.h"

namespace Velkor::Platform {

struct ScreenMetrics {
    int Width = 0;   ///< In pixels.
    int Height = 0;  ///< In pixels.
    float Dpi = 0;   ///< Zero when it is not known.
};

struct AdvertisingIdentifier {
    std::string Id;
    bool TrackingEnabled = false;
    /// Empty when all went well.
    std::string Error;
};

/// The facts of the device. Any of these questions may throw.
class IDevice : public virtual Object {
public:
    // The night-mode bits of UiMode().
    static constexpr int NightModeMask = 0x30;
    static constexpr int NightModeOff = 0x10;
    static constexpr int NightModeOn = 0x20;

    // ISO codes in either case; empty when there is none.
    virtual std::string LocaleLanguage() const = 0;
    virtual std::string LocaleCountry() const = 0;
    virtual std::string NetworkCountry() const = 0;
    /// How the device writes numbers and dates for its user; the game's process starts in it.
    virtual Culture LocaleCulture() const = 0;

    virtual int ApiLevel() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string ProductName() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual ScreenMetrics Screen() const = 0;
    virtual int UiMode() const = 0;

    /// Calls back later, on the main thread. False, with no call, where there is no such identifier.
    virtual bool RequestAdvertisingIdentifier(Action<AdvertisingIdentifier> callback) = 0;
};

}  // namespace Velkor::Platform
