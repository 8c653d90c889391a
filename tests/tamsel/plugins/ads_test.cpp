#include <gmock/gmock.h>

#include "base/scope_guard.h"
#include "platform/desktop/simulated_phone.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/plugins/ads/advertisement_manager.h"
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
        AdTypeConfig config;
        config.SetAdUnit("unit");
        config.SetTimeout(timeout);
        config.Enabled = config.WaterfallEnabled = true;
        config.CpmThresholdForTier = {0.1f, 0.2f, 0.3f};
        const AdvertisementManager::Context context{
            {BannerPosition::TopCenter, Color::Clear}, Bench.Utils.DatabaseManager, New<MediationSdkManager>("key")};
        const auto manager = New<Manager>(context);
        manager->Setup(manager->CreateAdUnit(config), config, New<AdAnalyticsService>(Events), nullptr);
        Run(0.2);
        return manager;
    }

    void Run(double seconds) { Bench.RunFor(TimeSpan::FromSeconds(seconds)); }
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
        std::optional<std::pair<bool, bool>> report;
        EXPECT_TRUE(manager->Show("coins", [&](bool failed, bool watched) { report = {failed, watched}; }));
        Run(0.5);
        return report;
    };

    EXPECT_EQ(show("succeed"), std::pair(false, true));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("wf_rwd_show_count", "ad_show", "wf_rwd_show", "wf_rwd_show_sdk", "wf_rwd_revenue",
                            "revenue_earned", "ad_impression", "wf_rwd_rewarded", "wf_rwd_closed",
                            "wf_rwd_request_start", "wf_rwd_request_adunit", "wf_rwd_request_adunit_success"));
    EXPECT_EQ(show("cancel"), std::pair(false, false));
    EXPECT_EQ(show("fail"), std::pair(true, false));

    AdvertisementManagerUtils::SetSimulateSdkFailStatus(true);
    const ScopeGuard restore([] { AdvertisementManagerUtils::SetSimulateSdkFailStatus(false); });
    EXPECT_EQ(show("succeed"), std::pair(true, false));
}

TEST_F(AdsTest, FailedLoadsBackOffLowerTheStoredTierAndStopAtTakeDown) {
    Start<InterstitialManager>()->TakeDown();
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c4");

    Phone->SetSwitch("ad-load", "fail");
    Phone->Record().Forget();
    const auto manager = Start<InterstitialManager>();
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c3");
    EXPECT_FALSE(manager->Show("after_match", nullptr));
    for (const double delay : {3, 6, 12, 24, 24}) {
        const int before = Loads();
        Run(delay - 1);
        EXPECT_EQ(Loads(), before) << delay;
        Run(1.1);
        EXPECT_EQ(Loads(), before + 1) << delay;
    }
    EXPECT_EQ(Phone->Record().Lines("ads").back(), "keywords int:c1");

    manager->TakeDown();
    TakeEvents();
    Run(30);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(AdsTest, ASilentServiceTimesOut) {
    Phone->SetSwitch("ad-load", "silent");
    const auto manager = Start<RewardedManager>(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(manager->IsLoading());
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
    EXPECT_THAT(reports, ElementsAre(false, true, false));
    EXPECT_TRUE(manager->IsReady());
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins::Ads
