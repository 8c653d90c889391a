/*
 * Checks which reminders ManualReminders plans for lives, ladders, marathons and leagues, and
 * after what delay. The fixture passes in a callback that records each planned reminder as text,
 * and Planned hands over the record and empties it. Since the strings are compared in order, the
 * sequence of planning counts as well as the delays.
 */
#include "quillo/service/notification/manual_reminders.h"

#include <gmock/gmock.h>

#include "base/clock.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/player/player_bank.h"
#include "support/service/tracker_fixture.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using testing::ElementsAre;
using testing::IsEmpty;

TimeSpan Minutes(double count) {
    return TimeSpan::FromMinutes(count);
}

class ManualRemindersTest : public testing::Test {
protected:
    /// Those since the last call, each as "type delay".
    std::vector<std::string> Planned() { return std::exchange(Planned_, {}); }

    VirtualClock Clock;
    // The callback writes to Planned_, which is declared later and so constructed later; it may
    // run only once the fixture is complete.
    ManualReminders Reminders{
        TestTrackerContext().Config()->Notification, [this](const auto& builder) {
            Planned_.push_back(builder->Data["Type"].AsString() + " " + builder->Timespan.ToString());
        }};

private:
    std::vector<std::string> Planned_;
};

TEST_F(ManualRemindersTest, LivesAreAnnouncedWhenTheyAreFull) {
    const VidasConfig rule(Minutes(30), 5, 5);
    // The next life is 10 minutes away and each further one takes 30. With 2 of 5 lives that makes
    // 10 + 30 + 30 = 70 minutes, with 4 just 10, and with 5 nothing is planned. Infinite lives,
    // below, plan nothing either.
    for (const int lives : {2, 4, 5}) Reminders.ForLives(PlayerBank(0, lives, 0, false, Minutes(10)), rule);
    Reminders.ForLives(PlayerBank(0, 1, 0, /*vidasInfinitas=*/true, Minutes(10)), rule);
    EXPECT_THAT(Planned(), ElementsAre("2002 01:10:00", "2002 00:10:00"));
}

TEST_F(ManualRemindersTest, LaddersWarnOfTheEndsThatAreStillAhead) {
    const auto step =
        New<StepResumo>(New<ChallengerResumo>(Guid::NewGuid(), "thumb", "full"), LadderStepStatus::Atual, 1, 1);
    const auto ladder = [&](double hoursLeft, double cooldownMinutes, bool complete = false) {
        return New<LadderResumo>(Guid::NewGuid(), Guid::NewGuid(), step, complete, "Ladder", 3, 3,
                                 TimeSpan::FromHours(hoursLeft), Minutes(cooldownMinutes), true, false);
    };
    // 2004 comes 4 hours before the end and 2003 comes 24 hours before it. So 10 hours left gives
    // 6 hours, 48 gives 44 and 24, and 3 gives neither. The completed ladder adds no second pair
    // of end warnings.
    Reminders.ForLadders({ladder(3, 20), ladder(10, 0), ladder(48, 0), ladder(48, 20, /*complete=*/true)});
    EXPECT_THAT(Planned(), ElementsAre("2004 06:00:00", "2004 1.20:00:00", "2003 1.00:00:00", "2007 00:20:00"));
}

TEST_F(ManualRemindersTest, AMarathonGetsOneReminderAtMost) {
    using enum MarathonResumoStatus;
    // A running cooldown wins over the end warning, so only 2008 is planned. Without one, 2009
    // comes an hour before the end: 180 minutes give 120, and 60 leave nothing to wait for.
    Reminders.ForMarathon({Jogavel, 0, Minutes(180), Minutes(20), false});
    Reminders.ForMarathon({Jogavel, 0, Minutes(180), Minutes(0), false});
    Reminders.ForMarathon({Jogavel, 0, Minutes(60), Minutes(0), false});
    Reminders.ForMarathon({NovoEvento, 0, Minutes(60), Minutes(0), false});
    EXPECT_THAT(Planned(), ElementsAre("2008 00:20:00", "2009 02:00:00", "2010 01:00:00"));
}

TEST_F(ManualRemindersTest, OnlyARankedLeagueIsAnnounced) {
    Reminders.ForLeague(PlayerLiga(TierLiga::Unranked));
    EXPECT_THAT(Planned(), IsEmpty());
    const PlayerLiga league(Guid::NewGuid(), TierLiga::Gold, Minutes(90));
    Reminders.ForLeague(league);
    // The league's 90 minutes are over by now, so the delay falls back to 10 minutes instead of
    // going negative.
    Clock.Advance(Minutes(120));
    Reminders.ForLeague(league);
    EXPECT_THAT(Planned(), ElementsAre("2006 01:30:00", "2006 00:10:00"));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
