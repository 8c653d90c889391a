#include "platform/desktop/desktop_device.h"

#include <sys/utsname.h>
#include <cstdlib>

#include "base/files.h"
#include "base/strings.h"
#include "base/threads.h"

namespace Velkor::Platform {
namespace {

constexpr int PhoneApiLevel = 34;
constexpr ScreenMetrics PhoneScreen{1080, 2340, 420};

Guid LoadOrCreateId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        if (const auto stored = Guid::TryParse(Files::Read(file))) return *stored;
    }
    const Guid id = Guid::NewGuid();
    Files::Write(file, id.ToString());
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& folder, std::string_view locale)
    : id_(LoadOrCreateId(folder / "device-id")) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const bool isUnset = name.empty() || name == "C" || name == "POSIX";
    const auto codes = Strings::Split(isUnset ? "en_US" : Strings::Replace(name, "-", "_"), "_");
    language_ = codes.front();
    if (codes.size() > 1) country_ = codes.back();
}

std::string DesktopDevice::SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

int DesktopDevice::ApiLevel() const {
    return PhoneApiLevel;
}

std::string DesktopDevice::ProductName() const {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.machine;
}

ScreenMetrics DesktopDevice::Screen() const {
    return PhoneScreen;
}

bool DesktopDevice::RequestAdvertisingIdentifier(Action<AdvertisingIdentifier> callback) {
    const AdvertisingIdentifier answer{Guid::FromName(id_, "advertising").ToString(), true, ""};
    MainThread::Post([callback, answer] { callback(answer); });
    return true;
}

}  // namespace Velkor::Platform
