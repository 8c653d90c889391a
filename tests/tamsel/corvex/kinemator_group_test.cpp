/*
 * Checks animators that play other animators, either as a holder that staggers its children or as
 * a sequencer with a list of named entries. One call on the parent must yield one completion,
 * whichever children take part.
 */
#include "tamsel/corvex/animation_fixture.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using KinematorGroupTest = AnimationFixture;

TEST_F(KinematorGroupTest, AHolderStaggersItsActiveChildren) {
    const auto list = Start(R"(
stagger: 0.5
children: [{name: A, animate: fade}, {active: false, animate: fade}, {name: Plain}, {name: B, animate: fade}])");
    list->PlayAnimation(Intro, Count, 0.2f);
    // A starts after the delay at 0.2 and B at 0.7. The inactive child and the one without an
    // animation take no place in the stagger, or B would start later still.
    Advance(0.65);
    EXPECT_EQ(AlphaOf(list->FindChild("A")), 1);
    EXPECT_EQ(AlphaOf(list->FindChild("B")), 0);
    Advance(0.3);
    EXPECT_EQ(Completions, 0);
    Advance(0.1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(KinematorGroupTest, ANewPlayOfASequencerInterruptsTheWholeTree) {
    const auto screen = Start(R"(
sequence: {Intro: [Panel, {on: Rows, at: 0.4}], Outro: Rows}
children:
  - {name: Panel, animate: dialog}
  - {name: Rows, stagger: {by: 0.1, of: [A, B]}, children: [{name: A, animate: fade}, {name: B, animate: fade}]})");
    // Rows begins at 0.4 and B 0.1 after A, which leaves 0.3 for B's fade.
    EXPECT_FLOAT_EQ(screen->GetAnimDuration(Intro), 0.8f);
    const Task<bool> intro = screen->PlayAnimationAsync(Intro);
    // Rows has not started yet, so the new play must also drop what was still to come. Otherwise B
    // would fade in from 0.5 and be visible at the end.
    Advance(0.1);
    screen->PlayAnimation(Outro, Count);
    Advance(1);
    EXPECT_FALSE(intro.Result());
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(AlphaOf(screen->FindChild("B")), 0);
}

TEST_F(KinematorGroupTest, ASequencerMayPlayOneAnimatorTwiceAndEndOnAnInactiveOne) {
    const auto sequencer = Start(R"(
sequence: {Action: [{on: A, play: Intro}, {on: A, play: Outro, at: 1}, {on: B, play: Intro}]}
children: [{name: A, animate: {Intro: [fade_in, bump], Outro: fade_out}}, {name: B, active: false, animate: fade}])");
    sequencer->PlayAnimation(Action, Count);
    // A's second entry starts at 1 and is still running, so the end of its first one must not
    // count for it. The inactive B must not hold up the end.
    Advance(1.1);
    EXPECT_EQ(Completions, 0);
    Advance(1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(KinematorGroupTest, AGroupImposesItsInitialStateAndHandsOnItsNumbers) {
    const auto sequencer = Start(R"(
sequence: {Intro: A, Collect: A, initial: none}
children: [{name: A, CanvasGroup: , animate: {use: [appear, counter]}}])");
    // The setting none on the sequencer wins over the child's own first frame.
    EXPECT_EQ(AlphaOf(sequencer->FindChild("A")), 1);

    float last = 0;
    sequencer->SetDynamicAnimation(2.5f, 7.5f, [&](float value) { last = value; });
    Await(sequencer->PlayAnimationAsync(Collect));
    // The numbers are set on the sequencer but counted by A, which ends on 7.5 rounded to 8.
    EXPECT_EQ(last, 8);
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
