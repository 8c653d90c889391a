/*
 * Plays the visual effects on a stage with a simulated clock and checks what they show and when
 * they call back. A test spawns an effect from a YAML description, starts it, moves time on with
 * Advance or Step, and then reads the scene. Callbacks that need counting share one counter in the
 * fixture. Times are mostly picked a little before and after the moment of a change, so that frame
 * length does not decide the result.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/image.h"
#include "engine/scene/time.h"
#include "quillo/vfx/counter_vfx.h"
#include "quillo/vfx/round_intro_vfx.h"
#include "quillo/vfx/round_vfx.h"
#include "quillo/vfx/tutorial_vfx.h"
#include "quillo/vfx/widget_vfx.h"
#include "support/engine/stage_fixture.h"

namespace Velkor::Quillo::Vfx {
namespace {

class VfxTest : public StageFixture {
protected:
    // Count captures the fixture and adds to this number, so a test that passes Count to several
    // callbacks sees their sum.
    int Calls = 0;
    const Action<> Count = [this] { ++Calls; };
};

TEST_F(VfxTest, AnEntranceCallsBackOncePerSetupAndNeverAfterItsDestruction) {
    const auto vfx = Spawn<MatchMakingVfx>("MatchMakingVfx: {TotalSceneDuration: 3}");
    for (const int round : {0, 1}) {
        vfx->Setup(Count);
        vfx->ShowVersusCard(vfx, {100, 100});
        // The scene lasts 3 s: at 2.9 s the callback is still due, and at 3.1 s it has run. The
        // second round repeats this on the same object, so a new Setup must arm the callback
        // again.
        Advance(2.9);
        EXPECT_EQ(Calls, round);
        Advance(0.2);
        EXPECT_EQ(Calls, round + 1);
    }
    vfx->Setup(Count);
    vfx->DestroyObject();
    // Four seconds would be enough for the third callback, so the count staying at 2 shows that
    // destruction cancelled it.
    Advance(4);
    EXPECT_EQ(Calls, 2);
}

TEST_F(VfxTest, TheHeaderCountsInEqualSteps) {
    // Steps are whole and equal: 1000 to 0 in 0.5 s falls by 200 five times, and 0 to 10 in 0.35 s
    // rises by 2 and completes after showing 8. Equal ends show no number and just complete.
    const struct {
        int From, To;
        float Seconds;
        std::string Shown;
    } cases[] = {{0, 7, 1, "1 2 3 4 5 6 7 done"},
                 {1000, 0, 0.5f, "800 600 400 200 0 done"},
                 {0, 10, 0.35f, "2 4 6 8 done"},
                 {5, 5, 1, "done"}};
    for (const auto& each : cases) {
        std::string shown;
        Spawn<HeaderItemVfx>(
            fmt::format("HeaderItemVfx: {{AnimationTC: {}, IconRectTransform: '@self'}}", each.Seconds))
            ->StartTextAnimation(
                each.From, each.To, [&](std::string text) { shown += text + " "; }, [&] { shown += "done"; });
        // The longest case takes 1 s, so 1.1 s lets each of them finish before its text is
        // compared.
        Advance(1.1);
        EXPECT_EQ(shown, each.Shown);
    }
}

TEST_F(VfxTest, ATextThatNeedNotCountStillCompletesAfterItsDelay) {
    // Count is both the text callback and the completion callback, so a total of 1 means that no
    // text was reported besides the completion. The delay is 0.5 s, which lies between the checks
    // at 0.4 s and 0.6 s.
    Spawn<TextAnimVfx>("TextAnimVfx: {AnimationTC: [1, 0.5]}")->StartTextAnimation(3, 3, Count, Count);
    Advance(0.4);
    EXPECT_EQ(Calls, 0);
    Advance(0.2);
    EXPECT_EQ(Calls, 1);
}

TEST_F(VfxTest, AShakeLeavesNothingBehind) {
    const auto vfx = Spawn<ShakeVfx>("{ShakeVfx: {}, color: white}");
    const auto text = vfx->GetComponent<Graphic>();
    vfx->Setup(text, Count);
    vfx->ShakeRotation(vfx);
    vfx->ShakeColor(text, Color::Black);
    // One frame is enough to turn the object, which proves that the later zero angle is a return
    // and not a shake that never began.
    Step();
    EXPECT_NE(vfx->GetTransform()->Angle(), 0);
    Advance(0.4);
    EXPECT_EQ(vfx->GetTransform()->Angle(), 0);
    EXPECT_EQ(text->GetColor(), Color::White);
    // Two shakes ran, yet the callback given to Setup is called once.
    EXPECT_EQ(Calls, 1);
}

TEST_F(VfxTest, TheClockFlipsBothHalvesAndTheHandKeepsTapping) {
    const auto clock = Spawn<TimerVfx>(R"(
TimerVfx: {TopMaskConfig: [none, "@Top", "@Top"], BottomMaskConfig: [none, "@Bottom", "@Bottom"]}
children: [{name: Top, CanvasGroup: }, {name: Bottom, CanvasGroup: }])");
    clock->Setup();
    clock->FlipTopHalf(Count);
    Advance(0.6);
    EXPECT_EQ(Calls, 1);
    // FlipTopHalf is the sole flip asked for, but the bottom half must have flipped too by now.
    for (const auto& flap : clock->GetComponentsInChildren<CanvasGroup>()) EXPECT_EQ(flap->Alpha(), 0);

    const auto hand = Spawn<TutorialVfx>("{TutorialVfx: {}, children: [{name: Up}, {name: Down}]}");
    hand->DoPointerAnim(hand->Child(0), hand->Child(1));
    // The hand changes its pose every half second. This quarter-second offset puts the samples at
    // 0.75, 1.25, 1.75 and 2.25 s, midway between changes.
    Advance(0.25);
    for (const bool isDown : {true, false, true, false}) {
        Advance(0.5);
        EXPECT_EQ(hand->Child(1)->IsActiveSelf(), isDown);
        EXPECT_NE(hand->Child(0)->IsActiveSelf(), isDown);
    }
}

TEST_F(VfxTest, ASparkTurnsAtOneRateWhileItShowsAndStaysPutWhileClear) {
    // Seen from 0.5 to 1.5 s and from 1.7 to 2.7 s of every pass of 3.3 s.
    const auto vfx = Spawn<SparklesVfx>(R"(
SparklesVfx:
  RandomIntervalConfigList:
    - {ShowIntervalFrom: 0.5, ShowIntervalTo: 0.5, HideIntervalFrom: 0.4, HideIntervalTo: 0.4}
    - {ShowIntervalFrom: 0.2, ShowIntervalTo: 0.2, HideIntervalFrom: 0.4, HideIntervalTo: 0.4}
  LastIntervalFrom: 0.6
  LastIntervalTo: 0.6
children: [{name: Spark, sprite: spark}])");
    const auto spark = vfx->GetComponentInChildren<Image>();
    RectTransform& transform = *spark->GetTransform();
    transform.SetAngle(90);
    spark->SetAlpha(0);
    vfx->StartSparkles(spark);
    // One pass is 0.5 s clear, 1 s seen, 0.2 s clear, 1 s seen and 0.6 s clear, which makes 3.3 s.
    constexpr double Pass = 3.3;
    constexpr double Edges[] = {0.5, 1.5, 1.7, 2.7};
    double elapsed = 0;
    int seenFrames = 0;
    bool wasClear = true;
    float angle = transform.Angle();
    while (elapsed < 2.5 * Pass) {
        Step();
        const double before = elapsed;
        elapsed += Time::DeltaTime();
        const double inPass = std::fmod(elapsed, Pass);
        const bool isClear = spark->Alpha() == 0;
        // Frames within a millisecond of an edge are not judged, because rounding in the summed
        // time could put them on either side.
        if (std::ranges::none_of(Edges, [&](double edge) { return std::abs(inPass - edge) < 1e-3; })) {
            const bool shows = (inPass > Edges[0] && inPass < Edges[1]) || (inPass > Edges[2] && inPass < Edges[3]);
            EXPECT_NE(isClear, shows) << elapsed;
        }
        if (!isClear) {
            ++seenFrames;
            // While seen, the spark turns by -30 degrees a second counted from the start of the
            // pass, so at 1 s it stands at 330. The 90 degrees set earlier play no part, and
            // DeltaAngle keeps 359.99 and 0 close together.
            EXPECT_NEAR(DeltaAngle(Repeat(-30 * static_cast<float>(inPass), 360), transform.Angle()), 0, 1e-2)
                << elapsed;
        } else if (wasClear && std::floor((before - 1e-3) / Pass) == std::floor(elapsed / Pass)) {
            // A clear spark stays where it is, but for going back to its first place as a pass begins.
            EXPECT_EQ(transform.Angle(), angle) << elapsed;
        }
        wasClear = isClear;
        angle = transform.Angle();
    }
    // About five seconds of the run are seen, so this guards against a loop that passes because
    // the spark hardly ever showed.
    EXPECT_GT(seenFrames, 120);
}

}  // namespace
}  // namespace Velkor::Quillo::Vfx
