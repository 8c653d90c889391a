/*
 * Runs the notification services against a simulated phone and server. Each test starts a game,
 * repeats the boot's notification steps with BootNotifications, and then pauses, resumes, taps or
 * pushes. The outcome is read in two ways: text commands ask the phone what it has scheduled, and
 * Screens keeps what the deep link and banner services passed on. Time moves by hand through the
 * bench, so waits of hours cost nothing.
 */
#include "quillo/service/notification/notification_service.h"

#include "base/console.h"
#include "base/strings.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/notification_config.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/notification/banner_notification_service.h"
#include "quillo/service/notification/deep_link_service.h"
#include "quillo/service/service_base.h"
#include "support/service/game_bench.h"
#include "tamsel/plugins/cloud_platform/cloud_platform_manager.h"
#include "tamsel/plugins/notification/backend_notification_service.h"
#include "tamsel/plugins/notification/notification_manager.h"
#include "tamsel/plugins/push_messaging/push_messaging_manager.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::Plugins;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int LevelWithEveryFeature = 10;

// One object listens to both services and writes to one list, so a test can also check the order
// in which a link and a banner arrive.
struct Screens : IDeepLinkListener, IBannerNotificationListener {
    void OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) override {
        Heard.push_back("link " + EnumName(notification->Type) + " " + EnumName(notification->Source));
    }
    void OnReceived(const Ref<Domain::IBaseQuilloNotification>& notification) override {
        Heard.push_back("banner " + EnumName(notification->Type));
    }
    void OnSceneChanged(bool) override {}

    std::vector<std::string> Heard;
};

class NotificationServiceTest : public GameBench {
protected:
    /// The boot's steps for notifications, up to the first manual pass.
    void BootNotifications() {
        const auto cloud = New<CloudPlatformManager>();
        Bench.Utils.PluginManagers[typeid(INotificationManager)] = New<NotificationManager>();
        Bench.Utils.PluginManagers[typeid(IPushMessagingManager)] = New<PushMessagingManager>(cloud);
        Bench.Add<IBackendNotificationService, BackendNotificationService>();
        Notifications = Bench.Add<INotificationService, NotificationService>(nullptr);
        const auto links = Bench.Add<IDeepLinkService, DeepLinkService>();
        const auto banners = Bench.Add<IBannerNotificationService, BannerNotificationService>();
        // The listeners are registered before anything starts below. A tap left over from the last
        // run is delivered during these boot steps, and one test reads Heard right after them.
        links->SetListener(Game);
        banners->SetControllerListener(Game);

        Bench.Await(cloud->Initialize());
        links->Setup();
        Data(Notifications->InitAndGetPushId());
        Notifications->LoadNotifications();
        banners->SetupListeners();
        // Leaves the player one life short of the maximum, so that there is something for the
        // "lives are full" reminder to announce.
        Player()->Bank = New<Domain::PlayerBank>(0, Config()->GlobalConfig->VidasConfig->Maximo - 1, 0, false,
                                                 TimeSpan::FromMinutes(10));
        Notifications->EnableNotificationScheduling();
    }

    // Splits the line at its spaces, so "notification expect 1 marathon" reaches the phone as four
    // words. A command that throws fails the test under its own text, and the test goes on.
    void Device(const std::string& line) { EXPECT_NO_THROW(Phone->Run(Strings::Split(line, " "))) << line; }

    Ref<NotificationService> Notifications;
    // Made once per test and registered again by each boot, so Heard carries over a Restart.
    Ref<Screens> Game = New<Screens>();
};

TEST_F(NotificationServiceTest, RemindsOnlyOfFeaturesThatThePlayerHas) {
    Start(1);
    BootNotifications();
    Bench.Await(Notifications->DidPause());
    Device("notification expect 1 lives are full");
    Device("notification expect 0 marathon");

    // The new level counts from the next run, so the game is restarted and the notification steps
    // are repeated before the second pause.
    Switch("level " + std::to_string(LevelWithEveryFeature));
    Restart();
    BootNotifications();
    Bench.Await(Notifications->DidPause());
    for (const std::string title : {"lives are full", "daily goal", "marathon ends"})
        Device("notification expect 1 " + title);
    Device("notification expect 2 Blot misses you");

    Notifications->ClearNotifications();
    Device("notification expect 0");
}

TEST_F(NotificationServiceTest, HandsTheServersSeriesOverTwiceADayAtMost) {
    Start(1);
    BootNotifications();
    // Clears what the phone has noted so far. The next check must see only what the resume after
    // eleven hours does.
    Device("forget");
    Bench.Clock.Advance(TimeSpan::FromHours(11));
    Bench.Await(Notifications->DidResume());
    Device("expect no notification scheduled");

    // 11 + 1 hours make twelve since the boot, and at that point the series is handed over again.
    Bench.Clock.Advance(TimeSpan::FromHours(1));
    Bench.Await(Notifications->DidResume());
    Device("expect notification scheduled Blot");
    // Still two, as in the first test: handing the series over again leaves no doubles on the
    // phone.
    Device("notification expect 2 Blot");
}

TEST_F(NotificationServiceTest, SkipsABuilderWithABlankTitle) {
    Start(LevelWithEveryFeature);
    // One title is a single space and the other is empty, and both have to count as blank. They
    // are changed before the boot steps so that no pass sees the real titles.
    Config()->Notification->Timebombs.front()->Title = " ";
    Config()->Notification->VidasRestauradas->Title = "";
    ConsoleCapture console;
    BootNotifications();
    Notifications->RescheduleManualNotifications();

    // Two errors for two blanked titles. ElementsAre would also fail on a third.
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Invalid values"), HasSubstr("Invalid values")));
    // The remaining reminders are still scheduled, so a skipped builder does not end the pass.
    Device("notification expect 3 before dinner");
    Device("notification expect 1 marathon ends");
    Notifications->ClearNotifications();
    Device("notification expect 0");
}

TEST_F(NotificationServiceTest, WhatAFailedPassScheduledIsNotDoubledByTheNext) {
    Start(LevelWithEveryFeature);
    BootNotifications();
    // With this channel the pass throws partway, after the reminder for full lives has been
    // scheduled.
    Config()->Notification->DailyGoalReset->Channel = "unknown";
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_THROW(Notifications->RescheduleManualNotifications(), InvalidOperationError);
    // Two failed passes leave one reminder. If a pass did not first remove what the one before it
    // had left, there would be two.
    Device("notification expect 1 lives are full");
}

TEST_F(NotificationServiceTest, ATappedReminderReachesTheDeepLinkOfTheNextRun) {
    Start(1);
    BootNotifications();
    Bench.Await(Notifications->DidPause());
    // Drops the test's own reference, so that the old service is not carried into the next run.
    Notifications = nullptr;
    Bench.Engine.SetPaused(true);
    Bench.Clock.Advance(TimeSpan::FromHours(1));
    // The tap comes before the restart, so it must be kept until the next run's services ask for
    // it.
    Device("notification tap lives");
    Restart();
    BootNotifications();
    EXPECT_THAT(Game->Heard, ElementsAre("link VidasRestauradas Local"));
}

TEST_F(NotificationServiceTest, APushShowsTheBannerAndATappedOneIsAlsoFollowed) {
    Start(1);
    Phone->SetServerUrl(Server.BaseUrl());
    BootNotifications();
    // The login tells the server this device's push id. It has to follow the boot steps, which
    // fetch that id.
    Bench.Await(Bench.Utils.ApiCaller->Call<Model::Response::PlayerRefresh>(
        EndPoints::Player_Login, HttpData().AddField("firebasePushId", Notifications->CloudPushId())));

    Switch("bots challenge");
    Bench.RunFor(TimeSpan::FromSeconds(4));
    // The exchange empties the list, so the check at the end sees only the second push.
    EXPECT_THAT(std::exchange(Game->Heard, {}), ElementsAre("banner PartidaDesafio"));

    // The second push arrives while the game is paused and is then tapped. That adds the link,
    // which comes before the banner.
    Bench.Engine.SetPaused(true);
    Switch("push 1008");
    Device("notification tap");
    Bench.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_THAT(Game->Heard, ElementsAre("link LigaPerdeuPodio Remote", "banner LigaPerdeuPodio"));
}

TEST_F(NotificationServiceTest, DropsPushesOfNoKnownKind) {
    Start(1);
    BootNotifications();
    // Lets work left over from the boot finish before the console is captured.
    Bench.RunFor(TimeSpan::FromSeconds(1));
    ConsoleCapture console;
    // The records contain no spaces, because Device would cut the JSON apart at them.
    for (const std::string record : {"null", "{}", R"({"Type":null})", R"({"Type":1500})", R"({"Type":"soon"})"}) {
        Device(R"(push send {"Record":)" + record + "}");
    }
    // Five pushes, one error: the other four are dropped without a word.
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Erro ao parsear mensagem")));
    EXPECT_THAT(Game->Heard, IsEmpty());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
