/*
 * Checks a countdown and the label built on it by moving test time and reading what comes out. The
 * timer tests go through a listener that sums up the callbacks, while the label test reads the
 * text on screen. Time is counted from StartTimer, with paused stretches left out and background
 * time included.
 */
#include "quillo/controller/timer/remaining_time_controller.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

struct Listener : ICountdownListener {
    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan) override {
        Elapsed = elapsed;
        // The flag adds 1 when a callback crosses into a new second and 0 otherwise, so frames
        // within a second do not raise the count.
        Seconds += isNextSecond;
    }
    void OnTimerStopped() override { ++Stops; }

    TimeSpan Elapsed;
    int Seconds = 0;
    int Stops = 0;
};

class CountdownTest : public WidgetFixture {
protected:
    // Both members have initializers below, so they exist before this body runs.
    CountdownTest() { Timer->Init(TimeSpan::FromSeconds(3), Heard); }

    const Ref<Listener> Heard = New<Listener>();
    const Handle<CountdownTimerController> Timer =
        Spawn<CountdownTimerController>("{name: T, CountdownTimerController: }");
};

TEST_F(CountdownTest, ReportsEachSecondAndLeavesPausedTimeOut) {
    Advance(5);
    EXPECT_EQ(Heard->Seconds, 0);

    Timer->StartTimer();
    Advance(1);
    Timer->Pause();
    Advance(5);
    Timer->Resume();
    // Counted time is now 1 + 1.5 = 2.5 of 3 seconds, the pause left out. The next 2 seconds pass
    // the end, yet just three seconds and one stop are reported.
    Advance(1.5);
    EXPECT_EQ(Heard->Stops, 0);
    Advance(2);
    EXPECT_EQ(Heard->Seconds, 3);
    EXPECT_EQ(Heard->Stops, 1);
}

TEST_F(CountdownTest, RunsOutInTheBackgroundAndSaysSoOnReturn) {
    Timer->StartTimer();
    Timer->EnterBackground();
    Advance(5);
    EXPECT_EQ(Heard->Stops, 0);

    Timer->ExitBackground();
    Step();
    // Five seconds went by, but the elapsed time is held at the full duration of 3.
    EXPECT_EQ(Heard->Elapsed, TimeSpan::FromSeconds(3));
    EXPECT_EQ(Heard->Stops, 1);
}

TEST_F(CountdownTest, TheLabelRunsOnlyDuringTheLastHour) {
    const auto label = Show(
                           "{name: L, CountdownTimerController: , RemainingTimeController: , children: [{name: "
                           "DurationText, style: body, TextController: }]}")
                           ->GetComponent<RemainingTimeController>();
    label->Init(TimeSpan::FromSeconds(65), false);
    // 64.5 seconds remain and are shown rounded down, as 01:04.
    Advance(0.5);
    EXPECT_EQ(TextOf(label, "DurationText"), "01:04");

    // A full hour left already counts down, and its clock shows the hour as minutes from the start.
    label->Init(TimeSpan::FromHours(1), false);
    EXPECT_EQ(TextOf(label, "DurationText"), "60:00");
    Step();
    EXPECT_EQ(TextOf(label, "DurationText"), "59:59");

    label->Init(TimeSpan::FromDays(1), false);
    Advance(2);
    // A running clock would have dropped to 23 hours by now.
    EXPECT_TRUE(TextOf(label, "DurationText").starts_with("24")) << TextOf(label, "DurationText");
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
