#include "quillo/view/round_setup/round_setup_views.h"

#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::Controller {

using View::RoundSetupItemView;
namespace {

// The opacity that the groups on and above the object give it.
float GroupAlpha(AnyObject object) {
    float alpha = 1;
    for (; object; object = object->Parent()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (!group) continue;
        alpha *= group->Alpha();
        if (group->IgnoreParentGroups()) break;
    }
    return alpha;
}

class CategoryReelTest : public WidgetFixture {
protected:
    // A first deal: a card to the left of the one in view, the category sixth, and one more after it.
    static constexpr int DealtCards = 8;
    static constexpr int CategoryCard = 6;
    static constexpr int TravelInCards = 5;

    CategoryReelTest() {
        for (int card = 0; card < DealtCards; ++card) Spawn("{use: templates/round_setup/category_card}", Holder);
        Step();
        Reel->Setup(Holder->GetTransform(), TravelInCards, 0, RoundSetupItemView::GameplayType::Classic);
    }

    Handle<GameObject> Caption(int card) const { return Holder->Child(card)->FindChild("CategoryText"); }

    const Handle<GameObject> Row = Show("{use: templates/round_setup/category_item}");
    const Handle<RoundSetupItemView> Reel = Row->GetComponent<RoundSetupItemView>();
    const Handle<GameObject> Holder = Row->FindChild("CategoryCardsHolder");
    const Handle<GameObject> Reroll = Row->FindChild("ReshuffleCategoryButton");
};

// The re-draw button comes back over the part of the reel that the neighbouring category leaves, so that category
// has to be gone by the time the button shows at all.
TEST_F(CategoryReelTest, TheRedrawButtonComesBackOnlyOverARowThatShowsItsCategoryAlone) {
    bool settled = false;
    bool done = false;
    Reel->CategoryChangeAnimation(false, [&] { done = true; }, [&] { settled = true; });
    ASSERT_TRUE(StepUntil([&] { return settled; }, 5));

    for (int frame = 0; frame < 30; ++frame) {
        const float button = GroupAlpha(Reroll);
        for (int card = 0; card < DealtCards; ++card) {
            if (card == CategoryCard || !Caption(card)->IsActiveInHierarchy()) continue;
            if (!ScreenBounds(Caption(card)).Overlaps(ScreenBounds(Reroll))) continue;
            EXPECT_EQ(button * GroupAlpha(Caption(card)), 0)
                << "frame " << frame << " after the stop: the button at " << button << " over card " << card;
        }
        Step();
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(GroupAlpha(Reroll), 1);
    EXPECT_EQ(GroupAlpha(Caption(CategoryCard)), 1);
    EXPECT_FALSE(ScreenBounds(Caption(CategoryCard)).Overlaps(ScreenBounds(Reroll)));
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
