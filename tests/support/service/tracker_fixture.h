#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "support/domain/samples.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/analytics/i_analytics_service.h"

namespace Velkor::Quillo::Service {

/// The rest of the game, as a test sets it.
struct TestTrackerContext : ITrackerContext {
    Ref<Domain::PlayerLocal> PlayerLocal() const override { return Player; }
    Ref<Domain::Config> Config() const override;
    std::string AppLanguageCode() const override { return "pt"; }
    int FriendCount() const override { return 7; }
    bool IsFriend(const Ref<Domain::PlayerPublico>&) const override { return EveryoneIsAFacebookFriend; }
    bool IsFacebookFriend(const Ref<Domain::PlayerPublico>&) const override { return EveryoneIsAFacebookFriend; }
    bool IsFacebookConnected() const override { return true; }
    bool IsOnboarding() const override { return Onboarding; }
    bool IsDailyGoalCompleted() const override { return true; }
    int MarathonPoints() const override { return 1200; }
    std::optional<std::string> AdNetworkName() const override { return std::nullopt; }
    void RegisterPauseListener(const Ref<Tamsel::Core::IPauseListener>& listener) override { PauseListener = listener; }

    Ref<Domain::PlayerLocal> Player = Domain::Samples::Player();
    bool EveryoneIsAFacebookFriend = false;
    bool Onboarding = false;
    Weak<Tamsel::Core::IPauseListener> PauseListener;
};

struct RecordingSink : Tamsel::Analytics::IAnalyticsSink {
    void TrackEvent(const Ref<Tamsel::Analytics::AnalyticsEvent>& event) override;
    void TakeDown() override { Events.clear(); }
    /// The names of the events recorded since the last call, which it then forgets.
    std::vector<std::string> TakeNames();

    std::vector<Ref<Tamsel::Analytics::AnalyticsEvent>> Events;
    bool Fails = false;
};

/// The real tracker, catalogue, dispatcher and store, before a sink that records.
class TrackerFixture : public testing::Test {
protected:
    TrackerFixture();

    /// Makes the services anew on the same store, and prepares the tracker; the dispatcher still holds events back.
    void Launch();
    /// Launches and enables the dispatcher.
    void Start();

    /// The identifier of that name, by which Sent() then shows it.
    Guid Id(const std::string& name);
    Ref<Domain::Categoria> Category(const std::string& name);
    static Ref<Domain::PremiacaoRecebida> Prize(int coins, int gems, int xp);

    /// The events since the last call, each as "name key=value ...". The empty identifier shows as "none", an unknown
    /// one as "new", the present as "now" and an absent text as "null".
    std::vector<std::string> Sent();
    std::vector<std::string> SentNames();

    Testing::ServiceBench Bench;
    Ref<TestTrackerContext> Game = New<TestTrackerContext>();
    Ref<RecordingSink> Sink = New<RecordingSink>();
    Ref<QuilloAnalyticsService> Tracker;

private:
    std::string Readable(std::string text) const;

    std::map<std::string, std::string> namesOfIds_{{Guid().ToString(), "none"}};
};

}  // namespace Velkor::Quillo::Service
