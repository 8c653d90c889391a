/*
 * Tests the analytics, crash reporting and push managers, which share one cloud platform manager
 * and depend on its state. Events and log lines wait until the platform is initialized and the
 * player's id is set, then go out in order. If the platform fails, they are not sent at all, while
 * custom keys still are. Push tokens and messages need only the initialization, and messages wait
 * for a listener as well.
 */
#include <thread>

#include "base/console.h"
#include "support/tamsel/phone_fixture.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/plugins/cloud_analytics/cloud_analytics_sink.h"
#include "tamsel/plugins/cloud_platform/cloud_platform_manager.h"
#include "tamsel/plugins/crash_reporting/crash_reporting_manager.h"
#include "tamsel/plugins/push_messaging/push_messaging_manager.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using Analytics::AnalyticsEvent;
using namespace testing;

struct PushListener : INotificationReceivedListener {
    void OnNotificationReceived(const IReceivedNotification& notification) override { Heard.push_back(notification); }

    std::vector<IReceivedNotification> Heard;
};

/// The crash reporting manager stays with the logger, so each test has a logger of its own, as each boot does.
struct OwnLogger {
    OwnLogger() {
        Logger::Setup();
        Logger::Instance()->RegisterLoggerSink(New<EngineLoggerSink>());
    }
};

// Base classes are built before members, so the new logger is in place when the crash reporting
// manager is made. Cloud comes first among the members because the others take it.
class CloudServicesTest : public Platform::PhoneFixture, OwnLogger {
protected:
    Ref<CloudPlatformManager> Cloud = New<CloudPlatformManager>();
    Ref<CrashReportingManager> Crashes = New<CrashReportingManager>(Cloud);
    Ref<PushMessagingManager> Pushes = New<PushMessagingManager>(Cloud);
    Ref<CloudAnalyticsSink> Sink = New<CloudAnalyticsSink>(Cloud);
    Ref<PushListener> Game = New<PushListener>();
};

TEST_F(CloudServicesTest, HoldsEventsAndLinesBackUntilThePlayerIsKnown) {
    ConsoleCapture console;
    Sink->TrackEvent(New<AnalyticsEvent>("first", Analytics::AnalyticsParameters{{"n", 2}, {"x", 0.5}, {"s", "True"}}));
    // Logged from another thread, since lines can come from there too and must be held in the same
    // way.
    std::thread([] { Log::I("Worker", "early", "Thing"); }).join();
    Await(Cloud->Initialize());
    EXPECT_THAT(Recorded("analytics"), IsEmpty());
    EXPECT_THAT(Recorded("log"), IsEmpty());

    Cloud->SetUserId("player");
    // Setting the same id again must not send the held events twice.
    Cloud->SetUserId("player");
    Sink->TrackEvent(New<AnalyticsEvent>("second"));
    Sink->TakeDown();
    Sink->TrackEvent(New<AnalyticsEvent>("late"));
    EXPECT_THAT(Recorded("analytics"), ElementsAre("first n=2 x=0.5 s=True", "second"));
    // A line that was held carries the time it was logged, because it is sent later. The lines
    // logged after this point go out at once and begin with their tag.
    EXPECT_THAT(Recorded("log").front(), MatchesRegex(R"(2025-.*\.[0-9]{7}Z \[Worker\..*\]\[I\] early: Thing)"));

    Device("forget");
    Log::V("A", "quiet");
    Log::I("A", std::string(2000, 'x'));
    Log::E("A", IoError("broken"));
    // The quiet line at level V is not sent. The long one is cut to 1495 characters, which with
    // the five of the mark makes 1500.
    EXPECT_THAT(Recorded("log"),
                ElementsAre(AllOf(StartsWith("[A."), EndsWith("] " + std::string(1495, 'x') + "[...]")),
                            HasSubstr("][E] Velkor.IoError: broken")));
    // A logged error goes to the crash record as well as to the log.
    EXPECT_THAT(Recorded("crash"), ElementsAre("error Velkor.IoError: broken"));
}

TEST_F(CloudServicesTest, SendsOnlyCustomKeysWhenThePlatformFails) {
    // Asking for a token before the initialization has begun is an error. Once the platform has
    // failed, the same call gives an empty token.
    EXPECT_THROW(Await(Pushes->GetToken()), InvalidOperationError);
    Device("set cloud fail");
    Cloud->SetUserId("player");
    Await(Cloud->Initialize());
    Sink->TrackEvent(New<AnalyticsEvent>("lost"));
    Crashes->SetCustomKey("HTTPInfo", "agent");

    EXPECT_EQ(Await(Pushes->GetToken()), "");
    EXPECT_THAT(Recorded("analytics"), IsEmpty());
    EXPECT_THAT(Recorded("log"), IsEmpty());
    EXPECT_THAT(Recorded("crash"), ElementsAre("key HTTPInfo=agent"));
    EXPECT_THROW(Cloud->AddTakeDownListener([] {}), InvalidOperationError);
    // The failure is final: another call returns a finished task and does not try again.
    EXPECT_TRUE(Cloud->Initialize().IsCompleted());
}

TEST_F(CloudServicesTest, KeepsThePushTokenUntilTheServiceRenewsIt) {
    Await(Cloud->Initialize());
    Device("set push-token fail");
    // A failed request gives an empty token that is not kept, so the next call asks again.
    EXPECT_EQ(Await(Pushes->GetToken()), "");
    Device("set push-token succeed");
    const std::string token = Await(Pushes->GetToken());
    // Result is read without waiting, which works because the token is already held.
    EXPECT_EQ(Pushes->GetToken().Result(), token);
    Device("push renew");
    EXPECT_THAT(Pushes->GetToken().Result(), AllOf(Ne(token), Ne("")));
}

TEST_F(CloudServicesTest, ATappedPushWaitsForTheListenerAndUnreadableOnesAreIgnored) {
    Device(R"(push send {"Identificador":"turn","Record":{"Title":"Turn"}})");
    // The push and its tap come before both the initialization and the listener. It is delivered
    // once, still marked as opened.
    Device("notification tap turn");
    Pushes->AddMessageReceivedListener(Game);
    Await(Cloud->Initialize());
    Step();
    ASSERT_EQ(Game->Heard.size(), 1u);
    EXPECT_TRUE(Game->Heard[0].NotificationOpened);
    EXPECT_EQ(Game->Heard[0].Data->Response->Identificador, "turn");

    ConsoleCapture console;
    for (const std::string response : {"5", "[]", "null", "text"}) Device("push send " + response);
    Platform::Get<Platform::IPushMessaging>()->MessageReceived.Invoke({"1", {{"data", ""}, {"Response", "{}"}}});
    // Five messages went in, but only four are reported as errors. None of the five reaches the
    // listener.
    EXPECT_EQ(console.TakeErrors().size(), 4u);
    EXPECT_EQ(Game->Heard.size(), 1u);
}

TEST_F(CloudServicesTest, AManagerThatGoesLeavesNoListenerOnThePushService) {
    const auto service = Platform::Get<Platform::IPushMessaging>();
    Await(Cloud->Initialize());
    Pushes->AddMessageReceivedListener(Game);
    Await(Pushes->GetToken());

    // A reset makes the next manager while the last one still lives, so that subscribing does not drop its listeners.
    const auto cloud = New<CloudPlatformManager>();
    auto next = New<PushMessagingManager>(cloud);
    Await(cloud->Initialize());
    next->AddMessageReceivedListener(Game);
    Await(next->GetToken());
    Pushes = nullptr;
    Device(R"(push send {"Identificador":"turn","Record":{"Title":"Turn"}})");
    // One delivery means that the old manager no longer hears the push and that its going did not
    // cut off the new one.
    EXPECT_EQ(Game->Heard.size(), 1u);

    next = nullptr;
    EXPECT_TRUE(service->MessageReceived.IsEmpty());
    EXPECT_TRUE(service->TokenReceived.IsEmpty());
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins
