/*
 * Sends analytics events through the real tracker, store and sink to a local server, and checks
 * that events it refused arrive after a restart. StartApp builds the services anew on the same
 * bench, so only what was stored carries over. Posting takes time, so a test lets the bench run
 * before it asks the server what it received.
 */
#include "base/field_table.h"
#include "quillo/service/analytics/analytics_events_service.h"
#include "quillo/service/endpoints.h"
#include "server/local_server.h"
#include "support/service/tracker_fixture.h"
#include "tamsel/analytics/analytics_service.h"
#include "tamsel/analytics/backend_analytics_sink.h"
#include "tamsel/service/api_caller.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::Analytics;

// Takes just the token out of the server's answer to a registration.
struct Registration {
    INLINE_FIELD_TABLE(Registration, (), Token);

    Guid Token;
};

/// The whole road of an event, from the tracker to the local server.
class BackendDelivery : public testing::Test {
protected:
    void StartApp() {
        Bench.Restart();
        const auto api = Bench.Utils.ApiCaller;
        api->SetupLanguage("en");
        // Registers on the first start only. Later starts reuse the token, so the events kept from
        // before are sent for the same player.
        if (Token.IsEmpty()) {
            Token =
                Bench.Await(api->Call<Registration>(QuilloServiceEndPointCode::Player_Register, false)).Record->Token;
        }
        api->SetupToken(Token);

        const std::vector<Ref<IAnalyticsSink>> sinks{New<BackendAnalyticsSink>(Bench.Utils)};
        Bench.Add<IAnalyticsService, AnalyticsService>(sinks)->Enable();
        Bench.Add<IAnalyticsEventsService, AnalyticsEventsService>();
        Tracker = Bench.Add<IQuilloAnalyticsService, QuilloAnalyticsService>(New<TestTrackerContext>());
        Tracker->Prepare();
    }

    void LetPostsFinish() { Bench.RunFor(TimeSpan::FromSeconds(1)); }

    // Has to stay above Bench, whose initializer asks it for its address. Members are built in
    // this order and destroyed in reverse.
    Server::LocalServer Server;
    Testing::ServiceBench Bench{Server.BaseUrl()};
    Guid Token;
    Ref<IQuilloAnalyticsService> Tracker;
};

TEST_F(BackendDelivery, EventsSurviveARefusingServerAndARestart) {
    StartApp();
    ASSERT_TRUE(Server.Command({"fail", "analytics/track"}).Ok);
    Tracker->follow_us("Instagram");
    LetPostsFinish();
    // The index is sent as powerups_used, so finding 119 after the restart shows that the last of
    // the 120 events was kept too.
    for (int i = 0; i < 120; ++i) Tracker->letter_shuffle("A", i);
    LetPostsFinish();
    EXPECT_FALSE(Server.Command({"expect", "event", "follow_us"}).Ok);

    StartApp();
    Tracker->session_begin();
    LetPostsFinish();
    EXPECT_TRUE(Server.Command({"expect", "event", "follow_us", "social_media=Instagram"}).Ok);
    EXPECT_TRUE(Server.Command({"expect", "event", "letter_shuffle", "powerups_used=119", "level=3"}).Ok);
    EXPECT_TRUE(Server.Command({"expect", "event", "session_begin"}).Ok);
    // Events leave the store once they are delivered. Anything left here would be sent again.
    EXPECT_THAT(AnalyticsEventRepository(Bench.Utils.DatabaseManager->CreateSession()).PegarPrimeirosCemEventos(),
                testing::IsEmpty());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
