/*
 * Checks the YAML notation for animations: that the shared animations play and the sets load, that
 * a user's entries merge with a template's, and that the asset check reports mistakes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/asset_check.h"
#include "tamsel/corvex/animation_fixture.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

using AnimationNotationTest = AnimationFixture;

TEST_F(AnimationNotationTest, EverySharedAnimationCompletesAndEverySetLoads) {
    EXPECT_THAT(CheckAssets({"animations"}), testing::IsEmpty());
    for (const char* file : {"animations/motions", "animations/flights", "animations/counters"}) {
        for (const auto& [name, entry] : Assets::Document(file).Entries()) {
            // The key `each` does not name an animation, so there is nothing to play.
            if (name.Text() == "each") continue;
            // Doubled braces come out single: for fade_in the YAML is `animate: {Intro: fade_in}`.
            const auto animator = Start(fmt::format("animate: {{Intro: {}}}", name.Text()));
            EXPECT_TRUE(Await(animator->PlayAnimationAsync(Intro))) << name.Text();
        }
    }
    for (const auto& [name, entry] : Assets::Document("animations/sets").Entries()) {
        // Sets are only loaded here, not played.
        EXPECT_TRUE(Start("animate: " + name.Text())) << name.Text();
    }
}

TEST_F(AnimationNotationTest, AUserChangesOnlyThePresetsThatItNames) {
    WriteAsset("templates/card", "animate: [dialog, feedback]");
    // Outro is taken away and Intro replaced, while ActionNegative, which the user does not
    // mention, still comes from the template's sets.
    const auto card = Start("{use: templates/card, animate: {Outro: none, Intro: {play: fade_in, time: 2}}}");
    EXPECT_FALSE(card->HasPreset(Outro));
    EXPECT_TRUE(card->HasPreset(ActionNegative));
    EXPECT_FLOAT_EQ(card->GetAnimDuration(Intro), 2);
}

TEST_F(AnimationNotationTest, TheAssetCheckFindsMistakes) {
    // Each YAML holds one mistake, beside a piece of the message it should cause. Three scales
    // such as [1, 2, 1] have two stretches between them, so a list of times needs two values and
    // [1] is too short.
    const std::pair<const char*, const char*> cases[] = {
        {"animate: dialogue", "no set 'dialogue'"},
        {"animate: {Entry: fade_in}", "'Entry' is no preset"},
        {"animate: {Intro: fade_inn}", "no animation 'fade_inn'"},
        {"animate: {Intro: {play: fade_in, on: Title}}", "no object 'Title'"},
        {"animate: {Intro: {play: fade_in, after: 1}}", "no key 'after'"},
        {"animate: {Intro: {play: fade_in, scale: 2, time: 1}}", "one thing"},
        {"animate: {Intro: {play: fade_in, sound: Nothing}}", "'Nothing'"},
        {"animate: {Intro: {scale: 2}}", "needs a `time`"},
        {"animate: {Intro: {scale: [1, 2, 1], time: [1]}}", "expected 2 values"},
        {"animate: {Idle: [{play: pulse, loop: true}]}", "whole preset"},
        {"{animate: {Equip: {layout: Shut}}, layouts: {Open: {}}}", "no layout 'Shut'"},
        {"animate: {Outro: fade_out, auto: true}", "no Intro"},
        {"{sequence: {Collect: A}, children: [{name: A, animate: fade}]}", "A has no preset Collect"},
        {"{stagger: {of: A}, children: [{name: A}]}", "has no animator"},
    };
    for (const auto& [yaml, problem] : cases) EXPECT_TRUE(FindsOneProblem(yaml, problem));
}

}  // namespace
}  // namespace Velkor::Tamsel::Corvex::Kinem
