#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/offer/offer_data.h"

namespace Velkor::Quillo::Domain {
namespace {

TEST(ModalIapConfig, SpacesTheOfferOutByCalendarDays) {
    const struct {
        ModalIapConfig Schedule;
        int CreatedDaysAgo;
        int ShownDaysAgo;
        bool Shows;
    } cases[] = {
        {{true, false, 3, 2}, 2, 3, true},  {{false, false, 3, 2}, 2, 3, false}, {{true, false, 3, 2}, 1, 3, false},
        {{true, false, 3, 2}, 5, 2, false}, {{true, false, 0, 0}, 5, 0, false},  {{true, false, 3, 2}, 20, 3, false},
        {{true, true, 3, 2}, 20, 3, true},
    };
    VirtualClock clock;
    for (const auto& [schedule, createdDaysAgo, shownDaysAgo, shows] : cases) {
        const auto offers = New<OfferData>();
        offers->UpdateOfferProducts({});
        offers->DateCreated = DateTime::Now().AddDays(-createdDaysAgo);
        offers->UpdateOfferShown(OfferType::NoAds, DateTime::Now().AddDays(-shownDaysAgo));
        EXPECT_EQ(schedule.ShouldShowNow(offers), shows) << createdDaysAgo << " " << shownDaysAgo;
    }
}

TEST(NoAdsConfig, APurchaseKeepsTheMatchCountsAndExpiresUnlessItIsPermanent) {
    VirtualClock clock;
    const TimeSpan day = TimeSpan::FromDays(1);
    const auto noAds = New<NoAdsConfig>(3, 3, TimeSpan(), DateTimeOffset::Now() - day, false);
    EXPECT_FALSE(noAds->DidExpire());

    Config{.NoAdsConfig = noAds}.UpdateNoAdsConfig(New<NoAdsConfigResumo>(day, DateTimeOffset::Now() + day, true));
    EXPECT_TRUE(noAds->Active && !noAds->DidExpire() && noAds->PossuiPartidasComNoAds());
    noAds->IncrementarPartidasJogadas();
    EXPECT_FALSE(noAds->PossuiPartidasComNoAds());

    clock.Advance(day * 2);
    EXPECT_TRUE(noAds->DidExpire());
    noAds->Activate();
    EXPECT_FALSE(noAds->DidExpire());
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
