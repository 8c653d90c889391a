/*
 * Checks three parts of the configuration: when an offer may be shown, how a no-ads purchase
 * changes an existing record, and which sections a constructor insists on. The first two work on
 * virtual time, so dates are set relative to a now that the test controls. The last takes a
 * complete sample, clears one reference at a time and compares the name of the refused argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/offer/offer_data.h"
#include "support/domain/config_samples.h"

namespace Velkor::Quillo::Domain {
namespace {

// A schedule holds an on switch, a flag that lifts the age limit, the days between showings and
// the days to wait after creation. With 3 and 2, an offer created 2 days ago and shown 3 days ago
// is due; created 1 day ago it is too new, and shown 2 days ago it is too soon. With 0 and 0 it
// still does not show twice on one day. At 20 days old it is due only with the flag set.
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
    // Virtual time keeps midnight from falling between setting the dates and asking about them.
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
    // The date lies a day back, yet the record does not count as expired before the purchase is
    // applied.
    const auto noAds = New<NoAdsConfig>(3, 3, TimeSpan(), DateTimeOffset::Now() - day, false);
    EXPECT_FALSE(noAds->DidExpire());

    const auto config = Samples::Configuration();
    config->NoAdsConfig = noAds;
    config->UpdateNoAdsConfig(New<NoAdsConfigResumo>(day, DateTimeOffset::Now() + day, true));
    EXPECT_TRUE(noAds->Active && !noAds->DidExpire() && noAds->PossuiPartidasComNoAds());
    // The purchase summary carries no match counts, so one more match using up the allowance shows
    // that the counts given at construction were kept.
    noAds->IncrementarPartidasJogadas();
    EXPECT_FALSE(noAds->PossuiPartidasComNoAds());

    // Two days pass the purchase's end, which was one day ahead. Activate then lifts the expiry
    // without being given a new date.
    clock.Advance(day * 2);
    EXPECT_TRUE(noAds->DidExpire());
    noAds->Activate();
    EXPECT_FALSE(noAds->DidExpire());
}

// The name of the argument that the constructor refuses once `member` of a whole object is taken away.
template <class T, class Member, class Build>
std::string RefusedWithout(const T& whole, Member member, Build build) {
    // The copy shares its sections with the original but has its own references, so clearing one
    // leaves the original whole for the next call.
    T copy = whole;
    copy.*member = nullptr;
    try {
        // Another kind of exception is not caught here and fails the test.
        build(copy);
    } catch (const ArgumentNullError& error) {
        return error.what();
    }
    // Reached when the constructor accepts the null, which marks the member as optional.
    return "nothing";
}

TEST(Config, RefusesAMissingSectionByName) {
    // The arguments come from the object's own fields, so the cleared one arrives as null. They
    // must stay in the constructor's order for the reported name to match.
    const auto build = [](const Config& c) {
        return Config(c.GlobalConfig, c.AdsConfig, c.NoAdsConfig, c.EnvConfig, c.Liga, c.TimedReward, c.Notification,
                      c.Tools, c.MarathonConfig, c.BotConfig, c.MissionConfig, c.SecretWord, c.Consensus,
                      c.XpRoadConfig);
    };
    const Config whole = *Samples::Configuration();
    EXPECT_EQ(RefusedWithout(whole, &Config::GlobalConfig, build), "globalConfig");
    EXPECT_EQ(RefusedWithout(whole, &Config::EnvConfig, build), "envConfig");
    EXPECT_EQ(RefusedWithout(whole, &Config::Liga, build), "liga");
    EXPECT_EQ(RefusedWithout(whole, &Config::Notification, build), "notification");
    EXPECT_EQ(RefusedWithout(whole, &Config::BotConfig, build), "botConfig");
    EXPECT_EQ(RefusedWithout(whole, &Config::Consensus, build), "consensus");
    EXPECT_EQ(RefusedWithout(whole, &Config::XpRoadConfig, build), "xpRoadConfig");

    const auto reminders = [](const NotificationConfig& n) {
        return NotificationConfig(n, n.DailyGoalReset, n.VidasRestauradas, n.FinalLadder1D, n.FinalLadder4H,
                                  n.FinalLiga, n.LadderCooldownEncerrado, n.LadderAgendada, n.MarathonJogadaGratuita,
                                  n.FinalMarathon1H, n.MarathonPremioResgate);
    };
    const NotificationConfig all = *Samples::Reminders();
    EXPECT_EQ(RefusedWithout(all, &NotificationConfig::DailyGoalReset, reminders), "dailyGoalReset");
    // The argument's name differs from the field's by one letter, and the comparison is exact.
    EXPECT_EQ(RefusedWithout(all, &NotificationConfig::LadderAgendada, reminders), "laddersAgendada");
    EXPECT_EQ(RefusedWithout(all, &NotificationConfig::MarathonPremioResgate, reminders), "marathonPremioResgate");

    const auto marathon = [](const MarathonConfig& m) {
        return MarathonConfig(m.CustoRetry, m.TempoMaximo, m.TempoContinuar, m.CustoPular, m.MultiplicadorCustoPular);
    };
    EXPECT_EQ(RefusedWithout(*whole.MarathonConfig, &MarathonConfig::CustoRetry, marathon), "custoRetry");
    // The cost of skipping may be absent, unlike the cost of retrying.
    EXPECT_EQ(RefusedWithout(*whole.MarathonConfig, &MarathonConfig::CustoPular, marathon), "nothing");
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
