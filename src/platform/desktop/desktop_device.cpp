/*
 * Works out a language, a country and a culture from locale names, and answers the remaining
 * questions about the device with constants or stored values. The constructor does the parsing and
 * settles the identifier, so the getters only hand out what it kept. SystemLocale and
 * SystemCulture supply its default arguments from the environment; both go through FirstSet, and
 * every locale name is trimmed by LocaleName before use.
 */
#include "platform/desktop/desktop_device.h"

#include <sys/utsname.h>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "base/files.h"
#include "base/strings.h"
#include "base/threads.h"

namespace Velkor::Platform {
namespace {

constexpr int PhoneApiLevel = 34;
constexpr ScreenMetrics PhoneScreen{1080, 2340, 420};

/// The first of the variables that is set, as the C library takes them.
std::string_view FirstSet(std::initializer_list<const char*> variables) {
    // A variable that is set but empty counts as unset, so LC_ALL="" lets LANG decide. The view
    // points into the environment itself, which is why SystemLocale copies it into a string.
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

/// "pt_BR" of "pt_BR.UTF-8@euro"; empty for the locales that name no language.
std::string_view LocaleName(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? std::string_view() : name;
}

Guid LoadOrCreateId(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) {
        // A file whose text is not a Guid is treated like a missing one: a new identifier is made
        // and written over it.
        if (const auto stored = Guid::TryParse(Files::Read(file))) return *stored;
    }
    const Guid id = Guid::NewGuid();
    Files::Write(file, id.ToString());
    return id;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::filesystem::path& folder, std::string_view locale, Culture culture)
    : culture_(std::move(culture)), id_(LoadOrCreateId(folder / "device-id")) {
    const std::string_view name = LocaleName(locale);
    // "pt-BR.UTF-8" arrives here as "pt-BR" and splits into "pt" and "BR"; "pt" alone leaves the
    // country empty, and "C" counts as "en_US".
    const auto codes = Strings::Split(name.empty() ? "en_US" : Strings::Replace(name, "-", "_"), "_");
    language_ = codes.front();
    if (codes.size() > 1) country_ = codes.back();
}

std::string DesktopDevice::SystemLocale() {
    return std::string(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

Culture DesktopDevice::SystemCulture() {
    Culture culture = CultureOf(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}));
    // Only the four date and time fields come from this culture; the rest stays with the numeric
    // one.
    Culture times = CultureOf(FirstSet({"LC_ALL", "LC_TIME", "LANG"}));
    culture.ShortDatePattern = std::move(times.ShortDatePattern);
    culture.LongTimePattern = std::move(times.LongTimePattern);
    culture.AmDesignator = std::move(times.AmDesignator);
    culture.PmDesignator = std::move(times.PmDesignator);
    return culture;
}

Culture DesktopDevice::CultureOf(std::string_view locale) {
    return Culture::FromName(LocaleName(locale));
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
    // Computed from the stored identifier and a fixed name, so it needs no file of its own.
    const AdvertisingIdentifier answer{Guid::FromName(id_, "advertising").ToString(), true, ""};
    // The answer is captured by value, since this method may have returned by the time the posted
    // call runs.
    MainThread::Post([callback, answer] { callback(answer); });
    return true;
}

}  // namespace Velkor::Platform
