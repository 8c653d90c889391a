/*
 * Boots the game on a bench, drives one service through its interface, and checks what that
 * service keeps after a failed request, a restart or a wipe. Server answers are bent with Switch
 * just before the call they are meant for. Values meant to last are written, then read back after
 * Restart through a service fetched again with Get. Clock-driven behaviour is reached by stepping
 * the bench forward, and tests that expect logged errors capture the console first.
 */
#include "base/console.h"
#include "base/files.h"
#include "base/scope_guard.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/settings/consent.h"
#include "quillo/domain/settings/settings.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/timed_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/service/language/i_country_service.h"
#include "quillo/service/settings/i_consent_service.h"
#include "quillo/service/settings/i_keyboard_service.h"
#include "quillo/service/settings/i_settings_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

using DeviceStateTest = GameBench;

TEST_F(DeviceStateTest, AConfigurationThatCannotBeConvertedFailsTheLoadAndIsAskedForAgain) {
    Start(3);
    // Captured before the load starts, so that the single error of the refused configuration can
    // be counted below.
    ConsoleCapture console;
    Switch("config Liga.MinLevel -1");
    Get<IConfigService>()->LoadConfig();
    EXPECT_TRUE(Fails(Get<IConfigService>()->WaitForLoadConfigCallCompletion()));
    EXPECT_THAT(console.TakeErrors(), SizeIs(1));

    Switch("config Liga.MinLevel 8");
    // LoadConfig is not called a second time: waiting again after the failure is enough to send a
    // new request, which now brings a level of 8.
    Data(Get<IConfigService>()->WaitForLoadConfigCallCompletion());
    EXPECT_EQ(Config()->Liga->MinLevel, 8);
}

TEST_F(DeviceStateTest, ConsentIsAskedForUntilTheServerHasRecordedIt) {
    Start(1);
    const auto consent = Get<IConsentService>();
    consent->GetConsent();
    Data(consent->WaitForGetConsentCallCompletion());
    EXPECT_THAT(consent->Consent()->ConsentText, Not(IsEmpty()));

    // The fault is used up by one request. The first AcceptConsent meets it and leaves Show on;
    // the second goes through without another Switch.
    Switch("fail consent/accept");
    Bench.Await(consent->AcceptConsent());
    EXPECT_TRUE(consent->Consent()->Show);
    Bench.Await(consent->AcceptConsent());
    EXPECT_FALSE(consent->Consent()->Show);
}

TEST_F(DeviceStateTest, CountriesAreEmptyUntilALoadHasSucceeded) {
    Start(1);
    const auto load = [&] {
        Get<ICountryService>()->UpdateCountries();
        // UpdateCountries hands back nothing to await here, so the bench runs for a second to let
        // the answer arrive before the list is read.
        Bench.RunFor(TimeSpan::FromSeconds(1));
        return Get<ICountryService>()->GetCountries();
    };
    Switch("fail country/list");
    EXPECT_THAT(load(), IsEmpty());
    EXPECT_THAT(load(), Not(IsEmpty()));
}

TEST_F(DeviceStateTest, SettingsAreStoredAndPublishedAtEveryBoot) {
    // Declared before the listener, so it is destroyed after it: the handler writes to this vector
    // through a reference.
    std::vector<bool> music;
    // The stream lives as long as the process: the listener ends the subscription with the test.
    const auto listener = New<Object>();
    Tamsel::Events::DomainEventsStream::GetStream<ISettingsChangedEvent>().Subscribe(
        Bind(listener, [&](const Ref<ISettingsChangedEvent>& event) { music.push_back(event->MusicOn); }));
    // The subscription stands before the first boot, because the settings published during that
    // boot are the first value expected below.
    Start(1);
    Get<ISettingsService>()->ChangeMusicSettings(false);
    Get<ISettingsService>()->ChangeBannerNotificationSettings(false);
    Get<ISettingsService>()->ChangeSoundSettings(false);
    // The change of banner notifications is stored without leaving an event of its own here.
    EXPECT_THAT(Tracked(), ElementsAre("music_off", "sound_off"));
    Restart();
    // One entry per event: true from the first boot, false from each of the three changes, and
    // false from the restart. The banner and sound changes add entries too, since each event
    // carries the music setting along.
    EXPECT_THAT(music, ElementsAre(true, false, false, false, false));
}

TEST_F(DeviceStateTest, OnlyARealChangeOfTheKeyboardIsRecorded) {
    Start(1);
    int changes = 0;
    Get<IKeyboardService>()->OnKeyboardSizeChanged.Add([&] { ++changes; });
    for (const float height : {89.0f, 90.0f, 400.0f, 400.5f})
        Get<IKeyboardService>()->UpdateKeyboardScreenHeightIfNecessary(height);
    // Four reports give two changes, so a report that differs too little from the recorded height
    // is passed over.
    EXPECT_EQ(changes, 2);
    Restart();
    // The value read is 410 although 400 was reported, so callers do not get the raw report back,
    // and it outlasts the restart.
    EXPECT_EQ(Get<IKeyboardService>()->KeyboardScreenHeight(), 410);
}

TEST_F(DeviceStateTest, RemindersTakeTurnsAndComeBackEverMoreRarely) {
    using enum TimedTutorialType;
    Start(1);
    const auto tutorials = Get<ITutorialService>();
    // Moves the clock, asks for the reminder that is due and records it as shown. Without that
    // record the turn would not pass on; None is not recorded, so asking too early leaves the
    // rhythm untouched.
    const auto showAfterDays = [&](int days) {
        Bench.Step(TimeSpan::FromDays(days));
        const auto type = tutorials->GetAvailableTimedTutorialType();
        if (type != None) tutorials->UpdateTimedTutorialLastTimeShown(type);
        return type;
    };
    EXPECT_EQ(showAfterDays(0), None);
    EXPECT_EQ(showAfterDays(1), FacebookConnect);
    EXPECT_EQ(showAfterDays(2), InviteFriends);
    tutorials->DudaShowingFacebookTutorial();
    // Each gap is walked in two steps to find its exact end. For 8, seven days give None and one
    // more day gives InviteFriends. The gap doubles up to 32 days and then stays there, hence the
    // second 32.
    for (const int days : {2, 4, 8, 16, 32, 32}) {
        EXPECT_EQ(showAfterDays(days - 1), None) << days;
        EXPECT_EQ(showAfterDays(1), InviteFriends) << days;
    }
}

TEST_F(DeviceStateTest, WhatWasSeenIsRememberedUntilAllDataIsCleared) {
    Start(1);
    Get<ITutorialService>()->FinishOnboardingTutorial();
    Get<ITutorialService>()->TriggerTutorials()->FinishMissionsInfo();
    Get<IScreenStatusService>()->SetSeen(SceneType::Marathon);
    Get<IScreenStatusService>()->SaveHomeCardStatus(GameMode::Zen, Guid());
    Restart();
    EXPECT_FALSE(Get<ITutorialService>()->OnboardingTutorial()->Ongoing);
    EXPECT_FALSE(Get<ITutorialService>()->TriggerTutorials()->CanShowMissionsInfo());
    EXPECT_FALSE(Get<IScreenStatusService>()->IsFirstTime(SceneType::Marathon));
    // Ladder was not marked, so it shows that seen screens are remembered one by one.
    EXPECT_TRUE(Get<IScreenStatusService>()->IsFirstTime(SceneType::Ladder));
    EXPECT_EQ(Get<IScreenStatusService>()->CurrentHomeCardStatus()->HomeCardType, GameMode::Zen);

    Get<IApplicationService>()->ClearAllData();
    // The reset is not requested within the call itself but during the second that follows, so the
    // request is checked on both sides of that wait.
    EXPECT_THAT(Bench.App->Requests, Not(Contains("ResetApp")));
    Bench.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_THAT(Bench.App->Requests, Contains("ResetApp"));
    Restart();
    EXPECT_TRUE(Get<ITutorialService>()->OnboardingTutorial()->Ongoing);
}

TEST_F(DeviceStateTest, AWipeThatFailsIsLoggedAndStillResets) {
    Start(1);
    const std::filesystem::path root = Bench.Folder.Path() / Bench.Utils.TamselSettings->PrivateName;
    // As when something in it cannot be deleted.
    int refused = 0;
    const auto refuse = [&](Files::Step step, const std::filesystem::path& path) {
        // Only the removal of the private folder itself is refused; other steps and paths go on as
        // usual. Both paths are normalised, as one folder can be spelt in several ways.
        if (step != Files::Step::Remove || path.lexically_normal() != root.lexically_normal()) return;
        ++refused;
        throw std::filesystem::filesystem_error("cannot remove", path, make_error_code(std::errc::permission_denied));
    };
    // The hook refers to local variables of this test, so the previous one is put back on leaving
    // the scope, before those variables are destroyed.
    const ScopeGuard restore([previous = Files::SetStepHook(refuse)] { Files::SetStepHook(previous); });
    ConsoleCapture console;
    Get<IApplicationService>()->ClearAllData();
    Bench.RunFor(TimeSpan::FromSeconds(1));
    // Shows that the wipe did reach the folder, and tried it just once.
    EXPECT_EQ(refused, 1);
    EXPECT_THAT(Bench.App->Requests, Contains("ResetApp"));
    EXPECT_THAT(console.TakeErrors(), SizeIs(1));
}

TEST_F(DeviceStateTest, AnExperiencedPlayerOnANewDeviceGetsNoIntroductions) {
    Start(5);
    // Nothing was finished or seen on this device beforehand, so the answer follows from the
    // player that Start(5) sets up; with Start(1) the onboarding is still ongoing.
    EXPECT_FALSE(Get<ITutorialService>()->OnboardingTutorial()->Ongoing);
    EXPECT_FALSE(Get<IScreenStatusService>()->IsFirstTime(SceneType::Ranking));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
