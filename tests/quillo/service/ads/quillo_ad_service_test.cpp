/*
 * Plays rewarded, interstitial and banner ads in a bench game whose phone is told how loading and
 * showing should end. A test looks a placement up by its service type, asks whether it can be
 * offered, shows it, and then lets time run so that the ad can close and the next one load.
 * Cool-downs, counts and revenue are checked in the running service and also through a fresh
 * database session, which shows what was really saved. Tracked hands over the events gathered so
 * far and starts again from nothing.
 */
#include "base/lists.h"
#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/service/ads/ads_repositories.h"
#include "quillo/service/ads/i_conversion_schema_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "support/service/game_bench.h"
#include "tamsel/core/pause.h"
#include "tamsel/data_mapper/session.h"
#include "tamsel/plugins/ads/ad_info.h"

namespace Velkor::Quillo::Service {
namespace {

using testing::Contains;

class QuilloAdServiceTest : public GameBench {
protected:
    template <class Service>
    Ref<Service> Lookup() {
        return Get<IQuilloAdService>()->GetPlacementService<Service>();
    }

    /// Shows the ad of a full-screen placement, and gives what its callback heard once it closed.
    template <class Service>
    std::optional<bool> Play(const char* outcome) {
        Phone->SetSwitch("ad-show", outcome);
        const auto service = Lookup<Service>();
        // Stays empty if Show refuses or if the callback has not come after a second. False means
        // that the ad closed without earning its reward.
        std::optional<bool> heard;
        if (!service->Show(service->GetParams(), [&](bool reward) { heard = reward; })) return std::nullopt;
        Run(1);
        return heard;
    }

    void Run(double seconds) { Bench.RunFor(TimeSpan::FromSeconds(seconds)); }
    // A new session for each call, so that a repository made on it reads the stored record and not
    // an object the service still holds.
    Ref<Tamsel::DataMapper::Session> Session() const { return Bench.Utils.DatabaseManager->CreateSession(); }
    bool AdsRecorded(const std::string& line) const { return Lists::Contains(Phone->Record().Lines("ads"), line); }
};

TEST_F(QuilloAdServiceTest, ARewardedAdFillsFailsAndFindsNothingAndTheServerGivesItsReward) {
    Start(5);
    Run(1);
    const auto canOffer = [&] {
        return Lookup<IShopCoinsRewardedService>()->CanShowOffer(New<Domain::ShopCoinsRewardedParams>(), true);
    };
    ASSERT_TRUE(canOffer());

    EXPECT_EQ(Play<IShopCoinsRewardedService>("succeed"), true);
    // A cancelled ad gives no reward, but one that fails to show does, as the next check demands.
    EXPECT_EQ(Play<INoCoinsRewardedService>("cancel"), false);
    Run(1);
    EXPECT_EQ(Play<INoCoinsRewardedService>("fail"), true) << "an ad that failed to show costs the player nothing";

    int raised = 0;
    Get<IQuilloAdService>()->OnStoreRewardedWatched.Add([&] { ++raised; });
    // The reward is collected from the server as a step of its own after the ad. It raises the
    // event once and leaves the cool-down running, both in memory and in the database.
    const auto reward = Data(Get<IQuilloAdService>()->CollectReward<IShopCoinsRewardedService>());
    EXPECT_TRUE(reward);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Get<IQuilloAdService>()->AdsCooldown()->ShopCoinsRewardedCooldown->Finished());
    EXPECT_FALSE(AdsCooldownRepository(Session()).Get()->ShopCoinsRewardedCooldown->Finished()) << "saved at once";
    Run(1);
    EXPECT_FALSE(canOffer()) << "the shop's free coins wait for their cool-down";

    const auto category = Lookup<ICategoryCoinsRewardedService>();
    EXPECT_FALSE(category->CanShowOffer(category->GetParams(3), false)) << "only after the third match";
    ASSERT_TRUE(category->CanShowOffer(category->GetParams(4), false));
    Phone->SetSwitch("ad-show", "cancel");
    // Time does not run between this and the next check, so the ad is still open when its count is
    // already 1. Cancelling it later does not matter.
    EXPECT_TRUE(category->Show(category->GetParams(4), [](bool) {}));
    EXPECT_EQ(RepeatableAdCountRepository(Session()).Get()->CategoryRewardedCount->Counter, 1)
        << "an ad counts as soon as it shows";
    Run(1);

    // The ad loaded earlier can still be played once. What fails is loading its successor, so the
    // offer after that is refused and reported as not ready.
    Phone->SetSwitch("ad-load", "fail");
    // Called only to throw away earlier events, so that the check below sees what this part of the
    // test caused.
    Tracked();
    EXPECT_EQ(Play<INoCoinsRewardedService>("succeed"), true);
    Run(1);
    EXPECT_FALSE(Lookup<INoCoinsRewardedService>()->CanShowOffer(New<Domain::NoCoinsRewardedParams>(), true));
    EXPECT_THAT(Tracked(), Contains("plcmt_rwd_nocoins_ofr_fail_not_rdy"));
}

TEST_F(QuilloAdServiceTest, AnOfferIsReportedUnderItsOwnPlacementThoughAnotherWasAskedMeanwhile) {
    Start(5);
    Run(1);
    const auto shopCoins = Lookup<IShopCoinsRewardedService>();
    const auto anotherAsked = [&] {
        // The rewarded placements share one advertisement, and asking any of them marks it with its name.
        const auto lives = Lookup<IPlayVidasRewardedService>();
        EXPECT_FALSE(lives->CanShowOffer(lives->GetParams(), true)) << "the lives are full";
    };
    ASSERT_TRUE(shopCoins->CanShowOffer(shopCoins->GetParams(), true));
    anotherAsked();
    Tracked();
    shopCoins->SkippedOffer();
    // The list is exact: the skip has to carry the name of the shop's placement, although the
    // lives placement was the last to mark the shared ad.
    EXPECT_THAT(Tracked(), testing::ElementsAre("plcmt_rwd_coins_ofr_skip", "plcmt_rwd_coins_ofr_skip_load"));

    // The same interference again, this time between the offer and the show.
    anotherAsked();
    Tracked();
    Phone->SetSwitch("ad-show", "succeed");
    ASSERT_TRUE(shopCoins->Show(shopCoins->GetParams(), [](bool) {}));
    EXPECT_THAT(Tracked(), Contains("plcmt_rwd_coins_ofr_clicked"));
    Run(1);
}

TEST_F(QuilloAdServiceTest, InterstitialsShareOneCoolDownAndShowOnlyWhatHasLoaded) {
    Switch("config NoAds.PartidasComNoAds -1");
    // With a cool-down of five seconds, the Run(6) calls below are enough to get past it.
    Switch("config Ads.Interstitial.AdUnit.Timeout 00:00:05");
    Start(5);
    // The type travels in an empty tag argument, because a lambda's template parameter is awkward
    // to name at the call.
    const auto canShow = [&]<class Service>(std::type_identity<Service>) {
        const auto service = Lookup<Service>();
        return service->CanShowOffer(service->GetParams(), false);
    };
    EXPECT_FALSE(canShow(std::type_identity<ISecretWordInterstitialService>())) << "every start restarts the cool-down";
    Run(6);
    ASSERT_TRUE(canShow(std::type_identity<ISecretWordInterstitialService>()));
    EXPECT_EQ(Play<ISecretWordInterstitialService>("succeed"), true);
    // The secret word ad has just been shown, and that holds back the consensus ad as well.
    EXPECT_FALSE(canShow(std::type_identity<IConsensusInterstitialService>()));

    Run(6);
    // One ad is already loaded and is used up by the next Play. From then on there is nothing to
    // show.
    Phone->SetSwitch("ad-load", "fail");
    EXPECT_EQ(Play<IConsensusInterstitialService>("fail"), true) << "the scene goes on whatever happened";
    // The ad that failed to show has restarted the cool-down all the same.
    EXPECT_FALSE(canShow(std::type_identity<ISecretWordInterstitialService>()));

    Run(6);
    // For these placements the offer follows the cool-down and does not reveal that no ad is
    // loaded. Show does find that out, refuses, and leaves the cool-down alone, so the offer is
    // still open afterwards.
    EXPECT_TRUE(canShow(std::type_identity<ISecretWordInterstitialService>()));
    EXPECT_EQ(Play<ISecretWordInterstitialService>("succeed"), std::nullopt) << "nothing was filled";
    EXPECT_TRUE(canShow(std::type_identity<ISecretWordInterstitialService>())) << "the cool-down did not restart";
}

TEST_F(QuilloAdServiceTest, ABannerIsSizedShownAndHiddenOnlyWhenThereIsOne) {
    Switch("config Ads.Banner.Enabled false");
    Start(5);
    const auto off = Lookup<IHomeBannerService>();
    off->SetSize(360);
    EXPECT_FALSE(AdsRecorded("banner width 360")) << "banners are off, so there is no advertisement to size";
    EXPECT_FALSE(off->CanShowOffer());
    EXPECT_FALSE(off->Show());
    // The height is worked out even with banners off, so a layout can ask for it at any time.
    EXPECT_GT(off->GetBannerHeightInDp(360), 0);

    Switch("config Ads.Banner.Enabled true");
    // The new setting is picked up by a restart, and the placement has to be looked up again after
    // it.
    Restart();
    Run(1);
    const auto banner = Lookup<IConsensusBannerService>();
    banner->SetSize(360);
    EXPECT_TRUE(AdsRecorded("banner width 360"));
    ASSERT_TRUE(banner->IsReady());
    // Set once a banner is loaded, so that only the later refresh fails.
    Phone->SetSwitch("ad-load", "fail");
    Tracked();
    EXPECT_TRUE(banner->Show());
    EXPECT_TRUE(AdsRecorded("banner placement quillo_cns"));
    Run(31);
    EXPECT_THAT(Tracked(), Contains("wf_banner_request_adunit_failed_rfsh")) << "the service retries it by itself";
    EXPECT_TRUE(banner->IsReady()) << "and the one that was loaded stays";
    banner->Hide();
}

TEST_F(QuilloAdServiceTest, TheRevenueOfAdsIsKeptAtAPauseAndAnUnknownOneAddsNothing) {
    Start(5);
    const auto conversion = Get<IConversionSchemaService>();
    conversion->OnAdRevenueReceived(0.25);
    // The unknown amount is a marker and not money: added to 0.25 it would change the total read
    // after the pause.
    conversion->OnAdRevenueReceived(Tamsel::Plugins::Ads::AdInfo::UnknownRevenue);
    EXPECT_EQ(ConversionSavedDataRepository(Session()).Get()->CurrentRevenue, 0) << "not before the pause";
    // The pause is delivered straight to the service through its listener interface, and awaited
    // so that the save is over before the read.
    Bench.Await(conversion.Cast<Tamsel::Core::IPauseListener>()->DidPause());
    EXPECT_EQ(ConversionSavedDataRepository(Session()).Get()->CurrentRevenue, 0.25);
}

}  // namespace
}  // namespace Velkor::Quillo::Service
