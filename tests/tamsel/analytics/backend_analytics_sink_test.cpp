/*
 * Checks how the backend sink stores events in the database, posts them in batches and removes
 * them once the server accepts. Events go through a real store on the bench, while a fake HTTP
 * caller records each batch and answers as the test decides. Comparing the recorded batches with
 * the stored events shows what was sent, what is still waiting and what was dropped. The clock
 * stands still unless a test moves it, which the retry and expiry tests depend on.
 */
#include "tamsel/analytics/backend_analytics_sink.h"

#include <gmock/gmock.h>

#include "base/lists.h"
#include "support/tamsel/service_bench.h"
#include "tamsel/data_mapper/session.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Tamsel::Analytics {
namespace {

using namespace testing;
using namespace Service;
using Jalvo::Json;

/// Keeps every batch that is posted, and accepts or refuses it as told.
struct BatchServer : IHttpCaller {
    Task<HttpResponse<Body>> PostJson(UriCode uriCode, HttpData data, ProgressSink) override {
        EXPECT_THAT(uriCode.Uri, EndsWith("/api/analytics/track"));
        // Recorded before the answer is chosen, so refused batches count too and BatchSizes lists
        // attempts, not successes.
        Batches.push_back(data.Data()["eventos"].Items());
        HttpResponse<Body> response;
        // A refusal is an answer whose body says Ok is false; the HTTP call itself does not fail.
        response.Data = Accepts ? R"({"Ok":true,"Status":0,"Msg":""})" : R"({"Ok":false,"Status":1,"Msg":""})";
        return TaskFromResult(response);
    }
    Task<HttpResponse<Body>> GetBytes(UriCode, ProgressSink) override { throw NotSupportedError(); }

    bool Accepts = true;
    std::vector<std::vector<Json>> Batches;
};

class BackendSink : public Test {
protected:
    BackendSink() { StartApp(); }

    void StartApp() {
        Bench.Restart();
        // Has to follow Restart, which puts its own ApiCaller into Utils, and come before the sink
        // is made from Utils. Server is the same object across starts, so its batches add up over
        // a restart.
        Bench.Utils.ApiCaller = New<ApiCaller>(Server, "https://example.com", "1.0", 1, 1, nullptr, HttpData::Names());
        Bench.Utils.ApiCaller->SetupToken(Guid::NewGuid());
        Bench.Utils.ApiCaller->SetupLanguage("en");
        Sink = New<BackendAnalyticsSink>(Bench.Utils);
    }

    void Track(const std::string& name, AnalyticsParameters parameters = {}) {
        Sink->TrackEvent(New<AnalyticsEvent>(name, parameters)->ToBi(true));
        // Lets the storing and posting finish before the test looks, without moving the clock.
        MainThread::Settle();
    }

    std::vector<Ref<AnalyticsEvent>> StoredEvents() {
        return Bench.Utils.DatabaseManager->CreateSession()->GetRepository<AnalyticsEvent>().ListAll();
    }
    std::vector<std::string> Stored() {
        return Lists::Select(StoredEvents(), [](const auto& event) { return event->Name; });
    }
    std::vector<int> BatchSizes() const { return Lists::Select(Server->Batches, Lists::Count<std::vector<Json>>); }

    Testing::ServiceBench Bench;
    Ref<BatchServer> Server = New<BatchServer>();
    Ref<BackendAnalyticsSink> Sink;
};

TEST_F(BackendSink, PostsEveryValueAsText) {
    Track("level_up", {{"new_level", 3}, {"price", 0.5}, {"ad_ntw", std::optional<std::string>()}});

    ASSERT_THAT(BatchSizes(), ElementsAre(1));
    // A date on a whole second is written without a fraction, and an absent value stays null
    // instead of becoming text.
    EXPECT_EQ(Server->Batches[0][0].ToString(), R"({"Name":"level_up","Date":"2025-01-15T12:00:00Z",)"
                                                R"("Parameters":{"new_level":"3","price":"0.5","ad_ntw":null}})");
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(BackendSink, IgnoresUnflaggedEventsAndAllAfterItsTakeDown) {
    // Flagged for attribution and not with ToBi, so this sink neither stores nor posts it.
    Sink->TrackEvent(New<AnalyticsEvent>("not ours")->ToAttribution(true));
    Sink->TakeDown();
    Track("late");

    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_THAT(BatchSizes(), IsEmpty());
}

TEST_F(BackendSink, KeepsEventsThroughARefusalAndARestartThenPostsThemOldestFirstByTheHundred) {
    Server->Accepts = false;
    // These ticks are 0.1234567 seconds, which shows below that the store keeps the date to the
    // last tick.
    Bench.Clock.Advance(TimeSpan::FromTicks(1234567));
    for (int i = 0; i < 249; ++i) Track(std::to_string(i), {{"z", i}, {"a", 0.25}});
    // Only the first event is tried. The other 248 come at the same instant as the refusal and are
    // just stored.
    EXPECT_THAT(BatchSizes(), ElementsAre(1));

    StartApp();
    const auto last = StoredEvents().back();
    // Sorted names would put a first, so this shows that the order is stored as well as the number
    // types.
    EXPECT_THAT(last->Parameters().Keys(), ElementsAre("z", "a"));
    EXPECT_EQ(last->Parameters().At("z").LongValue, 248);
    EXPECT_EQ(last->Parameters().At("a").DoubleValue, 0.25);

    Server->Accepts = true;
    Track("249");
    // The new sink knows of no earlier failure and posts at once, though the clock has not moved.
    // The 249 stored events and the new one make 250: two full batches and one of 50.
    ASSERT_THAT(BatchSizes(), ElementsAre(1, 100, 100, 50));
    EXPECT_EQ(Server->Batches[1].front()["Name"].AsString(), "0");
    EXPECT_EQ(Server->Batches[1].front()["Date"].AsString(), "2025-01-15T12:00:00.1234567Z");
    EXPECT_EQ(Server->Batches[3].back()["Name"].AsString(), "249");
    EXPECT_THAT(Stored(), IsEmpty());
}

TEST_F(BackendSink, TriesAgainOnlyWithAnEventThatComesAMinuteAfterTheFailure) {
    Server->Accepts = false;
    Track("refused");
    Server->Accepts = true;
    Bench.Clock.Advance(TimeSpan::FromSeconds(59));
    Track("too soon");
    // The clock is now 61 seconds past the failure, but time alone starts no post; only the next
    // event does, and it takes the two waiting ones along.
    Bench.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_THAT(BatchSizes(), ElementsAre(1));

    Track("in time");
    EXPECT_THAT(BatchSizes(), ElementsAre(1, 3));
}

TEST_F(BackendSink, DropsFromAFailedBatchWhatIsOlderThanTheDayBeforeYesterday) {
    Server->Accepts = false;
    const DateTime midnight(2025, 1, 16, 0, 0, 0, DateTimeKind::Utc);
    Bench.Clock.SetUtcNow(midnight - TimeSpan::FromTicks(1));
    Track("stale");
    Bench.Clock.SetUtcNow(midnight);
    Track("kept");
    // It is now 23:00 on 18 January, so the day before yesterday began at midnight on the 16th.
    // "kept" bears exactly that time and stays, though it is 71 hours old; "stale" is one tick
    // earlier and goes. The limit follows calendar days, not a number of hours.
    Bench.Clock.SetUtcNow(midnight.AddDays(2).AddHours(23));
    Track("today");

    EXPECT_THAT(Stored(), ElementsAre("kept", "today"));
}

TEST_F(BackendSink, StartsNoSecondPostWhileOneIsAwaitedAndLosesNothing) {
    // Tracked without settling in between, so that later events can arrive while an earlier post
    // is still awaited.
    for (const char* name : {"1", "2", "3"}) Sink->TrackEvent(New<AnalyticsEvent>(name)->ToBi(true));
    MainThread::Settle();

    // How the three fall into batches depends on when the worker has stored them; each is posted once, in order.
    std::vector<std::string> posted;
    for (const auto& batch : Server->Batches)
        for (const Json& event : batch) posted.push_back(event["Name"].AsString());
    EXPECT_THAT(posted, ElementsAre("1", "2", "3"));
    EXPECT_THAT(Stored(), IsEmpty());
}

}  // namespace
}  // namespace Velkor::Tamsel::Analytics
