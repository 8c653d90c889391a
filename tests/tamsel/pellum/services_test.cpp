/*
 * Runs the device-side services against a scripted server and a bench whose device, clock and
 * stored data the tests control. Restarting the bench and adding a service again stands for a new
 * boot, so what a later boot sees must have been saved by an earlier one. The cases cover the
 * locale, the internet probes, the version history, the retention days and the description of the
 * device.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/pellum/device.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/internet_service.h"
#include "tamsel/pellum/locale_service.h"
#include "tamsel/pellum/version_service.h"
#include "tamsel/scripted_server.h"

namespace Velkor::Tamsel::Pellum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceServicesTest : public testing::Test {
protected:
    DeviceServicesTest() {
        server.AnswerRecord("language/list",
                            R"({"Languages":[{"Code":"ja","Name":"J"},{"Code":"pt","Name":"Português"},)"
                            R"({"Code":"DE","Name":"D"},{"Code":"en","Name":"English"}]})");
        server.AnswerRecord("country/list", R"({"Countries":[{"Code":"br","Name":"Brasil"}]})");
    }

    // The service starts with its built-in languages, of which en is the default, and makes no use
    // of the server yet. Boot goes on from here to the server's lists.
    Ref<LocaleService> BootOffline() {
        bench.Restart();
        const auto service = bench.Add<ILocaleService, LocaleService>(
            std::vector<LanguageDefinition>{{"en", true}, {"pt", false}, {"de", false}});
        service->CreateOfflineLocale();
        return service;
    }

    Ref<LocaleService> Boot() {
        const auto service = BootOffline();
        EXPECT_TRUE(bench.Await(service->LoadOrCreatePlayerLocale()).Ok);
        return service;
    }

    Testing::ScriptedServer server;
    Testing::ServiceBench bench{server.Url()};
};

TEST_F(DeviceServicesTest, TheLocaleIsSettledOnceAndAgainAfterALanguageChange) {
    bench.Device->Language = "PT";
    bench.Device->Network = "BR";
    EXPECT_EQ(Boot()->Locale()->Country->Name, "Brasil");
    // The country is still blank in this request because the answer is what settles it. The
    // device's PT has become pt.
    EXPECT_THAT(server.Requests().back().body, testing::StartsWith(R"({"lang":"pt","country":"",)"));

    bench.Device->Language = "en";
    bench.Device->Network = " ";
    // The device now says en, yet the saved locale wins: the language stays Português and the
    // request count stays at the two of the first boot.
    const auto usual = Boot();
    EXPECT_EQ(usual->Locale()->Language->Name, "Português");
    EXPECT_EQ(server.Requests().size(), 2u);

    usual->ChangeLanguage(New<Language>("en", "English", true));
    EXPECT_THAT(bench.App->Requests, ElementsAre("ResetApp"));
    server.AnswerRecord("country/list", R"({"Countries":[{"Code":"us","Name":"USA"},{"Code":"br","Name":"Brazil"}]})");
    // The device gives no network and the US is listed first, so br must come from the saved
    // country. The new spelling of its name shows that the list was loaded again.
    EXPECT_EQ(Boot()->Locale()->Country->Name, "Brazil");
    EXPECT_FALSE(BootOffline()->Locale()->MustReloadCountry);
}

TEST_F(DeviceServicesTest, WhatTheServerDoesNotListFallsBackToTheDefault) {
    bench.Device->Language = "de";
    EXPECT_EQ(BootOffline()->Locale()->Language->Name, "Deutsch");
    // The server lists DE in capitals, which does not match de, so the default en takes over from
    // the offline choice.
    const auto locale = Boot()->Locale();
    EXPECT_EQ(locale->Language->Code, "en");
    EXPECT_TRUE(locale->Country->Code.empty() && locale->Country->Default);
}

TEST_F(DeviceServicesTest, AFailedListSavesNothing) {
    server.Answer("/api/country/list", "", 500);
    EXPECT_EQ(bench.Await(BootOffline()->LoadOrCreatePlayerLocale()).SupportCode->Code(), "10101-500-0-1");
    server.AnswerRecord("country/list", R"({"Countries":[{"Code":"bra","Name":"Brasil"}]})");
    ConsoleCapture console;
    EXPECT_EQ(bench.Await(BootOffline()->LoadOrCreatePlayerLocale()).SupportCode->Code(), "10101-200-1-1");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Invalid codigo Length (country/list)")));
    // The language list had loaded both times, but nothing of it is kept: a locale is saved only
    // when the country list succeeds too.
    EXPECT_TRUE(BootOffline()->Locale()->MustUpdate());
}

TEST_F(DeviceServicesTest, ProbesBackOffWhileTheServerIsAway) {
    auto internet = bench.Add<IInternetService, InternetService>();
    // Counts the simulated seconds until the next probe. The limit of 60 ends the loop if probing
    // has stopped.
    const auto secondsToNextProbe = [&] {
        int seconds = 0;
        for (const int checks = internet->NumberChecks(); internet->NumberChecks() == checks && seconds < 60;
             ++seconds) {
            bench.Step(TimeSpan::FromSeconds(1));
            MainThread::Settle();
        }
        return seconds;
    };
    server.Answer("/generate_204", "a captive portal");
    internet->StartChecking();
    // Until the first answer is in, the service assumes there is internet.
    EXPECT_TRUE(internet->HasInternet());
    MainThread::Settle();
    EXPECT_FALSE(internet->HasInternet());
    // The wait doubles after each failure and stays at 32 seconds.
    for (const int expected : {1, 2, 4, 8, 16, 32, 32}) EXPECT_EQ(secondsToNextProbe(), expected);

    server.Answer("/generate_204", "", 204);
    secondsToNextProbe();
    EXPECT_TRUE(internet->HasInternet());
    server.Answer("/generate_204", "", 502);
    // The 10 seconds are the wait that followed the successful probe. The 502 that ends it starts
    // the doubling again from 1.
    for (const int expected : {10, 1, 2}) EXPECT_EQ(secondsToNextProbe(), expected);

    const size_t probes = server.Requests().size();
    internet = nullptr;
    bench.Restart();
    // The next probe would have been due after 4 seconds, so 5 are enough to notice a service that
    // goes on probing.
    bench.RunFor(TimeSpan::FromSeconds(5));
    EXPECT_EQ(server.Requests().size(), probes);
}

TEST_F(DeviceServicesTest, AVersionCountsOnlyOnceItHasBooted) {
    const auto launch = [&](const std::string& version) {
        bench.Utils.TamselSettings->Version = version;
        const auto service = New<VersionService>(bench.Utils);
        service->SetCurrentSessionVersion();
        return service;
    };
    launch("1.9.0");
    // The first launch never called UpdateLastBootedVersion, so the second one still counts as a
    // first boot.
    EXPECT_TRUE(launch("1.9.0")->Version()->FirstBoot());
    launch("1.9.0")->UpdateLastBootedVersion();
    EXPECT_FALSE(launch("1.10.0")->Version()->FirstBoot());
    // FirstBoot turns false once some version has booted, while offline play asks for this very
    // version: 1.9.0 has booted, 1.10.0 has not.
    EXPECT_FALSE(launch("1.10.0")->Version()->CanBePlayedOffline());
    EXPECT_TRUE(launch("1.9.0")->Version()->CanBePlayedOffline());
}

TEST_F(DeviceServicesTest, RetentionCountsCalendarDays) {
    const auto device = New<Device>();
    const auto analytics = New<DeviceAnalytics>(*device);
    bench.Clock.Advance(TimeSpan::FromDays(6.6));
    // Day 7 is reached after only 6.6 days because dates are compared, not hours. Day 1, passed on
    // the way, is reported in the same call, and neither is reported twice.
    EXPECT_THAT(analytics->VerificaDiasParaEvento(*device), ElementsAre(1, 7));
    EXPECT_THAT(analytics->VerificaDiasParaEvento(*device), ElementsAre());
}

TEST_F(DeviceServicesTest, DescribesTheDevice) {
    const auto info = bench.Utils.DeviceInfo;
    // At 160 dpi a single pixel of width separates the two kinds. A dpi of zero gives no physical
    // size, so even 900 pixels count as a phone.
    for (const auto& [width, dpi, kind] :
         {std::tuple{455, 160.0f, "phone"}, {456, 160.0f, "tablet"}, {900, 0.0f, "phone"}}) {
        bench.Device->Metrics = {width, 2000, dpi};
        EXPECT_EQ(info->PhoneOrTablet(), kind);
    }
    bench.Device->Mode = 0x21;
    EXPECT_EQ(info->GetUserInterfaceStyle(), UserInterfaceStyle::Dark);
    // 0x30 contains the bit 0x20 just as 0x21 does, so testing that bit alone would wrongly give
    // Dark here.
    bench.Device->Mode = 0x30;
    EXPECT_EQ(info->GetUserInterfaceStyle(), UserInterfaceStyle::Unknown);
    EXPECT_EQ(info->Idfa().Result(), "");
}

}  // namespace
}  // namespace Velkor::Tamsel::Pellum
