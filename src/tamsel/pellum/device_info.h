#pragma once

#include <string>

#include "base/culture.h"
#include "base/enum.h"
#include "base/task.h"

namespace Velkor::Tamsel::Pellum {

NAMED_ENUM(UserInterfaceStyle, Unknown = 0, Light = 1, Dark = 2);

/// What the game needs to know about the device. Every answer is fresh from the platform.
class DeviceInfo : public virtual Object {
public:
    DeviceInfo() = default;
    DeviceInfo(Culture cultureInfo, std::string regionInfo);

    // Both are in lower case, and empty when the platform cannot tell.
    std::string GetLanguage() const;
    /// The mobile network's country, or else the locale's.
    std::string GetCountry() const;

    std::string OsVersion() const;
    std::string Model() const;
    std::string ManufacturerModel() const;
    /// The game server knows this client by these two.
    std::string Type() const { return "android"; }
    int TypeId() const { return 1; }
    std::string HardwareId() const;
    /// The advertising identifier; empty when there is none.
    Task<std::string> Idfa() const;
    /// "phone" or "tablet"
    std::string PhoneOrTablet() const;
    UserInterfaceStyle GetUserInterfaceStyle() const;

    /// As they were when the app started.
    const Culture CultureInfo;
    const std::string RegionInfo;
};

using IDeviceInfo = DeviceInfo;

}  // namespace Velkor::Tamsel::Pellum
