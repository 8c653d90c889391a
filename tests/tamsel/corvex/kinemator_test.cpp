/*
 * Covers a single animator from its first frame to its end: waiting, timing of steps,
 * interruption, callbacks, loops, layout, materials, sound, counting and flights. Most tests start
 * an object from YAML, play a named preset and advance time to just before and just after an
 * expected moment, which pins durations down. Completions, raised by Count, tells how often
 * something finished, and the awaited tasks tell how it finished.
 */
#include "tamsel/corvex/kinem/kinemator.h"
#include "base/lists.h"
#include "engine/audio/audio_source.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "tamsel/corvex/animation_fixture.h"
#include "tamsel/corvex/kinem/kinem_utils.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/engine/base_audio_manager.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using KinematorTest = AnimationFixture;

TEST_F(KinematorTest, WaitsInItsFirstFrameWithoutWorkAndThenPlays) {
    const auto card = Start("{rect: {size: 100, y: 50}, animate: entrance}");
    // Taken after the start, so that any change made to the stage during the idle second would
    // show.
    const auto revision = Stage::Revision();
    Advance(1);
    EXPECT_EQ(AlphaOf(card), 0);
    // The entrance waits 32 below its rest position of 50, in its first frame and without a
    // running tween.
    EXPECT_EQ(PlaceOf(card).y, 18);
    EXPECT_FALSE(card->GetComponent<CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Stage::Revision(), revision);

    EXPECT_TRUE(card->PlayAnimation(Intro, Count));
    Advance(0.28);
    EXPECT_TRUE(card->IsPlaying());
    Advance(0.05);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(card->IsPlaying());
    EXPECT_EQ(AlphaOf(card), 1);
    EXPECT_EQ(PlaceOf(card).y, 50);
    EXPECT_TRUE(card->GetComponent<CanvasGroup>()->BlocksRaycasts());
}

TEST_F(KinematorTest, CompletesAtOnceWithNothingToPlay) {
    // The cases range from an inactive object and an empty preset to holders and sequences with no
    // child able to play. Completion must come within the call itself, and the second check makes
    // sure it doesn't come again later.
    for (const char* yaml : {"{active: false, animate: dialog}", "animate: feedback", "animate: {Intro: []}",
                             "stagger: 0.1", "{stagger: 0.1, children: [{active: false, animate: fade}]}",
                             "{sequence: {Outro: A}, children: [{name: A, animate: fade}]}",
                             "{sequence: {Intro: A}, children: [{name: A, active: false, animate: fade}]}"}) {
        Completions = 0;
        const auto animator = Start(yaml);
        animator->PlayAnimation(Intro, Count);
        EXPECT_EQ(Completions, 1) << yaml;
        EXPECT_FALSE(animator->IsPlaying()) << yaml;
        Advance(1);
        EXPECT_EQ(Completions, 1) << yaml;
    }
}

TEST_F(KinematorTest, StepsFollowEachOtherUnlessPlaced) {
    const auto animator = Start(R"(
animate:
  Action:
    - {x: 100, time: 0.2, ease: linear}
    - {y: 100, time: 0.4, ease: linear, delay: 0.1}
    - {scale: 2, time: 0.2, ease: linear, on: [A, B], at: 0, stagger: 0.2}
    - {wait: 0.3}
children: [{name: A}, {name: B}])");
    // The x step runs from 0 to 0.2 and y, after its delay, from 0.3 to 0.7. The wait starts at
    // the latest end so far, 0.7, not at the end of the scale step before it, which gives 0.7 +
    // 0.3 = 1.
    EXPECT_FLOAT_EQ(animator->GetAnimDuration(Action), 1);
    animator->PlayAnimation(Action, Count, 0.1f);
    // The delay of 0.1 puts this at 0.3 within the animation: x is done, y is just starting, A is
    // done and B, running from 0.2 to 0.4, is half way.
    Advance(0.4);
    EXPECT_EQ(PlaceOf(animator).x, 100);
    EXPECT_NEAR(PlaceOf(animator).y, 0, 3);
    EXPECT_EQ(ScaleOf(animator->FindChild("A")), 2);
    EXPECT_NEAR(ScaleOf(animator->FindChild("B")), 1.5, 0.06);
    // Now at 1.08, with the end due at 0.1 + 1 = 1.1.
    Advance(0.68);
    EXPECT_EQ(Completions, 0);
    Advance(0.04);
    EXPECT_EQ(Completions, 1);
}

TEST_F(KinematorTest, APresetThatReachesInsideOnlyAfterTheStartFindsItsObjects) {
    const auto fade = Start("{animate: fade, children: [{name: A, rect: {x: 10}}]}");
    const auto mover = Start("{animate: {Action: [{x: 100, time: 0.2, on: [A]}]}, children: [{name: A}]}");
    Advance(0.1);
    auto& presets = fade.As<Kinemator>()->KinemationPresetSetupList;
    // The preset is shared with the other animator, but its target A must be looked up below the
    // one that plays it.
    presets.push_back(Lists::At(mover.As<Kinemator>()->KinemationPresetSetupList, 0));
    EXPECT_TRUE(fade->PlayAnimation(Action, Count));
    Advance(0.3);
    EXPECT_EQ(Completions, 1);
    // The move is relative to where this A rests, 10 + 100.
    EXPECT_EQ(PlaceOf(fade->FindChild("A")).x, 110);
}

TEST_F(KinematorTest, ANewPlayDropsTheOldOneUnlessItIsRefused) {
    const auto open = Start("animate: fade");
    const Task<bool> cutShort = open->PlayAnimationAsync(Intro);
    Advance(0.1);
    open->PlayAnimation(Outro, Count);
    // The interrupted task gets its result a little later, not inside the call that replaced it,
    // and the result is false.
    EXPECT_FALSE(cutShort.IsCompleted());
    EXPECT_FALSE(Await(cutShort));
    Advance(1);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(AlphaOf(open), 0);

    const auto exclusive = Start("animate: {use: fade, exclusive: true}");
    const Task<bool> first = exclusive->PlayAnimationAsync(Intro);
    // A refused play returns false and must not call its callback, so the count stays at 1 below.
    EXPECT_FALSE(exclusive->PlayAnimation(Outro, Count));
    EXPECT_TRUE(Await(first));
    EXPECT_EQ(Completions, 1);
}

TEST_F(KinematorTest, SurvivesDeactivationAndDestruction) {
    const auto animator = Start("{animate: {Intro: [fade_in, {play: pop_in, on: A}]}, children: [{name: A}]}");
    const Task<bool> hidden = animator->PlayAnimationAsync(Intro);
    // A step still aims at this child, so the running animation has to cope with a target that is
    // gone.
    animator->FindChild("A")->DestroyObject();
    animator->SetActive(false);
    // Deactivation ends the task as true, whereas destruction below cancels it. A caller can tell
    // both from the false of an interrupted play.
    EXPECT_TRUE(Await(hidden));

    animator->SetActive(true);
    const Task<bool> destroyed = animator->PlayAnimationAsync(Intro);
    Advance(0.1);
    animator->DestroyObject();
    Step(2);
    EXPECT_TRUE(destroyed.IsCancelled());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(KinematorTest, PresetCallbacksSurroundTheCallersWhichMayPlayAgain) {
    const auto animator = Start("animate: fade");
    std::string heard;
    animator->SetOnStartCallbackByPreset(Intro, [&] { heard += "start "; });
    animator->SetOnCompleteCallbackByPreset(Intro, [&] { heard += "replaced "; });
    // Setting a callback replaces the earlier one, unless the last argument is true, which adds to
    // it.
    animator->SetOnCompleteCallbackByPreset(Intro, [&] { heard += "first "; });
    animator->SetOnCompleteCallbackByPreset(Intro, [&] { heard += "second "; }, true);
    const auto leave = [&] {
        heard += "caller ";
        // Playing again from inside the callback must not swallow the preset callbacks of Intro
        // that are still to run after it.
        animator->PlayAnimation(Outro, Count);
    };
    animator->PlayAnimation(Intro, leave, 0.5f);
    // Just before the delay of 0.5 ends, not even the start callback has run.
    Advance(0.45);
    EXPECT_EQ(heard, "");
    Advance(1);
    EXPECT_EQ(heard, "start caller first second ");
    EXPECT_EQ(Completions, 1);
}

TEST_F(KinematorTest, ALoopRestsWhilePausedOrHidden) {
    const auto spinner = Start("animate: spin");
    Advance(2.25);
    const float angle = spinner->GetTransform()->Angle();
    // The object turns once a second with a falling angle: 2.25 turns are -810 degrees, which is
    // the same as 270.
    EXPECT_NEAR(angle, 270, 5);
    // Neither the pause nor the time spent hidden may turn the object, and afterwards the loop
    // goes on from the same angle: a quarter turn from 270 leads to 180.
    spinner->Pause();
    Advance(0.1);
    spinner->Play();
    spinner->SetActive(false);
    Advance(0.1);
    EXPECT_EQ(spinner->GetTransform()->Angle(), angle);
    spinner->SetActive(true);
    Advance(0.25);
    EXPECT_NEAR(spinner->GetTransform()->Angle(), 180, 5);
}

TEST_F(KinematorTest, AShiftEndsWhereTheLayoutPutsTheObject) {
    const auto list = Spawn(R"(
rect: {size: 400}
column:
children: [{name: A, element: {height: 100}}, {name: B, element: {height: 100}, animate: appear}])");
    Advance(0.1);
    // The column moves B up into the first row after its animation has begun, so the shift has to
    // aim at the new place. Half of the height of 100 puts its centre at -50.
    list->FindChild("A")->SetActive(false);
    Advance(1);
    EXPECT_EQ(PlaceOf(list->FindChild("B")).y, -50);
}

TEST_F(KinematorTest, ValuesAreRelativeToTheRestStateUnlessAbsolute) {
    const auto animator = Start(R"(
rect: {size: 100, x: 5, scale: 0.5, angle: 10}
CanvasGroup: {Alpha: 0.8}
Image:
animate:
  Action: {scale: 2, alpha: 0.5, AnchorMinX: 0.2, time: 0.1}
  Collect: {angle: 90, AnchoredPosition: [~, [10, 20]], amount: 2, time: 0.1}
  Equip: {scale: {keys: 3, absolute: true}, angle: 0, time: 0.1, KinemationAttrs: {IgnoreRotation: true}}
  Idle: {steps: [], reset: true})");
    const RectTransform& rect = *animator->GetTransform();
    const RectTransform::State rest = rect.GetState();
    Await(animator->PlayAnimationAsync(Action));
    // Relative scale and alpha multiply the rest values: 2 * 0.5 = 1 and 0.5 * 0.8 = 0.4. The fade
    // goes to the group, so the image's own alpha stays at 1.
    EXPECT_EQ(ScaleOf(animator), 1);
    EXPECT_FLOAT_EQ(AlphaOf(animator), 0.4f);
    EXPECT_EQ(animator->GetComponent<Image>()->Alpha(), 1);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.2f, 0.5f));
    Await(animator->PlayAnimationAsync(Collect));
    // The amount multiplies the offset before it is added to the rest position: 5 + 10 * 2 = 25
    // and 0 + 20 * 2 = 40.
    EXPECT_EQ(PlaceOf(animator), Vector2(25, 40));
    Await(animator->PlayAnimationAsync(Equip));
    EXPECT_EQ(ScaleOf(animator), 3);
    // Still the angle that Collect left behind, 10 + 90 * 2 = 190, since Equip ignores rotation.
    EXPECT_FLOAT_EQ(rect.Angle(), 190);
    // The preset has no steps, so the reset happens within the call and brings back every part of
    // the rest state, not just what the last play changed.
    animator->PlayAnimation(Idle);
    EXPECT_EQ(rect.GetState(), rest);
    EXPECT_FLOAT_EQ(AlphaOf(animator), 0.8f);
}

TEST_F(KinematorTest, AMaterialIsCopiedOnlyToBeAnimated) {
    const auto animator = Start(R"(
Image: {Material: UI/Default}
animate: {Action: {_Missing: 1, time: 0.1}, Collect: {_Additive: 1, time: 0.1}})");
    const auto image = animator->GetComponent<Image>();
    const Ref<Material> shared = image->GetMaterial();
    Await(animator->PlayAnimationAsync(Action));
    // A property that the material doesn't have gives nothing to animate, so the image must keep
    // the shared material and no copy is made.
    EXPECT_EQ(image->GetMaterial(), shared);
    Await(animator->PlayAnimationAsync(Collect));
    EXPECT_EQ(image->GetMaterial()->GetFloat("_Additive"), 1);
    EXPECT_EQ(shared->GetFloat("_Additive"), 0);
}

TEST_F(KinematorTest, ABorderSlideMovesTheFirstChildThatCounts) {
    const auto animator = Start(R"(
animate:
  Intro: {AnimationSetupType: SpecialMoveFromBorder, MoveFromBorderDirections: FromLeft, BorderAnimOffset: 10}
  Outro: {slide: ToRight, on: Panel}
children: [{name: Scrim, KinematorChildConfig: }, {name: Panel, rect: {size: 200, x: 7}}])");
    const auto panel = animator->FindChild("Panel");
    // Hidden on the left, the panel stands at -200 less the offset of 10. Its own x of 7 plays no
    // part until the slide ends there. Scrim comes first in the list but is passed over because of
    // its child config.
    EXPECT_EQ(PlaceOf(panel).x, -210);
    Await(animator->PlayAnimationAsync(Intro));
    EXPECT_EQ(PlaceOf(panel).x, 7);
    Await(animator->PlayAnimationAsync(Outro));
    EXPECT_EQ(PlaceOf(panel).x, 200);
}

TEST_F(KinematorTest, CallbackStepsActWhenTheyStart) {
    const auto animator = Start(R"(
animate: {Action: [{order: [Layer, 30], delay: 0.2}, {AnimationSetupType: EngineAnimator, Animator: "@Layer", Trigger: hide}]}
children: [{name: Layer, Canvas: , animate: {Outro: hide}, TriggerAnimator: {Triggers: {hide: Outro}, Animator: "@self"}}])");
    // The second step fires the trigger hide, which the layer's TriggerAnimator maps to Outro on
    // the layer's own animator. The layer is therefore hidden through a chain of three objects'
    // worth of settings, all within the 0.3 checked below.
    const auto canvas = animator->GetComponentInChildren<Canvas>();
    animator->PlayAnimation(Action);
    Advance(0.1);
    EXPECT_FALSE(canvas->OverrideSorting());
    Advance(0.2);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 30);
    EXPECT_EQ(AlphaOf(canvas), 0);
}

// The least an audio manager needs for a clip to be started: sound is on at full volume, music is
// off and there is no blip.
struct Speaker : Engine::BaseAudioManager {
    Ref<AudioClip> BlipClip() const override { return nullptr; }
    bool InitialMusicState() const override { return false; }
    bool InitialSoundState() const override { return true; }
    float InitialMusicVolume() const override { return 1; }
    float InitialSoundVolume() const override { return 1; }
};

TEST_F(KinematorTest, AStepSoundsOnceHoweverManyObjectsItMoves) {
    // The length is given because the literal contains zero bytes, and without it the string would
    // end at the first one.
    const std::string header(
        "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0", 44);
    WriteAsset("sounds/Plop.wav", header + std::string(8000, '\x80'));
    const auto speaker = GameObject::Create("Audio")->AddComponent<Speaker>();
    speaker->MakePersistent();
    speaker->Init();
    speaker->Boot();
    // Here Count is tied to started clips, so Completions counts sounds in this test and the play
    // is awaited instead of being given a callback.
    Audio::ClipStarted().Add(Bind(speaker, Count));

    const auto animator = Start(R"(
animate: {Intro: [{play: pop_in, on: [A, B], sound: Plop}, {particles: A}]}
children: [{name: A, ParticleSystem: }, {name: B}])");
    EXPECT_EQ(Completions, 0);
    Await(animator->PlayAnimationAsync(Intro));
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(animator->GetComponentInChildren<ParticleSystem>()->IsEmitting());
}

TEST_F(KinematorTest, CountsThirtyTimesASecondAndEndsOnTheValue) {
    WriteAsset("animations/test", "{each: DynamicValueKinemation, tally: {AmountPerLoop: 20, LoopDuration: 0.2}}");
    const auto counter = Start("animate: {Collect: tally}");
    const auto reportsOf = [&](int from, int to) {
        std::vector<int> reports;
        counter->SetDynamicAnimation(from, to, [&](int value) { reports.push_back(value); });
        Await(counter->PlayAnimationAsync(Collect));
        return reports;
    };
    // 100 at 20 per loop makes five loops of 0.2, one second in all, and so thirty reports.
    const std::vector<int> reports = reportsOf(0, 100);
    ASSERT_EQ(reports.size(), 30u);
    EXPECT_EQ(reports.front(), 3);
    EXPECT_EQ(reports.back(), 100);
    // A distance of 3 takes 0.15 of a loop, or 0.03 seconds, which is shorter than one tick, so
    // only the end value is reported. No distance at all still reports once.
    EXPECT_EQ(reportsOf(5, 8), std::vector{8});
    EXPECT_EQ(reportsOf(8, 8), std::vector{8});
}

TEST_F(KinematorTest, FliesToPlacesObjectsAndBagItems) {
    WriteAsset("animations/test", R"(
each: DynamicPositionKinemation
steady: {use: animations/flights#glide, Duration: 0.002, DurationByDistance: true})");
    WriteAsset("templates/coins_key", "BagItem: coins");
    Bag::Create();
    const auto target = Spawn("{rect: {size: 10, x: 300, y: 400}, BagItem: coins}");
    const auto coin = Start("{rect: {size: 10}, animate: {GoToTarget: fly, Collect: steady}}");

    // The template serves only as a key: the flight has to find the item in the scene that shows
    // the same coins. The null start means that the coin leaves from where it is.
    coin->SetDynamicAnimation(nullptr, Assets::LoadTemplate<BagItem>("templates/coins_key"), Count);
    Await(coin->PlayAnimationAsync(GoToTarget));
    EXPECT_EQ(coin->GetTransform()->Position(), target->GetTransform()->Position());
    EXPECT_EQ(Completions, 1);

    coin->SetDynamicAnimation(Vector3(0), Count);
    coin->PlayAnimation(Collect);
    // From (300, 400) to the origin is 500, and 500 * 0.002 gives one second, so the end lies
    // between 0.97 and 1.03.
    Advance(0.97);
    EXPECT_EQ(Completions, 1);
    Advance(0.06);
    EXPECT_EQ(Completions, 2);

    coin->SetDynamicAnimation(target, GameObject::Create("Home"));
    coin->PlayAnimation(GoToTarget);
    // Given a start object, the coin is put there within the call, before any time passes.
    EXPECT_EQ(PlaceOf(coin), Vector2(300, 400));
}

TEST_F(KinematorTest, PlayOnNextFrameRunsOnceAndLeavesNothing) {
    const auto object = GameObject::Create("Object");
    KinemUtils::PlayOnNextFrame(object, nullptr);
    // Without a callback not even a helper component is added. With one, the object must be bare
    // again after the call has been made.
    EXPECT_TRUE(object->Components().empty());
    KinemUtils::PlayOnNextFrame(object, Count);
    EXPECT_EQ(Completions, 0);
    Step(2);
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(object->Components().empty());
}

TEST(KinemationTest, MeasuresItsLastSegmentTimesItsLoops) {
    const auto animation = New<Kinemation>();
    EXPECT_EQ(animation->GetTotalDuration(3), 0);
    animation->AddPreset(Kinemation::Preset::FadeOut);
    animation->Loops = 3;
    EXPECT_EQ(animation->GetTotalDuration(), 1.5f);
    // An endless loop, given as -1, counts as a single pass of 0.5, while the default uses the
    // three loops set on the animation.
    EXPECT_EQ(animation->GetTotalDuration(-1), 0.5f);
    EXPECT_FALSE(animation->HasTransformAnimation());
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
