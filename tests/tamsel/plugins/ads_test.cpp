/*
 * Runs the ad managers against a simulated phone whose switches decide how loads and shows end,
 * then compares the analytics events, the phone's record and the callbacks. Time is simulated, so
 * retry delays and timeouts pass only through Run. The later tests need no phone: they check the
 * configuration rules, the choice of a waterfall tier from revenue, and the mapping of the
 * service's data. A tier is stored in the bench's database, which is how one manager's result
 * reaches the next in the same test.
 */
#include <gmock/gmock.h>

#include "base/scope_guard.h"
#include "platform/desktop/simulated_phone.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/plugins/ads/advertisement_manager.h"
#include "tamsel/plugins/ads/date_time_provider.h"
#include "tamsel/plugins/ads/editor_ads.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct EventNames : Analytics::IAnalyticsService {
    void Enable() override {}
    void TrackEvent(const Ref<Analytics::AnalyticsEvent>& event) override { Names.push_back(event->Name); }
    void TakeDown() override {}

    std::vector<std::string> Names;
};

struct AdsTest : testing::Test {
    AdsTest() { Phone->StartApp(); }

    template <class Manager>
    Ref<Manager> Start(TimeSpan timeout = {}) {
        AdTypeConfig config(true, "unit", "server", timeout, {});
        config.SetWaterfallEnabled(true);
        config.SetWaterfallCpmThreshold({0.1f, 0.2f, 0.3f});
        const auto manager = New<Manager>(New<AdvertisementFactory>(BannerPosition::TopCenter, Color::Clear),
                                          Bench.Utils.DatabaseManager, New<MediationSdkManager>("key"));
        manager->Setup(manager->CreateAdUnit("unit", "server", timeout, {}), config, New<AdAnalyticsService>(Events),
                       nullptr);
        // Gives the first load time to end, so a test gets a manager that is ready, or one that
        // has already failed once.
        Run(0.2);
        return manager;
    }

    void Run(double seconds) { Bench.RunFor(TimeSpan::FromSeconds(seconds)); }
    // Empties the list as it hands it over, so each check sees only what came since the last one.
    // It can be const because the names live behind a reference.
    std::vector<std::string> TakeEvents() const { return std::exchange(Events->Names, {}); }
    int Loads() const { return Phone->Record().Count("ads", {"load "}); }

    Testing::ServiceBench Bench;
    TemporaryFolder PhoneFolder;
    Ref<Platform::SimulatedPhone> Phone = New<Platform::SimulatedPhone>(PhoneFolder.Path());
    Ref<EventNames> Events = New<EventNames>();
};

TEST_F(AdsTest, ARewardedAdTellsHowItEndedAndTheNextOneLoads) {
    const auto manager = Start<RewardedManager>();
    const auto show = [&](const char* outcome) {
        Phone->SetSwitch("ad-show", outcome);
        TakeEvents();
        // Stays empty if the callback never runs, which keeps a missing report apart from the
        // (false, false) of a cancelled ad. The callback writes to this local, so it has to run
        // before show returns.
        std::optional<std::pair<bool, bool>> report;
        EXPECT_TRUE(manager->Show("coins", [&](bool failed, bool watched) { report = {failed, watched}; }));
        Run(0.5);
        return report;
    };

    EXPECT_EQ(show("succeed"), std::pair(false, true));
    // The order matters. The last three events belong to the load of the next ad, which starts by
    // itself once this one has closed and lets the next call to Show succeed.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("wf_rwd_show_count", "ad_show", "wf_rwd_show", "wf_rwd_show_sdk", "wf_rwd_revenue",
                            "revenue_earned", "ad_impression", "wf_rwd_rewarded", "wf_rwd_closed",
                            "wf_rwd_request_start", "wf_rwd_request_adunit", "wf_rwd_request_adunit_success"));
    EXPECT_EQ(show("cancel"), std::pair(false, false));
    EXPECT_EQ(show("fail"), std::pair(true, false));

    AdvertisementManagerUtils::SetSimulateSdkFailStatus(true);
    // The status is static and would outlive this test, so it is put back even if an assertion
    // leaves early.
    const ScopeGuard restore([] { AdvertisementManagerUtils::SetSimulateSdkFailStatus(false); });
    // The phone would let this show succeed, but the simulated failure overrides it.
    EXPECT_EQ(show("succeed"), std::pair(true, false));
}

TEST_F(AdsTest, FailedLoadsBackOffLowerTheStoredTierAndStopAtTakeDown) {
    // This load succeeds, and its revenue puts the player in the top tier, c4. That tier is stored
    // and is where the next manager begins.
    Start<InterstitialManager>()->TakeDown();
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c4");

    Phone->SetSwitch("ad-load", "fail");
    Phone->Record().Forget();
    const auto manager = Start<InterstitialManager>();
    // The first failed load has already lowered the stored c4 by one.
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c3");
    EXPECT_FALSE(manager->Show("after_match", nullptr));
    // The delay doubles from 3 seconds and stays at 24. Each one is bracketed: for 6 seconds, no
    // load may start within 5, and exactly one must have started by 6.1.
    for (const double delay : {3, 6, 12, 24, 24}) {
        const int before = Loads();
        Run(delay - 1);
        EXPECT_EQ(Loads(), before) << delay;
        Run(1.1);
        EXPECT_EQ(Loads(), before + 1) << delay;
    }
    // Five more failures lower c3 to c2 and then to c1, where it stays.
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c1");

    // The last failure left a load waiting for its delay: it must not start once the manager is down.
    manager->TakeDown();
    TakeEvents();
    const int before = Loads();
    // Longer than the longest delay of 24 seconds, so a load still waiting would show up here.
    Run(30);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(Loads(), before);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(AdsTest, ASilentServiceTimesOut) {
    Phone->SetSwitch("ad-load", "silent");
    const auto manager = Start<RewardedManager>(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(manager->IsLoading());
    // Together with the 0.2 seconds inside Start, this passes the limit of 5.
    Run(5);
    EXPECT_THAT(TakeEvents(), Contains("wf_rwd_request_adunit_timeout"));
}

TEST_F(AdsTest, ABannerReportsItsRefreshesOnlyWhileItShows) {
    const auto manager = Start<BannerManager>();
    std::vector<bool> reports;
    ASSERT_TRUE(manager->Show("home", [&](bool refresh) { reports.push_back(refresh); }));
    Run(31);
    EXPECT_THAT(TakeEvents(), Contains("wf_banner_show_rfsh"));
    manager->Hide();
    Run(31);
    // The argument is true for a refresh. Both waits are equally long, yet true appears only once,
    // because a hidden banner reports no refresh.
    EXPECT_THAT(reports, ElementsAre(false, true, false));
    EXPECT_TRUE(manager->IsReady());
}

TEST(AdConfig, RefusesWhatTheServiceCouldNotUse) {
    EXPECT_THROW(AdServiceConfig::Builder(Guid()).Build(), InvalidOperationError);
    EXPECT_FALSE(AdTypeConfig::Empty().CheckValid());
    EXPECT_TRUE(AdTypeConfig(true, "unit", "server", TimeSpan::Zero(), {}).CheckValid());

    AdTypeConfig config;
    EXPECT_THROW(config.SetTimeout(TimeSpan::FromSeconds(-1)), ArgumentError);
    EXPECT_THROW(config.SetAdUnit(" "), ArgumentNullError);
    // Settings are added one by one up to the first blank key, and those before it stay: first is
    // kept and third is never reached.
    EXPECT_THROW(config.AddSettings(AdUnitSettings{{"first", "1"}, {" ", "2"}, {"third", "3"}}), ArgumentError);
    EXPECT_EQ(config.Settings(), (AdUnitSettings{{"first", "1"}}));

    const AdServiceConfig built = AdServiceConfig::Builder(Guid::NewGuid())
                                      .SetRewardedEnabled(true)
                                      .SetRewardedAdUnit("unit")
                                      .SetRewardedWaterfall(true, {2, 5})
                                      .Build();
    EXPECT_TRUE(built.RewardedConfig.Enabled());
    EXPECT_EQ(built.RewardedConfig.AdUnit(), "unit");
    // What the builder is not told keeps its default: the banner is off, while IdfaEnabled is on.
    EXPECT_FALSE(built.BannerConfig.Enabled());
    EXPECT_TRUE(built.IdfaEnabled);
}

TEST(PlayerWaterfall, FollowsTheCpmOfEachLoadAndStartsEachLocalDayAgain) {
    // Given in local time and converted, because the waterfall's days change at local midnight
    // while its clock runs in UTC.
    DateTime now = DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind::Local).ToUniversalTime();
    Helpers::DateTimeProvider::UtcNowHandler = [&now] { return now; };
    // The handler refers to the local now. Declared after it, this guard runs first and leaves no
    // handler pointing at a dead variable.
    const ScopeGuard restore([] { Helpers::DateTimeProvider::UtcNowHandler = &DateTime::UtcNow; });
    AdTypeConfig config;
    config.SetWaterfallEnabled(true);
    config.SetWaterfallCpmThreshold({2, 5});
    PlayerWaterfall waterfall(AdType::Rwd);
    waterfall.Init(config);

    // Revenue is per impression and thresholds are per thousand: 0.003 becomes 3, which lies
    // between 2 and 5 and so gives c2.
    const PlayerWaterfallUpdateResult first = waterfall.Update(0.003);
    EXPECT_EQ(first.PreviousKeyword, "rwd:default");
    EXPECT_EQ(first.CurrentKeyword, "rwd:c2");
    EXPECT_TRUE(first.ChangedTier());
    waterfall.Update(0.006);
    // The tier follows the latest load, here 1 and so c1, while the day's figure keeps its highest
    // value, the 6 of the load before.
    waterfall.Update(0.001);
    EXPECT_EQ(waterfall.CpmsObtainedOnADay, 3);
    EXPECT_DOUBLE_EQ(waterfall.RelevantCpmOfTheDay, 6);
    EXPECT_EQ(waterfall.GetKeyword(), "rwd:c1");
    EXPECT_FALSE(waterfall.UpdateOnNoFill().ChangedTier()) << "the lowest tier stays";
    EXPECT_FALSE(waterfall.Update(AdInfo::UnknownRevenue).ChangedTier());

    now = now.AddDays(1);
    // On the new day the count starts again at 1. The CPM of 12 reaches the top tier, c3, and the
    // no fill below takes it down by one to c2.
    waterfall.Update(0.012);
    EXPECT_EQ(waterfall.CpmsObtainedOnADay, 1);
    EXPECT_DOUBLE_EQ(waterfall.RelevantCpmOfTheDay, 12);
    EXPECT_EQ(waterfall.UpdateOnNoFill().CurrentKeyword, "rwd:c2");

    config.SetWaterfallEnabled(false);
    waterfall.Init(config);
    EXPECT_EQ(waterfall.GetKeyword(), "rwd:default") << "whatever tier is stored";
    EXPECT_THROW(PlayerWaterfallUpdateResult("", "rwd:c1"), ArgumentError);
}

TEST(AdInfo, KeepsWhatTheServiceLeavesBlankAndKnowsItsErrorCodes) {
    AdInfo info;
    AdvertisementManagerUtils::UpdateAdInfo(info, {.NetworkName = "network", .Revenue = 0.5});
    // Blank or infinite values leave what is known untouched, so the network and the revenue of
    // the first update stay. The negative latency ends up as -1.
    AdvertisementManagerUtils::UpdateAdInfo(
        info, {.NetworkName = " ", .Revenue = std::numeric_limits<double>::infinity(), .Waterfall = {{"", "", -5}}});
    EXPECT_EQ(info.NetworkName, "network");
    EXPECT_EQ(info.Revenue, 0.5);
    EXPECT_EQ(info.WaterfallInfo.LatencyMillis, -1);

    AdvertisementManagerUtils::UpdateErrorInfo(info, Platform::MediationError{2, "message", ""});
    EXPECT_EQ(info.ErrorInfo.Code, ErrorCode::Unspecified);
    // The blank message keeps the one from the update before, so the order of the two updates
    // matters. Code 204 is recognized as NoFill, while the unlisted 2 became Unspecified.
    AdvertisementManagerUtils::UpdateErrorInfo(info, Platform::MediationError{204, "", "failure"});
    EXPECT_EQ(info.ErrorInfo.ToString(), "ErrorInfo: {Code: 204 NoFill, Message: message, AdLoadFailureInfo: failure}");
    EXPECT_EQ(info.WaterfallInfo.ToString(), "WaterfallInfo: {Name: , TestName: , LatencyMillis: -1ms}");
    EXPECT_EQ(AdvertisementManagerUtils::ToMediationBannerPosition(BannerPosition::Unknown),
              Platform::MediationBannerPosition::TopCenter);
    // Unknown is a member of the enum and falls back to the top centre. A number outside the enum
    // is an error instead.
    EXPECT_THROW(AdvertisementManagerUtils::ToMediationBannerPosition(static_cast<BannerPosition>(7)),
                 ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins::Ads
