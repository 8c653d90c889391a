/*
 * Checks what the desktop platform keeps in its data folder and what it reads from locale
 * settings. The first two tests build objects repeatedly on one temporary folder: the hold on the
 * folder ends with its owner, while the device's identifier lasts. The third sets the locale
 * variables for each case and judges the resulting culture by the text that it formats.
 */
#include "platform/desktop/desktop_device.h"

#include <gmock/gmock.h>

#include <utility>

#include "base/date_time.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "platform/desktop/desktop_environment.h"
#include "support/base/locale_variables.h"

namespace Velkor::Platform {
namespace {

namespace fs = std::filesystem;

TEST(DesktopEnvironmentTest, TheDataFolderIsPrivateAndServesOneCopyAtATime) {
    const TemporaryFolder folder;
    const fs::path data = folder.Path() / "share/quillo";
    auto first = New<DesktopEnvironment>(data, "http://localhost:9/");
    EXPECT_EQ(fs::status(first->PersistentDataPath()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(first->BaseUrlOverride(), "http://localhost:9");
    EXPECT_THAT([&] { New<DesktopEnvironment>(data); },
                testing::ThrowsMessage<IoError>(testing::HasSubstr("already running")));
    // Releases the only reference, which must free the folder at once for the next environment.
    first = nullptr;
    EXPECT_NO_THROW(New<DesktopEnvironment>(data));
}

TEST(DesktopDeviceTest, ReadsTheLocaleAndKeepsItsIdentity) {
    const TemporaryFolder folder;
    const std::string id = DesktopDevice(folder.Path()).UniqueIdentifier();
    // Encoding and modifier are dropped and either separator is taken. A bare language leaves the
    // country empty, while "C" and no locale at all become en/US.
    for (const auto& [locale, expected] : {std::pair{"pt_BR.UTF-8", "pt/BR"},
                                           {"de_DE@euro", "de/DE"},
                                           {"ru", "ru/"},
                                           {"fr-CA", "fr/CA"},
                                           {"C.UTF-8", "en/US"},
                                           {"", "en/US"}}) {
        const DesktopDevice device(folder.Path(), locale);
        EXPECT_EQ(device.LocaleLanguage() + "/" + device.LocaleCountry(), expected);
        EXPECT_EQ(device.UniqueIdentifier(), id);
    }
}

TEST(DesktopDeviceTest, TakesItsCultureFromTheVariablesThatAProgramReads) {
    // The day differs from the month and the hour is past noon, so the text shows both the order
    // of the date and the kind of clock.
    const DateTime ninthOfMarch(2025, 3, 9, 14, 5, 0);
    // The variables in the order of LocaleVariables::Names: LC_ALL, LC_MESSAGES, LC_NUMERIC, LC_TIME, LANG.
    const std::pair<Testing::LocaleVariables::Values, const char*> cases[] = {
        {{"", "", "", "", "de_DE.UTF-8"}, "de-DE 1.234,5 9.3.2025 14:05:00"},
        {{"", "", "", "", "ru_RU.UTF-8"}, "ru-RU 1 234,5 09.03.2025 14:05:00"},
        {{"C.UTF-8", "", "", "", "de_DE.UTF-8"}, " 1,234.5 03/09/2025 14:05:00"},
        {{"", "", "", "", "POSIX"}, " 1,234.5 03/09/2025 14:05:00"},
        {{"", "", "", "", ""}, " 1,234.5 03/09/2025 14:05:00"},
        {{"", "de_DE.UTF-8", "pt_BR.UTF-8", "", "en_US.UTF-8"}, "pt-BR 1.234,5 3/9/2025 2:05:00 PM"},
        {{"", "", "", "de_DE@euro", "en_GB"}, "en-GB 1,234.5 9.3.2025 14:05:00"},
    };
    // Name and numbers follow LC_NUMERIC, dates follow LC_TIME, and each falls back to LANG. In
    // the sixth case pt_BR gives "1.234,5" while LANG gives "2:05:00 PM", and LC_MESSAGES changes
    // nothing.
    for (const auto& [values, shown] : cases) {
        const Testing::LocaleVariables variables(values);
        const Culture culture = DesktopDevice::SystemCulture();
        const std::string text = Strings::Format(culture, "{0} {1:N1} {2}", culture.Name, 1234.5, ninthOfMarch);
        EXPECT_EQ(Strings::Replace(Strings::Replace(text, "\u00a0", " "), "\u202f", " "), shown) << values.back();
    }
}

}  // namespace
}  // namespace Velkor::Platform
