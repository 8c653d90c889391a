/*
 * Plays tweens and sequences on a simulated clock and checks the values they write and the order
 * in which their callbacks run. The fixture's tweens all move one float and its callbacks add to
 * one list, so overlaps and ordering show in the result. What a test builds acts only once the
 * clock steps or the test seeks, completes or kills it. The expected numbers take a step as 1/30
 * s.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "base/console.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {
namespace {

using testing::ElementsAre;

class TweenTest : public StageFixture {
protected:
    // X is read through a getter, so the start is what X holds when the tween first needs it, not
    // when it is built. Linear, so that expected values are plain proportions.
    Tween MoveTo(float end, float seconds) {
        return Tweens::To(
                   nullptr, [this] { return X; }, [this](float x) { X = x; }, end, seconds)
            .SetEase(EaseType::Linear);
    }
    // The action keeps its own copy of the text and writes to the fixture when it runs, not when
    // it is attached.
    Action<> Note(std::string what) {
        return [this, what] { Notes.push_back(what); };
    }

    float X = 0;
    std::vector<std::string> Notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutJumps) {
    for (const EaseType ease : EnumValues<EaseType>()) {
        for (int step = 1; step <= 1000; ++step) {
            ASSERT_NEAR(EvaluateEase(ease, step / 1000.f), EvaluateEase(ease, (step - 1) / 1000.f), 0.05f)
                << EnumName(ease);
        }
    }
    // By hand: 1 - 0.5² = 0.75, and 4 · 0.25³ = 0.0625. OutBack overshoots to about 1.1 before it
    // settles, so an eased value may exceed 1.
    EXPECT_FLOAT_EQ(EvaluateEase(EaseType::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(EaseType::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(EvaluateEase(EaseType::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(EvaluateEase(EaseType::OutBounce, 0.5f), 0.765625f, 1e-5f);
}

TEST_F(TweenTest, NothingRunsWhileASequenceIsBuilt) {
    const Sequence empty = Tweens::NewSequence().OnComplete(Note("empty"));
    // The inner sequence is built during the first step and waits for the next, where it runs
    // after "paused", which was built earlier.
    Tweens::NewSequence().AppendCallback([&] { Tweens::NewSequence().AppendCallback(Note("later")); });
    const Sequence paused = Tweens::NewSequence().AppendCallback(Note("paused")).Pause();
    EXPECT_TRUE(Notes.empty());
    Step();
    EXPECT_THAT(Notes, ElementsAre("empty"));
    EXPECT_FALSE(empty.IsActive());
    paused.Play();
    Step();
    EXPECT_THAT(Notes, ElementsAre("empty", "paused", "later"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AppendJoinAndInsertPlaceTweensThatReadTheirStartLate) {
    float y = 0;
    // The jump to 100 and the joined move to 200 both start at 2 s. The start at -5 counts as 0,
    // so the 4 s value ends last and sets the duration.
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(MoveTo(10, 1))
                                  .AppendInterval(1)
                                  .Append(MoveTo(100, 0))
                                  .Join(MoveTo(200, 1))
                                  .Insert(-5, Tweens::Value(nullptr, 0, 4, 4, [&](float value) { y = value; }));
    EXPECT_FLOAT_EQ(sequence.Duration(), 4);
    sequence.Seek(2.5f);
    // The joined move starts from what the jump left: 100 + (200 - 100) · 0.5 = 150.
    EXPECT_FLOAT_EQ(X, 150);
    EXPECT_GT(y, 0);
    // Seeking back undoes the later moves: 1.5 s lies in the interval, where X is the first move's
    // end.
    sequence.Seek(1.5f);
    EXPECT_FLOAT_EQ(X, 10);
    sequence.Seek(0.5f);
    EXPECT_FLOAT_EQ(X, 5);
}

TEST_F(TweenTest, CompletingAtOnceEqualsPlaying) {
    for (const bool atOnce : {false, true}) {
        Notes.clear();
        // The short move ends at 0.4 s and the long one at 1 s, so the long one writes X last,
        // however the sequence gets to its end.
        const Sequence sequence = Tweens::NewSequence()
                                      .Append(MoveTo(10, 1).OnComplete(Note("long")))
                                      .Insert(0.2f, MoveTo(5, 0.2f).OnComplete(Note("short")))
                                      .InsertCallback(0.5f, Note("middle"))
                                      .OnComplete(Note("all"));
        const Task<> finished = sequence.Finished();
        atOnce ? sequence.Kill(true) : Advance(1);
        EXPECT_THAT(Notes, ElementsAre("short", "middle", "long", "all"));
        EXPECT_EQ(X, 10);
        EXPECT_NO_THROW(finished.Result());
    }
}

TEST_F(TweenTest, LoopsMultiplyAndMissNoCallback) {
    int ticks = 0;
    // One run lasts 20 · 0.01 = 0.2 s. A frame covers more than three of its loops, so a single
    // callback per frame would leave ticks short.
    const Sequence inner = Tweens::NewSequence().AppendInterval(0.01f).AppendCallback([&] { ++ticks; }).SetLoops(20);
    inner.OnComplete([&] {
        Notes.emplace_back("inner");
        // Killing a tween that a sequence holds does not take it out: it still plays in each outer
        // loop.
        inner.Kill();
    });
    // The later SetLoops replaces the endless one. Three runs of 0.2 s take 18 frames, so after 17
    // the third is still open.
    Tweens::NewSequence().SetLoops(Tween::Endless).Append(inner).SetLoops(3).OnComplete(Note("outer"));
    Step(17);
    EXPECT_THAT(Notes, ElementsAre("inner", "inner"));
    Step();
    EXPECT_EQ(ticks, 60);
    EXPECT_THAT(Notes, ElementsAre("inner", "inner", "inner", "outer"));
}

TEST_F(TweenTest, LoopsRestartFromTheFirstStartValue) {
    // So many loops must behave just as endless ones do.
    for (const int loops : {Tween::Endless, INT32_MAX}) {
        X = 0;
        const Sequence sequence = Tweens::NewSequence().Append(MoveTo(10, 1).SetLoops(loops)).OnComplete(Note("never"));
        Advance(2.5);
        EXPECT_NEAR(X, 5, 1e-3f);
        // Without an end to go to, Complete leaves the sequence active. Kill(true) does end it,
        // but without calling OnComplete.
        sequence.Complete();
        EXPECT_TRUE(sequence.IsActive());
        sequence.Kill(true);
        EXPECT_FALSE(sequence.IsActive());
    }
    EXPECT_TRUE(Notes.empty());
    EXPECT_FLOAT_EQ(MoveTo(1, 2).SetLoops(0).Duration(), 2);
}

TEST_F(TweenTest, AnEndedTweenStaysWhileItsSequencePlaysOnAndPlaysAgainInTheNextLoopOrWhenItGrows) {
    float y = 0;
    const Tween first = MoveTo(10, 0.5f);
    // Join lines up with the appended tween at 0, not with the callback at 0.5 s, so each loop
    // lasts the 2 s of the joined value.
    Tweens::NewSequence()
        .Append(first)
        .AppendCallback(Note("half"))
        .Join(Tweens::Value(nullptr, 0, 1, 2, [&](float value) { y = value; }).SetEase(EaseType::Linear))
        .SetLoops(Tween::Endless);
    Step(30);
    EXPECT_FLOAT_EQ(X, 10);
    X = -1;  // Nothing moves an ended tween again while the clock goes forward.
    Step(15);
    EXPECT_EQ(X, -1);
    EXPECT_NEAR(y, 0.75f, 1e-3f);
    Step(24);  // 0.3 s into the second loop.
    EXPECT_NEAR(X, 6, 1e-3f);
    Step(15);
    EXPECT_FLOAT_EQ(X, 10);
    first.SetLoops(2);  // Now it plays on for another 0.5 s in each loop.
    Step();
    // The loop is at 0.8 + 1/30 s, a third of a second into the added run: 10 · 0.3333 / 0.5 =
    // 20/3.
    EXPECT_NEAR(X, 20.f / 3, 1e-3f);
    EXPECT_THAT(Notes, ElementsAre("half", "half"));
}

TEST_F(TweenTest, ACallbackSeesTheValuesOfItsOwnMomentInEveryLoopAndWhenPlacedDuringPlay) {
    std::vector<float> seen;
    const auto see = [&] { seen.push_back(X); };
    // 0.51 s falls between two frames: the step stops there before it goes on to the frame's time.
    const Sequence looped =
        Tweens::NewSequence().Append(MoveTo(10, 1)).InsertCallback(0.51f, see).SetLoops(Tween::Endless);
    // 80 frames are about 2.67 s, which takes in 0.51, 1.51 and 2.51 s.
    Step(80);
    ASSERT_EQ(seen.size(), 3u);
    for (const float x : seen) EXPECT_NEAR(x, 5.1f, 1e-3f);

    looped.Kill();
    seen.clear();
    X = 0;
    const Sequence late = Tweens::NewSequence().Append(MoveTo(10, 2));
    Step(9);
    // Placed at 0.3 s of play, so its moment is still ahead; X is then 10 · 0.51 / 2 = 2.55.
    late.InsertCallback(0.51f, see);
    Step(9);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 2.55f, 1e-3f);
}

TEST_F(TweenTest, AnEaseOverASequenceRunsItBackwardsWithoutRepeatingCallbacks) {
    // The two moves make one straight line, so X is 100 times the eased time. The bounce passes
    // 0.9, falls back to about 0.75 and passes 0.9 again, yet the callback runs once.
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(MoveTo(90, 0.9f))
                                  .AppendCallback(Note("passed"))
                                  .Append(MoveTo(100, 0.1f))
                                  .SetEase(EaseType::OutBounce);
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        ASSERT_NEAR(X, 100 * EvaluateEase(EaseType::OutBounce, frame / 30.f), 0.01f) << frame;
    }
    EXPECT_THAT(Notes, ElementsAre("passed"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillingIsImmediateAndSilent) {
    Sequence own = Tweens::NewSequence();
    own.AppendCallback([&] { own.Kill(); }).AppendCallback(Note("after the kill")).OnComplete(Note("own"));
    const Task<> finished = own.Finished();
    // Zero is an id like any other: KillById(0) must spare the tween that was given none.
    MoveTo(1, 0).SetId(0).OnComplete(Note("first"));
    MoveTo(1, 0).SetId(0).OnComplete(Note("second"));
    MoveTo(2, 0).OnComplete(Note("no id"));
    Tweens::KillById(0);
    Step();
    // Calls on a killed sequence do nothing, so X stays at 2.
    own.Play().Append(MoveTo(3, 0)).Kill();
    Step();
    EXPECT_THAT(Notes, ElementsAre("no id"));
    EXPECT_EQ(X, 2);
    EXPECT_TRUE(finished.IsCancelled());
}

TEST_F(TweenTest, DestroyedTargetsAndFailingCallbacksStopNothingElse) {
    ConsoleCapture console;
    const auto object = GameObject::Create("Flyer");
    Tweens::Scale(object, 2, 1).OnComplete(Note("alone"));
    Tweens::NewSequence()
        .Append(Tweens::AnchoredX(object, 5, 1).OnComplete(Note("inside")))
        .AppendCallback([] { throw IoError("broken"); })
        .OnComplete(Note("sequence"));
    // The object goes in mid-flight. Its tweens end without their callbacks, while the sequence
    // plays on past both the lost tween and the throwing callback.
    Step(3);
    Destroy(object);
    Advance(1);
    EXPECT_THAT(Notes, ElementsAre("sequence"));
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TransformShortcuts) {
    const auto object = GameObject::Create("Card");
    RectTransform& transform = *object->GetTransform();
    const auto halfway = [](const Tween& tween) { tween.SetEase(EaseType::Linear).Seek(0.5f), tween.Kill(); };

    // The short way to 340 is 20 degrees backwards, so halfway is -10, read as 350; a whole turn
    // to 540 passes 270.
    halfway(Tweens::Angle(object, 340, 1));
    EXPECT_FLOAT_EQ(transform.Angle(), 350);
    transform.SetAngle(0);
    halfway(Tweens::Angle(object, 540, 1, Tweens::Turn::Whole));
    EXPECT_FLOAT_EQ(transform.Angle(), 270);
    halfway(Tweens::Jump(object, {10, 0}, 12, 1, 1));
    EXPECT_EQ(transform.AnchoredPosition(), Vector2(5, 12));

    // A shake ends where it began, and a curve that ends at 0 brings Y back to its start, so
    // neither moves the card.
    Tweens::Shake(object, {10, 0}, 3, 0.3f).Complete();
    Tweens::AnchoredY(object, 99, 1).SetEase(AnimationCurve{{{0, 0}, {0.5f, 1}, {1, 0}}}).Complete();
    EXPECT_EQ(transform.AnchoredPosition(), Vector2(5, 12));
}

}  // namespace
}  // namespace Velkor
