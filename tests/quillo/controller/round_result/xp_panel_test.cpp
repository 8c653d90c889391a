/*
 * Plays the XP panel of the round result through its whole course. Init hands it the offer and two
 * callbacks, one that opens an ad and one that pays the doubled XP. AnimateXpPrize then fills the
 * bar level by level and reports its end, after which the offer can be enabled and tapped. The
 * tests stand in for the ad and the payment and count the calls to each.
 */
#include "quillo/controller/round_result/xp_road_progression_controller.h"
#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "support/game/game_fixture.h"
#include "support/game/prizes.h"

namespace Velkor::Quillo::Controller {
namespace {

class XpPanelTest : public GameFixture {
protected:
    /// The round result's XP panel, alone on a screen, for a player of that level.
    Handle<XpRoadProgressionController> OpenPanel(int level) {
        Boot(level);
        const auto screen = OpenPlainScreen();
        return Spawn<XpRoadProgressionController>(
            "{use: templates/round_result/xp_panel, Canvas: {OverrideSorting: true, SortingOrder: 100}}",
            screen->GetCanvas());
    }
};

TEST_F(XpPanelTest, PlaysEveryLevelAndThenOffersTheDoubledXpOnce) {
    const auto panel = OpenPanel(20);
    const auto button = panel->FindChild("DoubleXpRewardedButton");
    // Three stretches: level 3 from 80 to 100, the whole of level 4 up to 120, then 10 of 150 in
    // level 5. The panel therefore shows 3 and later 5, whatever level the player was booted with.
    const auto prize = SamplePrize({{3, 4, 80, 100, 100}, {4, 5, 0, 120, 120}, {5, 5, 0, 10, 150}});
    int ads = 0;
    int collections = 0;
    int ends = 0;
    Advance(3);
    // The first ad reports that it was not watched and the second that it was, so only the second
    // may lead to a payment.
    panel->Init(App(), App(), New<Domain::DoubleXpRewardedInfo>(50, true), prize,
                {.AbreAdScene = [&](const auto&, const auto&, const Action<bool>& watched) { watched(++ads > 1); },
                 .PremiarXp = [&] { return ++collections, CompletedTask(); }});
    EXPECT_EQ(TextOf(panel, "LevelText"), "3");

    panel->AnimateXpPrize(prize, [&] { ++ends; }, false);
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }));
    EXPECT_EQ(TextOf(panel, "LevelText"), "5");
    Tap(button);
    EXPECT_EQ(ads, 0) << "After a level-up the offer waits for the XP road to close.";

    panel->SetInteractableIfEnabled(true);
    panel->ShowDoubleRewardedIfEnabled();
    Advance(1.5);
    EXPECT_EQ(TextOf(button, "TextContent"), "+50");
    Tap(button);
    // An ad that was not watched pays nothing and leaves the offer open for another try.
    EXPECT_EQ(collections, 0);
    Tap(button);
    EXPECT_EQ(collections, 1);

    Advance(2);
    // The same two calls that brought the offer out before. Once it has been paid they must not
    // bring it back, so the next tap opens no third ad.
    panel->SetInteractableIfEnabled(true);
    panel->ShowDoubleRewardedIfEnabled();
    Advance(1.5);
    Tap(button);
    EXPECT_EQ(ads, 2);
}

// The bar foretells the doubled XP in its level. Once the doubled XP is paid and carries the bar into the next level,
// that foretelling belongs to a level left behind.
TEST_F(XpPanelTest, TheDoubledXpThatFillsALevelLeavesNoForetellingInTheNext) {
    const auto panel = OpenPanel(3);
    // The right end of the paler fill, as a share of the bar's width; 0 means that nothing is
    // foretold.
    const auto foretelling = [&] { return panel->FindChild("BgFill")->GetTransform()->AnchorMax().x; };
    const auto prize = SamplePrize({{3, 3, 0, 60, 90}});
    // The doubled 60 XP are split at the level's end: 30 take level 3 from 60 to 90, and the other
    // 30 begin level 4.
    const auto doubled = SamplePrize({{3, 4, 60, 90, 90}, {4, 4, 0, 30, 110}});
    int ends = 0;
    Advance(3);
    panel->Init(App(), App(), New<Domain::DoubleXpRewardedInfo>(60, true), prize,
                {.AbreAdScene = [&](const auto&, const auto&, const Action<bool>& watched) { watched(true); },
                 .PremiarXp =
                     [&] {
                         // The payment starts the second animation itself, and its end raises the
                         // count to 2.
                         panel->AnimateXpPrize(doubled, [&] { ++ends; }, true);
                         return CompletedTask();
                     }});
    panel->AnimateXpPrize(prize, [&] { ++ends; }, false);
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }));
    // This prize stays within level 3, so the offer comes without the call to
    // ShowDoubleRewardedIfEnabled that a level-up needs.
    panel->SetInteractableIfEnabled(true);
    Advance(1.5);
    ASSERT_GT(foretelling(), 0) << "The offer foretells the doubled XP.";

    Tap(panel->FindChild("DoubleXpRewardedButton"));
    ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
    EXPECT_EQ(TextOf(panel, "LevelText"), "4");
    EXPECT_EQ(foretelling(), 0);
}

TEST_F(XpPanelTest, AnAbsentOfferIsNotOffered) {
    const auto panel = OpenPanel(20);
    const auto prize = SamplePrize({{3, 3, 20, 60, 100}});
    int ads = 0;
    int ends = 0;
    Advance(3);
    // The null stands for no offer. The calls that would bring one out are still made below, and
    // the tap must reach no ad.
    panel->Init(App(), App(), nullptr, prize,
                {.AbreAdScene = [&](const auto&, const auto&, const Action<bool>&) { ++ads; },
                 .PremiarXp = [] { return CompletedTask(); }});
    panel->AnimateXpPrize(prize, [&] { ++ends; }, false);
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }));
    panel->SetInteractableIfEnabled(true);
    panel->ShowDoubleRewardedIfEnabled();
    Advance(1.5);
    Tap(panel->FindChild("DoubleXpRewardedButton"));
    EXPECT_EQ(ads, 0);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
