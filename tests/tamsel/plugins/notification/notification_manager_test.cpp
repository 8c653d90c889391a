/*
 * Tests local notifications from the dates the builder computes to what the game's listener hears.
 * Clocks are simulated, and pausing the stage puts the game in the background. A reboot followed
 * by a launch gives a new run with a new manager, while the phone keeps its schedule and its
 * shade. A notification that falls due in front goes straight to the listener, while one that
 * falls due in the background waits in the shade for a tap. The file also counts how often the
 * phone's stored files are rewritten.
 */
#include "tamsel/plugins/notification/notification_manager.h"

#include <sys/inotify.h>
#include <unistd.h>

#include "base/console.h"
#include "base/lists.h"
#include "support/base/central_european_time.h"
#include "support/tamsel/phone_fixture.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<NotificationChannel> Channel(const std::string& id = "reminders") {
    return New<NotificationChannel>(id, "Name", "Description");
}

// The span is read according to the trigger: a delay from now for Timebomb, a local time of day
// for FixedTime.
NotificationBuilder Builder(NotificationTrigger trigger, TimeSpan span, int count = 1, std::string body = "Body") {
    const BaseNotificationElement kind("kind", true, Channel(), Jalvo::Json::Object({{"Type", 1}}), trigger);
    return {NotificationElement(kind, "Title", std::move(body)), span, count};
}

Ref<Notification> In(double seconds, std::string body = "Body") {
    return Builder(NotificationTrigger::Manual, TimeSpan::FromSeconds(seconds), 1, std::move(body)).Build().front();
}

std::vector<std::string> DatesOf(const NotificationBuilder& builder) {
    return Lists::Select(builder.Build(), [](const auto& each) { return each->FireDate.ToString("MM-dd HH:mm"); });
}

TEST(NotificationBuilderTest, DatesItsOccurrences) {
    const Testing::CentralEuropeanTime zone;
    // 20:00 local time, on the eve of summer time.
    VirtualClock clock(DateTime(2025, 3, 29, 19, 0, 0, DateTimeKind::Utc));

    NotificationBuilder timebomb = Builder(NotificationTrigger::Timebomb, TimeSpan::FromHours(2), 2);
    // The first date is two hours after 19:00 UTC, and the second follows at the same distance. An
    // occurrence's id is the builder's id with its index at the end.
    EXPECT_THAT(DatesOf(timebomb), ElementsAre("03-29 21:00", "03-29 23:00"));
    EXPECT_EQ(timebomb.Build()[1]->Id, timebomb.Id.ToString() + "_1");
    timebomb.Enabled = false;
    EXPECT_THAT(timebomb.Build(), IsEmpty());

    const NotificationBuilder evening = Builder(NotificationTrigger::FixedTime, TimeSpan::FromHours(20), 2);
    // It is exactly 20:00, so today's occurrence no longer counts. Summer time then makes 20:00
    // local 18:00 UTC instead of 19:00.
    EXPECT_THAT(DatesOf(evening), ElementsAre("03-30 18:00", "03-31 18:00"));
    clock.SetUtcNow(clock.UtcNow().AddMinutes(-1));
    // One minute earlier today's date still counts. The two dates are only 23 hours apart in UTC,
    // so adding a day of 24 hours would be wrong.
    EXPECT_THAT(DatesOf(evening), ElementsAre("03-29 19:00", "03-30 18:00"));
}

TEST(NotificationTest, KeepsItsIdsAndItsDataReadableByOtherVersions) {
    const Ref<Notification> notification = In(5);
    // The response is a JSON text inside a JSON text, hence the escaped quotes.
    EXPECT_EQ(NotificationDataMapper::ToModel(*notification->Data),
              R"({"Response":"{\"Identificador\":\"kind\",\"Record\":{\"Type\":1}}"})");
    notification->Id = "abc";
    // The number must stay the same for the same id, because a later run cancels by it what an
    // earlier run scheduled.
    EXPECT_EQ(notification->AndroidId(), 1099313834);
    notification->Id = "";
    EXPECT_EQ(notification->AndroidId(), 371857150);
}

struct Listener : INotificationReceivedListener {
    void OnNotificationReceived(const IReceivedNotification& notification) override {
        Heard.push_back(notification.Data->Response->Identificador +
                        (notification.NotificationOpened ? " opened" : ""));
    }

    std::vector<std::string> Heard;
};

class NotificationManagerTest : public Platform::PhoneFixture {
protected:
    NotificationManagerTest() { Launch(); }

    // Makes a new manager each time but keeps the listener, so what was heard adds up across runs
    // until a test takes it.
    void Launch() {
        Phone->StartApp();
        Manager = New<NotificationManager>();
        Manager->Initialize(nullptr);
        Await(Manager->RequestAuthorization());
        Manager->Subscribe(Game);
        Manager->RegisterChannelsAndClearOldChannels({Channel()});
    }

    Ref<NotificationManager> Manager;
    Ref<Listener> Game = New<Listener>();
};

TEST_F(NotificationManagerTest, SchedulesEachIdOnceAndNothingInThePast) {
    // 1.9 seconds ahead is too soon, while 2 seconds is accepted.
    EXPECT_FALSE(Manager->ScheduleNotification(In(1.9)));
    const Ref<Notification> notification = In(2, std::string(48, 'x'));
    EXPECT_TRUE(Manager->ScheduleNotification(notification));
    EXPECT_TRUE(Manager->ScheduleNotification(notification));
    // Scheduling the same id twice succeeds both times but leaves one notification pending.
    Device("notification expect 1");
    Device("expect no notification style=big");

    // One character more than the 48 above is enough for the big style.
    Manager->ScheduleNotification(In(60, std::string(49, 'x')));
    Device("expect notification style=big");
    // Passes the notification due after 2 seconds but not the one due after 60, so only one is
    // heard.
    Advance(3);
    EXPECT_THAT(Game->Heard, ElementsAre("kind"));
    EXPECT_THROW(Device("notification tap"), InvalidOperationError) << "One that the game has taken leaves the shade.";
}

TEST_F(NotificationManagerTest, ALaterRunCancelsOrIsOpenedByWhatAnEarlierOneScheduled) {
    const Ref<Notification> cancelled = In(7200);
    Manager->ScheduleNotification(In(60));
    Manager->ScheduleNotification(cancelled);
    Reboot();
    // After an hour the first notification has fallen due, while the one set for two hours is
    // still pending.
    TestClock.Advance(TimeSpan::FromHours(1));
    Device("notification tap title");
    Launch();
    Manager->NotifyNotificationClicked();
    // A single tap is heard twice over the launch and the explicit call. Taking the list here
    // leaves it empty for the last check.
    EXPECT_THAT(std::exchange(Game->Heard, {}), ElementsAre("kind opened", "kind opened"));

    // This manager did not schedule it. The id alone is enough to find it.
    Manager->CancelNotification(cancelled);
    Device("notification expect 0");
    Stage::Current().SetPaused(true);
    Stage::Current().SetPaused(false);
    Manager->NotifyNotificationClicked();
    EXPECT_THAT(Game->Heard, IsEmpty()) << "A plain return to the game is no tap.";
}

TEST_F(NotificationManagerTest, WhatFellDueInTheBackgroundCanBeClicked) {
    Device("set shade on");
    Manager->ScheduleNotification(In(60));
    Stage::Current().SetPaused(true);
    TestClock.Advance(TimeSpan::FromHours(1));
    Stage::Current().SetPaused(false);
    Step(2);
    // Coming back to the game does not deliver what fell due meanwhile. It stays in the shade
    // until it is tapped.
    EXPECT_THAT(Game->Heard, IsEmpty());

    Tap(Shown("Title"));
    Step();
    Manager->NotifyNotificationClicked();
    EXPECT_THAT(Game->Heard, ElementsAre("kind opened"));
    EXPECT_FALSE(Shown("Title"));
}

/// The files of a folder that are written whole, by name, in order: each takes the place of the one before.
class Rewrites {
public:
    // Non-blocking, so that Take finds an empty queue instead of waiting for the next change.
    explicit Rewrites(const std::filesystem::path& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // A file that is written elsewhere and then renamed into place raises this event once,
        // under its final name.
        EXPECT_GE(inotify_add_watch(watch_, folder.c_str(), IN_MOVED_TO), 0) << folder;
    }
    // A copy would close the same descriptor a second time.
    Rewrites(const Rewrites&) = delete;
    Rewrites& operator=(const Rewrites&) = delete;
    ~Rewrites() { close(watch_); }

    /// Those since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        // The kernel fills this with event records, so it needs their alignment.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = read(watch_, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                names.emplace_back(event->name);
                // Records differ in size: len counts the name together with its padding, so the
                // next one starts after both.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int watch_;
};

TEST_F(NotificationManagerTest, ManyDueAtOnceCostOneRewriteOfTheScheduleAndOneOfTheShade) {
    constexpr int Count = 20;
    const auto scheduleMany = [&] {
        // Due one second apart, from 60 to 79 seconds, so the hour that follows passes them in a
        // single jump.
        for (int i = 0; i < Count; ++i) Manager->ScheduleNotification(In(60 + i, "Body " + std::to_string(i)));
    };
    Rewrites rewrites(Folder.Path() / "phone");
    // The shade first: a kill between the two delivers them again rather than losing them.
    const auto shadeAndSchedule = ElementsAre("shade.json", "notifications.json");

    // In front, the game takes each one off the shade.
    scheduleMany();
    // Discards the rewrites caused by scheduling, so that only those of the delivery are counted.
    rewrites.Take();
    TestClock.Advance(TimeSpan::FromHours(1));
    Step();
    EXPECT_EQ(Game->Heard.size(), std::size_t{Count});
    EXPECT_THAT(rewrites.Take(), shadeAndSchedule);
    EXPECT_THROW(Device("notification tap"), InvalidOperationError);

    // Away, they wait in the shade, and are there after a kill.
    scheduleMany();
    Stage::Current().SetPaused(true);
    TestClock.Advance(TimeSpan::FromHours(1));
    // Taken after the pause and before the return, so only what the return itself writes is
    // counted.
    rewrites.Take();
    Stage::Current().SetPaused(false);
    EXPECT_THAT(rewrites.Take(), shadeAndSchedule);
    Reboot();
    Launch();
    Device("notification expect 0");
    // Taps the first and the last, numbers 0 and 19. Both must have survived the reboot.
    for (int i = 0; i < Count; i += Count - 1) Device("notification tap Body " + std::to_string(i));
}

TEST_F(NotificationManagerTest, IgnoresNotificationsWhoseDataCannotBeRead) {
    ConsoleCapture console;
    // In turn: text that is not JSON, an object without a response, and a response that is not an
    // object.
    for (const char* data : {"text", "{}", R"({"Response":"5"})"}) {
        Platform::Get<Platform::ILocalNotifications>()->Schedule({.Id = 1, .Channel = "reminders", .IntentData = data});
        Step();
        Device("notification tap");
        Manager->NotifyNotificationClicked();
        // Delivery, tap and click together give two errors for each, and the listener hears
        // nothing.
        EXPECT_EQ(console.TakeErrors().size(), 2u) << data;
    }
    EXPECT_THAT(Game->Heard, IsEmpty());
}

TEST_F(NotificationManagerTest, FollowsTheChannelsAndThePermission) {
    const auto fallback = Channel(std::string(NotificationChannel::PushFallbackChannelId));
    Manager->RegisterChannelsAndClearOldChannels({fallback, Channel("old")});
    // Clears old, which is not in the new list. The push fallback is not in it either, yet it
    // stays enabled.
    Manager->RegisterChannelsAndClearOldChannels({Channel("new")});
    EXPECT_TRUE(Manager->CheckNotificationEnabled({fallback, Channel("new")}));
    EXPECT_FALSE(Manager->CheckNotificationEnabled({Channel("old")}));

    Device("set notifications deny");
    EXPECT_EQ(Manager->GetAuthorizationStatus(), RequestAuthorizationStatus::Denied);
    // Without permission the answer is no, even when no channel is asked about.
    EXPECT_FALSE(Manager->CheckNotificationEnabled({}));
    Device("set notifications silent");
    const Task<std::string> request = Manager->RequestAuthorization();
    Advance(1);
    // A silent phone leaves the request open. It ends only when the permission is given, with an
    // empty text as its result.
    EXPECT_FALSE(request.IsCompleted());
    Device("set notifications allow");
    EXPECT_EQ(Await(request), "");
}

}  // namespace
}  // namespace Velkor::Tamsel::Plugins
