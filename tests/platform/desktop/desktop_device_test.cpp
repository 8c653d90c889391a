#include "platform/desktop/desktop_device.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "platform/desktop/desktop_environment.h"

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
    first = nullptr;
    EXPECT_NO_THROW(New<DesktopEnvironment>(data));
}

TEST(DesktopDeviceTest, ReadsTheLocaleAndKeepsItsIdentity) {
    const TemporaryFolder folder;
    const std::string id = DesktopDevice(folder.Path()).UniqueIdentifier();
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

}  // namespace
}  // namespace Velkor::Platform
