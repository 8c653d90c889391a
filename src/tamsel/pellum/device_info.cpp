#include "tamsel/pellum/device_info.h"

#include <algorithm>

#include "base/logging.h"
#include "base/strings.h"
#include "platform/i_device.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Pellum {
namespace {

constexpr float SmallestTabletInches = 2.85f;

Ref<Platform::IDevice> Hardware() {
    return Platform::Get<Platform::IDevice>();
}

std::string AskForCode(std::string (Platform::IDevice::*question)() const, Log::Site site = Log::Site::current()) {
    try {
        return Strings::ToLower(((*Hardware()).*question)());
    } catch (const std::exception& error) {
        Log::E("DeviceInfo", error, {}, site);
        return {};
    }
}

}  // namespace

DeviceInfo::DeviceInfo(Culture cultureInfo, std::string regionInfo)
    : CultureInfo(std::move(cultureInfo)), RegionInfo(std::move(regionInfo)) {}

std::string DeviceInfo::GetLanguage() const {
    return AskForCode(&Platform::IDevice::LocaleLanguage);
}

std::string DeviceInfo::GetCountry() const {
    const std::string network = AskForCode(&Platform::IDevice::NetworkCountry);
    return Strings::IsBlank(network) ? AskForCode(&Platform::IDevice::LocaleCountry) : network;
}

std::string DeviceInfo::OsVersion() const {
    return std::to_string(Hardware()->ApiLevel());
}

std::string DeviceInfo::Model() const {
    return Hardware()->Model();
}

std::string DeviceInfo::ManufacturerModel() const {
    return Hardware()->ProductName();
}

std::string DeviceInfo::HardwareId() const {
    return Hardware()->UniqueIdentifier();
}

Task<std::string> DeviceInfo::Idfa() const {
    const TaskCompletionSource<std::string> idfa;
    const bool supported = Hardware()->RequestAdvertisingIdentifier(
        [idfa](Platform::AdvertisingIdentifier answer) { idfa.TrySetResult(answer.Error.empty() ? answer.Id : ""); });
    if (!supported) idfa.TrySetResult("");
    return idfa.GetTask();
}

std::string DeviceInfo::PhoneOrTablet() const {
    const Platform::ScreenMetrics screen = Hardware()->Screen();
    const auto shorterSide = static_cast<float>(std::min(screen.Width, screen.Height));
    return screen.Dpi > 0 && shorterSide / screen.Dpi >= SmallestTabletInches ? "tablet" : "phone";
}

UserInterfaceStyle DeviceInfo::GetUserInterfaceStyle() const {
    try {
        const int nightMode = Hardware()->UiMode() & Platform::IDevice::NightModeMask;
        if (nightMode == Platform::IDevice::NightModeOff) return UserInterfaceStyle::Light;
        if (nightMode == Platform::IDevice::NightModeOn) return UserInterfaceStyle::Dark;
    } catch (const std::exception& error) {
        Log::E(this, error);
    }
    return UserInterfaceStyle::Unknown;
}

}  // namespace Velkor::Tamsel::Pellum
