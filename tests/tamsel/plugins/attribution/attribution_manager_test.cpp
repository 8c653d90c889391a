/*
 * Checks what the attribution manager passes to the attribution service and what it hands back
 * from it. Events go in through TrackEvent, and a simulated phone records what is sent. In the
 * other direction, device commands imitate installs and opened invite links, whose data reaches a
 * listener that notes each call as a line of text. Sending depends on the order of calls: it
 * begins with InitAndStart and ends with TakeDown.
 */
#include "tamsel/plugins/attribution/attribution_manager.h"

#include "base/files.h"
#include "support/tamsel/phone_fixture.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/core/app_settings.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using Analytics::AnalyticsEvent;
using namespace testing;

struct DataListener : IAttributionCallbackListener {
    void OnConversionDataSuccess(const std::string& data) override { Heard.push_back("installed " + data); }
    void OnConversionDataFail(const std::string&) override { Heard.push_back("install failed"); }
    void OnAppOpenAttribution(const std::string& data) override { Heard.push_back("opened " + data); }
    void OnAppOpenAttributionFailure(const std::string&) override { Heard.push_back("open failed"); }

    std::vector<std::string> Heard;
};

class AttributionManagerTest : public Platform::PhoneFixture {
protected:
    // Read from the game's own settings file, so the manager gets keys that pass its check for
    // blanks.
    Ref<AttributionSettings> Settings =
        Core::AppSettings(Jalvo::Json::Parse(Files::Read(AssetRoots().front() / "tamsel/appsettings.json")))
            .Get<AttributionSettings>();
    Ref<AttributionManager> Manager = New<AttributionManager>("1", Settings);
};

TEST_F(AttributionManagerTest, RefusesBlankKeys) {
    EXPECT_THROW(New<AttributionManager>(" ", Settings), InvalidOperationError);
    EXPECT_THROW(New<AttributionManager>("1", New<AttributionSettings>()), InvalidOperationError);
}

TEST_F(AttributionManagerTest, SendsFlaggedEventsInOrderBetweenItsStartAndItsEnd) {
    const Analytics::AnalyticsParameters revenue{{"ad_ntw", "net"}, {"currency", "USD"}, {"value", 0.25}};
    Manager->TrackEvent(New<AnalyticsEvent>("early")->ToAttribution(true));
    Manager->TrackEvent(New<AnalyticsEvent>("unflagged"));
    Manager->InitAndStart("player");
    // Drops what the start itself recorded. The early event still appears in the check below, so
    // it is handed over only after InitAndStart has returned.
    Phone->Record().Forget();
    Manager->TrackEvent(New<AnalyticsEvent>("ad_impression", revenue)->ToAttributionAdRevenue(true));
    Manager->TakeDown();
    Manager->TrackEvent(New<AnalyticsEvent>("late")->ToAttribution(true));
    // The unflagged event and the one sent after TakeDown are missing. The ad revenue is put
    // together from the parameters value, currency and ad_ntw.
    EXPECT_THAT(Recorded("attribution"), ElementsAre("event early", StartsWith("revenue 0.25 USD from net ")));

    New<AttributionManager>("1", Settings)->InitAndStart("player");
    Device("expect no attribution revenue started");
}

TEST_F(AttributionManagerTest, MakesOneLinkAtATimeWhoseParametersComeBack) {
    Device("invite install ABC");
    Manager->InitAndStart("player");
    // Refused for its empty value before a request begins, which is why the next call is still
    // accepted.
    EXPECT_THROW(Manager->GenerateUserInviteLink("id", "Friends", {{"pid", ""}}), ArgumentError);
    const auto request = Manager->GenerateUserInviteLink("id", "Friends", {{"code", "A&B"}});
    EXPECT_THROW(Manager->GenerateUserInviteLink("id", "Friends", {}), InvalidOperationError);
    // The ampersand would split the link's parameters if it were not escaped. Below it comes back
    // whole, next to a parameter c made from the channel name.
    Device("invite open " + Await(request).Data);

    const auto listener = New<DataListener>();
    // Set only after the install and the first opened link, so both must have been held for it and
    // are delivered in order.
    Manager->SetConversionDataListener(listener);
    Device("set conversion fail");
    Device("invite open XYZ");
    EXPECT_THAT(listener->Heard, ElementsAre(R"(installed {"code":"ABC"})",
                                             R"(opened {"code":"A&B","c":"User_invite - Friends"})", "open failed"));

    Device("set invite-link fail");
    // A new link may be requested because the earlier one was awaited. The failure comes back as a
    // result with a support code, not as an exception.
    const auto failed = Await(Manager->GenerateUserInviteLink("id", "Friends", {}));
    EXPECT_FALSE(failed.Ok);
    EXPECT_EQ(failed.SupportCode->Code(), "af-invitelink");
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins
