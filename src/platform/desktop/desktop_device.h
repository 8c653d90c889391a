#pragma once

#include <filesystem>
#include <string_view>

#include "base/guid.h"
#include "platform/i_device.h"

namespace Velkor::Platform {

/// Answers as a phone without a SIM card would, with the language and country of a locale.
class DesktopDevice : public IDevice {
public:
    /// The identifiers are made once and kept in the folder. A locale reads "pt", "pt-BR" or "pt_BR.UTF-8".
    explicit DesktopDevice(const std::filesystem::path& folder, std::string_view locale = SystemLocale(),
                           Culture culture = SystemCulture());

    /// The locale in which the user wants messages.
    static std::string SystemLocale();
    /// How the user wants numbers written (LC_ALL, LC_NUMERIC, LANG) and, from LC_ALL, LC_TIME and LANG, dates and
    /// times. The process's own C locale is left alone: parsing and writing stored text rely on it.
    static Culture SystemCulture();
    /// The culture of a locale such as "de_DE.UTF-8"; "C", "POSIX" and "" are the invariant culture.
    static Culture CultureOf(std::string_view locale);

    std::string LocaleLanguage() const override { return language_; }
    std::string LocaleCountry() const override { return country_; }
    std::string NetworkCountry() const override { return {}; }
    Culture LocaleCulture() const override { return culture_; }
    int ApiLevel() const override;
    std::string Model() const override { return "Linux Desktop"; }
    std::string ProductName() const override;
    std::string UniqueIdentifier() const override { return id_.ToCompactString(); }
    ScreenMetrics Screen() const override;
    int UiMode() const override { return NightModeOff; }
    bool RequestAdvertisingIdentifier(Action<AdvertisingIdentifier> callback) override;

private:
    std::string language_;
    std::string country_;
    Culture culture_;
    Guid id_;
};

}  // namespace Velkor::Platform
