#include "quillo/view/ranking/tier_views.h"

#include "support/engine/stage_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class TierSelectorTest : public StageFixture {
protected:
    /// A strip 400 wide whose six tiers, 100 wide and 10 apart after a padding of 8, arrive after the league is set.
    Handle<TierSelectorView> SelectorAt(int league) {
        const auto selector = Spawn<TierSelectorView>(R"(
Canvas:
children:
  - name: Selector
    rect: {size: [400, 188]}
    TierSelectorVfx:
    TierSelectorView: {Vfx: "@self", ScrollContainer: "@Items", ViewportRect: "@self", SizeUpdate: "@Items", Layout: "@Items"}
    children:
      - name: Items
        row: {spacing: 10, padding: [8, 0]}
        fit: width
        rect: {anchor: left}
        ContentSizeFitterUpdateChecker:
        children: [{name: Tier, active: false, rect: {w: 100}}])");
        Step();
        Strip = selector->FindChild("Items")->GetTransform();
        selector->SetCurrentLeague(league);
        const Handle<GameObject> tier = Strip->FindChild("Tier");
        for (int index = 0; index < 6; ++index) Instantiate(tier, Strip)->SetActive(true);
        tier->DestroyObject();
        return selector;
    }

    Handle<RectTransform> Strip;
};

TEST_F(TierSelectorTest, TheStripSlidesOnceItHasItsSizeAndStopsAtItsEnd) {
    SelectorAt(4);
    Advance(1);
    // The fifth tier's centre is at 498, past the middle; the strip, 666 wide, can go no further than 266.
    EXPECT_FLOAT_EQ(Strip->AnchoredPosition().x, -266);

    // Having slid, it stays where it is when the strip changes size again.
    Strip->Child(0)->GetTransform()->SetWidth(140);
    Advance(1);
    EXPECT_FLOAT_EQ(Strip->AnchoredPosition().x, -266);
}

TEST_F(TierSelectorTest, ALeagueInTheLeftHalfLeavesTheStripAlone) {
    SelectorAt(1);
    Advance(1);
    EXPECT_FLOAT_EQ(Strip->AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Velkor::Quillo::View
