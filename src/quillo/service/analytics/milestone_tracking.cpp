/*
 * Counts matches, gameplays, ladder rounds and ads in the stored counters and sends an extra event
 * when a count hits a number in a fixed table. A handler raises one counter and hands the new
 * count, with its table, to OnCounted, which stores the counters and walks the table. The tables
 * are built at compile time and refer to the event definitions instead of copying them. Sending
 * relies on Prepare having run.
 */
#include "quillo/domain/analytics/events_count.h"
#include "quillo/service/analytics/i_analytics_events_service.h"
#include "quillo/service/analytics/quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

/// An event that is sent when a counter reaches a number, or each multiple of it.
struct Milestone {
    // Number must not be zero for a repeating milestone, since it is the divisor. With Number 10
    // and Repeats set, the counts 10, 20 and 30 match; without Repeats only 10 does. A count of 0
    // would match a repeating entry.
    bool IsReachedAt(int count) const { return Repeats ? count % Number == 0 : count == Number; }

    int Number;
    bool Repeats;
    // Held by reference, so the definition must outlive the table; a constexpr table also requires
    // it to have static storage.
    const EventDefinition& Event;
};

namespace {

constexpr Milestone At(int number, const EventDefinition& event) {
    return {number, false, event};
}

constexpr Milestone Every(int number, const EventDefinition& event) {
    return {number, true, event};
}

// Milestones that one count reaches together are sent in the order of their table.

constexpr Milestone MatchesStarted[] = {
    At(3, AnalyticsEvents::match_start_3),     At(5, AnalyticsEvents::match_start_5),
    At(7, AnalyticsEvents::match_start_7),     At(10, AnalyticsEvents::match_start_10),
    At(15, AnalyticsEvents::match_start_15),   At(20, AnalyticsEvents::match_start_20),
    At(30, AnalyticsEvents::match_start_30),   At(50, AnalyticsEvents::match_start_50),
    At(100, AnalyticsEvents::match_start_100),
};

constexpr Milestone GamesAgainstFriends[] = {
    At(1, AnalyticsEvents::gameplay_open_friends),
    At(5, AnalyticsEvents::gameplay_open_5_friends),
    At(10, AnalyticsEvents::gameplay_open_10_friends),
    At(20, AnalyticsEvents::gameplay_open_20_friends),
};

constexpr Milestone FacebookFriendsPlayed[] = {
    Every(5, AnalyticsEvents::match_completed_fb_friends_5),
    Every(10, AnalyticsEvents::match_completed_fb_friends_10),
    Every(20, AnalyticsEvents::match_completed_fb_friends_20),
    Every(30, AnalyticsEvents::match_completed_fb_friends_30),
};

// A count of 50 sends gameplay_completed_50, then the repeat events for 10, 25 and 50; a count of
// 51 sends none.
constexpr Milestone GameplaysCompleted[] = {
    At(50, AnalyticsEvents::gameplay_completed_50),
    Every(7, AnalyticsEvents::gameplay_completed_repeat_7),
    Every(10, AnalyticsEvents::gameplay_completed_repeat_10),
    Every(15, AnalyticsEvents::gameplay_completed_repeat_15),
    Every(25, AnalyticsEvents::gameplay_completed_repeat_25),
    Every(30, AnalyticsEvents::gameplay_completed_repeat_30),
    Every(50, AnalyticsEvents::gameplay_completed_repeat_50),
    Every(100, AnalyticsEvents::gameplay_completed_repeat_100),
    Every(150, AnalyticsEvents::gameplay_completed_repeat_150),
};

constexpr Milestone LadderRoundsCompleted[] = {
    Every(25, AnalyticsEvents::sp_round_completed_repeat_25),
    Every(50, AnalyticsEvents::sp_round_completed_repeat_50),
    Every(100, AnalyticsEvents::sp_round_completed_repeat_100),
    Every(150, AnalyticsEvents::sp_round_completed_repeat_150),
};

// The 20th ad sends repeat_10, repeat_20 and 20_once, in that order. The 40th sends just the two
// repeat events, since the once entries test for equality.
constexpr Milestone AdsShown[] = {
    At(5, AnalyticsEvents::ads_anywhere_5_once),          Every(10, AnalyticsEvents::ads_anywhere_repeat_10),
    At(10, AnalyticsEvents::ads_anywhere_10_once),        At(15, AnalyticsEvents::ads_anywhere_15_once),
    Every(20, AnalyticsEvents::ads_anywhere_repeat_20),   At(20, AnalyticsEvents::ads_anywhere_20_once),
    At(25, AnalyticsEvents::ads_anywhere_25_once),        Every(30, AnalyticsEvents::ads_anywhere_repeat_30),
    At(30, AnalyticsEvents::ads_anywhere_30_once),        Every(50, AnalyticsEvents::ads_anywhere_repeat_50),
    At(50, AnalyticsEvents::ads_anywhere_50_once),        At(75, AnalyticsEvents::ads_anywhere_75_once),
    Every(100, AnalyticsEvents::ads_anywhere_repeat_100), At(100, AnalyticsEvents::ads_anywhere_100_once),
};

constexpr Milestone RewardedAdsWatched[] = {At(3, AnalyticsEvents::rwd_3)};

}  // namespace

void QuilloAnalyticsService::OnCounted(int count, std::span<const Milestone> milestones) {
    // Needed even when no milestone matches, because the counter has already been raised by the
    // time this method is entered.
    SaveEventsCount();
    for (const Milestone& milestone : milestones) {
        // The loop does not stop at the first match, as one count can reach several entries.
        if (milestone.IsReachedAt(count)) Send(milestone.Event);
    }
}

void QuilloAnalyticsService::OnPartidaStarted() {
    OnCounted(eventsCount_->AddPartida(), MatchesStarted);
}

void QuilloAnalyticsService::OnFriendlyGameStarted() {
    OnCounted(eventsCount_->AddGameAgainstFriend(), GamesAgainstFriends);
}

void QuilloAnalyticsService::OnRepeatGameplayCompleted() {
    OnCounted(eventsCount_->AddGameplay(), GameplaysCompleted);
}

void QuilloAnalyticsService::OnRepeatMatchCompletedFacebookFriend(const Guid& friendId) {
    const std::optional<int> count = eventsCount_->TryAddGameCompletedAgainstFacebookFriend(friendId);
    // Tests whether a count came back, not whether it is nonzero. Without one no milestone is
    // checked, but the counters are still saved.
    count ? OnCounted(*count, FacebookFriendsPlayed) : SaveEventsCount();
}

void QuilloAnalyticsService::OnRepeatRoundLadderCompleted() {
    OnCounted(eventsCount_->AddRoundLadder(), LadderRoundsCompleted);
}

void QuilloAnalyticsService::OnAdViewed() {
    OnCounted(eventsCount_->AddAd(), AdsShown);
}

void QuilloAnalyticsService::OnAdRwdViewed() {
    OnCounted(eventsCount_->AddAdRwd(), RewardedAdsWatched);
}

void QuilloAnalyticsService::ad_show() {
    Send(Catalogue::ad_show);
    OnAdViewed();
}

void QuilloAnalyticsService::ad_rwd_show() {
    // Sends no event for the view itself; a count of 3 in RewardedAdsWatched is what produces one.
    OnAdRwdViewed();
}

void QuilloAnalyticsService::ConversionSchemaRevenue(int eventIndex) {
    // Calls Track directly because Send has no parameter for the text argument. The facts stay
    // empty, and index 7 goes out as the text 7.
    analyticsEventsService_->Track(Catalogue::ConversionSchemaRevenue, {}, std::to_string(eventIndex));
}

}  // namespace Velkor::Quillo::Service
