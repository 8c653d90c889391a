/*
 * Builds small object trees from markup, lets a frame lay them out and compares the resulting
 * rectangles with ones worked out by hand. Positions are measured from the parent's top left
 * corner, so a helper converts them from the stage's upward axis. The tests cover groups, fitters,
 * size limits and objects that reach past those limits. Layout is due at a frame or on an explicit
 * rebuild, so changes must be followed by one of these before anything is read.
 */
#include <fmt/format.h>

#include "engine/layout/fitters.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/text/text_label.h"
#include "support/engine/stage_fixture.h"

namespace Velkor {
namespace {

/// Left, top, width and height, from the parent's top left corner.
using Box = std::array<float, 4>;

// Turns the upward axis around by measuring from the parent's top edge, and needs an object with a
// parent. For a centred 40-unit square at x -30 in a 300 by 100 parent, left is -30 - 20 + 150 =
// 100 and top is 50 - 0 - 20 = 30.
Box BoxOf(const AnyObject& object) {
    const RectTransform& rect = *object->GetTransform();
    const Rect parent = object->Parent()->GetTransform()->LocalRect();
    const Vector2 origin = rect.LocalPosition();
    return {origin.x + rect.LocalRect().X - parent.X, parent.YMax() - origin.y - rect.LocalRect().YMax(), rect.Width(),
            rect.Height()};
}

class LayoutTest : public StageFixture {};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
    struct Case {
        // Markup for the group component, placed beside the rectangle. A case may name something
        // else, as "active: true" does to get a parent that arranges nothing.
        const char* Group;
        const char* Children;
        std::vector<Box> Expected;
    };
    // Each parent is 300 by 100. In the first row 40 + 10 + 50 leaves 200, so the children start
    // at 100. In the flexible row the spare 200 is split 1 to 3, into 50 and 150. Where 300 and
    // 100 are wanted, the element with a minimum shrinks to 200. With expansion but no control,
    // each child is centred in its slot of 150. Two grid columns take 210, so they start at 45,
    // and enveloping the parent at a ratio of 1 makes 300 by 300, which sticks out by 100 above
    // and below.
    const Case cases[] = {
        {"row: 10", "{rect: {size: 40}}, {rect: {w: 50}}", {{100, 30, 40, 40}, {150, 0, 50, 100}}},
        {"row: {padding: [5, 15, 10, 20], align: bottom_right, reverse: true}",
         "{rect: {size: 40}}, {rect: {size: 20}}",
         {{245, 40, 40, 40}, {225, 60, 20, 20}}},
        {"row: 0",
         "{}, {element: {flex_width: 3}}, {rect: {w: 100}}",
         {{0, 0, 50, 100}, {50, 0, 150, 100}, {200, 0, 100, 100}}},
        {"row: 0", "{element: {width: 300, min_width: 100}}, {rect: {w: 100}}", {{0, 0, 200, 100}, {200, 0, 100, 100}}},
        {"row: {expand: width, control: none}",
         "{rect: {size: 50}}, {rect: {size: 50}}",
         {{50, 25, 50, 50}, {200, 25, 50, 50}}},
        {"column: {padding: 10}",
         "{rect: {h: 20}}, {element: ignore}, {rect: {h: 30}, row: 0}",
         {{10, 10, 280, 20}, {0, 0, 300, 100}, {10, 30, 280, 30}}},
        {"column: 0", "{fit: width, row: {padding: 5}, children: [{rect: {size: 30}}]}", {{130, 0, 40, 40}}},
        {"grid: {cell: [100, 20], spacing: 10}",
         "{}, {}, {}",
         {{45, 0, 100, 20}, {155, 0, 100, 20}, {45, 30, 100, 20}}},
        {"grid: {cell: 20, rows: 2, axis: vertical, corner: bottom_right, align: top_left}",
         "{}, {}, {}",
         {{20, 20, 20, 20}, {20, 0, 20, 20}, {0, 20, 20, 20}}},
        {"active: true",
         "{aspect: 1}, {aspect: [1, envelope_parent]}, {aspect: [2, height_controls_width], rect: {size: 40}}",
         {{100, 0, 100, 100}, {0, -100, 300, 300}, {110, 30, 80, 40}}},
    };
    for (const Case& each : cases) {
        // Doubled braces are the formatter's escape for single ones, which the markup needs.
        const auto group =
            Spawn(fmt::format("{{rect: {{size: [300, 100]}}, {}, children: [{}]}}", each.Group, each.Children));
        Step();
        std::vector<Box> boxes;
        for (const auto& child : group->Children()) boxes.push_back(BoxOf(child));
        EXPECT_EQ(boxes, each.Expected) << each.Group << " with " << each.Children;
    }
}

TEST_F(LayoutTest, NestedGroupsFollowEveryKindOfChangeAndThenRest) {
    const auto list = Spawn(R"(
rect: {w: 300}
column: 10
fit: height
children:
  - {name: First, rect: {h: 50}}
  - name: Inner
    column: 0
    children: [{name: Label, TextLabel: {Text: one, FontSize: 50}}]
  - {name: Last, element: {height: 20}}
)");
    const auto heightAfterFrame = [&] {
        Step();
        return list->GetTransform()->Height();
    };
    // 50 + 10 + 60 + 10 + 20 is 150, where one line of the label is 60 high.
    EXPECT_FLOAT_EQ(heightAfterFrame(), 150);

    // The longer text wraps into two lines, adding 60. At a width of 900 it fits on one line
    // again, so a change of width must also reach the nested label.
    list->GetComponentInChildren<TextLabel>()->SetText("wrapping wrapping");
    EXPECT_FLOAT_EQ(heightAfterFrame(), 210);
    list->GetTransform()->SetWidth(900);
    EXPECT_FLOAT_EQ(heightAfterFrame(), 150);
    list->FindChild("First")->GetTransform()->SetHeight(0);
    EXPECT_FLOAT_EQ(heightAfterFrame(), 100);
    list->GetComponentInChildren<LayoutElement>()->SetPreferredHeight(40);
    EXPECT_FLOAT_EQ(heightAfterFrame(), 120);
    // An inactive child takes its spacing with it: the First row at 0, one gap of 10 and the Last
    // row at 40 make 50.
    list->FindChild("Inner")->SetActive(false);
    EXPECT_FLOAT_EQ(heightAfterFrame(), 50);
    // The Last row, 40 high, now stands at the top, so its centre lies 20 below the edge.
    list->FindChild("Last")->SetAsFirstSibling();
    Step();
    EXPECT_FLOAT_EQ(list->FindChild("Last")->GetTransform()->AnchoredPosition().y, -20);

    // A row that code has moved, as an animation does, is left there while nothing else changes.
    list->FindChild("Last")->GetTransform()->SetAnchoredY(7);
    // Read after the code's own move, so that only a write by the layout could change it.
    const std::uint64_t revision = Stage::Revision();
    Step(2);
    EXPECT_EQ(Stage::Revision(), revision);
}

TEST_F(LayoutTest, ChildrenAndTheirClonesRememberWhatTheyWereBeforeLayout) {
    const auto row = Spawn<HorizontalLayoutGroup>(
        "{rect: {size: [300, 100]}, row: {expand: width}, children: [{rect: {w: 40}}, {row: {padding: 5}}]}");
    Step();
    // The clone is made after a frame, when the children's rectangles already hold what the layout
    // gave them.
    const auto clone = Instantiate(row);
    LineSettings settings = clone->Settings();
    settings.ChildForceExpand = Axes::None;
    clone->SetSettings(settings);
    clone->GetTransform()->SetHeight(60);

    // No frame runs here, so the results below come from this call alone. The children want 40 and
    // 5 + 5, together 50 of 300, and without expansion they start at 125.
    Layout::RebuildNow(clone);
    EXPECT_EQ(BoxOf(clone->Child(0)), (Box{125, 0, 40, 60}));
    EXPECT_EQ(BoxOf(clone->Child(1)), (Box{165, 0, 10, 60}));
}

TEST_F(LayoutTest, RebuildNowReachesGroupsBehindPlainObjects) {
    const auto root = Spawn(R"(
rect: {size: 200}
children:
  - {name: Grid, grid: {cell: 50, columns: 3}, fit: both, rect: {size: 1}, children: [{}, {}, {}, {}]}
)");
    // The root has no group of its own, so the rebuild must search below it. Four cells of 50 in
    // three columns need two rows, making 150 by 100.
    Layout::RebuildNow(root);
    EXPECT_EQ(root->Child(0)->GetTransform()->Size(), Vector2(150, 100));
    EXPECT_EQ(Layout::PreferredHeight(root->Child(0)), 100);
}

TEST_F(LayoutTest, AFittedListInAGroupIsAsTallAsItsContentAndScrollsWhenShortOfRoom) {
    const auto panel = Spawn(R"(
rect: {size: [200, 300]}
column: 0
children:
  - {name: Title, rect: {h: 50}}
  - name: List
    fit: height
    ScrollRect: {Content: "@Items"}
    children: [{name: Items, rect: {anchor: top}, column: {spacing: 10, padding: 5}, fit: height}]
  - {name: Gap}
)");
    const auto items = panel->FindChild("List")->FindChild("Items");
    const auto heights = [&](int rows) {
        while (items->ChildCount() < rows) Spawn("{rect: {h: 40}}", items);
        Step();
        return std::array{panel->FindChild("List")->GetTransform()->Height(),
                          panel->FindChild("Gap")->GetTransform()->Height()};
    };
    // The list wants 10 of padding, 40 a row and 10 between rows, and the gap gets what is left of
    // 300 - 50. Two rows want 100 and leave 150. Six want 300 but only 250 are free, so the list
    // stops there while its items keep 300 and scroll.
    EXPECT_EQ(heights(0), (std::array<float, 2>{10, 240}));
    EXPECT_EQ(heights(2), (std::array<float, 2>{100, 150}));
    EXPECT_EQ(heights(6), (std::array<float, 2>{250, 0}));
    EXPECT_FLOAT_EQ(items->GetTransform()->Height(), 300);
}

TEST_F(LayoutTest, ALimitKeepsAStretchedObjectInACentredColumnAsItsParentChanges) {
    const auto screen = Spawn(R"(
rect: {size: [1000, 800]}
children:
  - {name: Column, limit: 600, rect: {top: 100, left: 40}}
  - {name: Both, limit: {width: 300, height: 500}, rect: {margin: 10}}
  - {name: Pinned, limit: 100, rect: {size: [200, 50]}}
  - {name: Roomy, limit: 2000}
)");
    const auto boxes = [&] {
        Step();
        std::vector<Box> all;
        for (const auto& child : screen->Children()) all.push_back(BoxOf(child));
        return all;
    };
    // The insets that the rectangle was given still count: the column is centred between them.
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{220, 100, 600, 700}, {350, 150, 300, 500}, {400, 375, 200, 50}, {0, 0, 1000, 800}}));

    // Only 460 lie between the insets now, less than the limit of 600, so the column fills them.
    // The insets must have been kept from before the limit applied. At 1200 the limit holds again:
    // 40 + (1160 - 600) / 2 is 320.
    screen->GetTransform()->SetSize({500, 400});
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{40, 100, 460, 300}, {100, 10, 300, 380}, {150, 175, 200, 50}, {0, 0, 500, 400}}));
    screen->GetTransform()->SetSize({1200, 800});
    EXPECT_EQ(boxes()[0], (Box{320, 100, 600, 700}));

    // A clone goes on from where the original was; without the limit the rectangle is as it was written.
    const auto clone = Instantiate(screen->FindChild("Column"), screen);
    clone->GetComponent<SizeLimiter>()->SetMaxWidth(800);
    // The clone is the fifth child, hence index 4. With a limit of 800, its left is 40 + (1160 -
    // 800) / 2 = 220.
    EXPECT_EQ(boxes()[4], (Box{220, 100, 800, 700}));
    clone->GetComponent<SizeLimiter>()->SetEnabled(false);
    EXPECT_EQ(boxes()[4], (Box{40, 100, 1160, 700}));
}

TEST_F(LayoutTest, AReachingObjectTakesBackWhatTheLimitsAboveItTookAsTheyMove) {
    const auto screen = Spawn(R"(
rect: {size: [1000, 800]}
children:
  - name: Column
    limit: 600
    children:
      - name: Page
        limit: 500
        rect: {top: 100}
        children:
          - {name: Bar, reach: width, rect: {top: 0, h: 50}}
          - {name: Tall, reach: both, rect: {margin: 10}}
          - {name: Pinned, reach: width, rect: {size: [200, 50]}}
          - {name: Later, active: false, reach: width}
      # A card of its own size never resizes with the column, so only the column can tell its bar that it moved.
      - name: Card
        rect: {size: [500, 200]}
        children:
          - {name: Edge, reach: width, rect: {top: 0, h: 50}}
)");
    const auto page = screen->FindChild("Column")->FindChild("Page");
    const auto box = [&](const char* name) {
        // A frame runs before each reading, so a change made just before the call is already laid
        // out.
        Step();
        return BoxOf(page->FindChild(name));
    };
    const auto edge = [&] {
        Step();
        return BoxOf(screen->FindChild("Column")->FindChild("Card")->FindChild("Edge"));
    };
    // Out of both columns, by 250 on each side; a height without a limit is left as it was written.
    EXPECT_EQ(box("Bar"), (Box{-250, 0, 1000, 50}));
    // Reaching keeps the margin of 10: -250 + 10 is -240, and 1000 - 20 is 980. Pinned has a fixed
    // size and does not stretch, so there is nothing for it to take back.
    EXPECT_EQ(box("Tall"), (Box{-240, 10, 980, 680}));
    EXPECT_EQ(box("Pinned"), (Box{150, 325, 200, 50}));

    // A wider screen moves the columns without changing their sizes.
    screen->GetTransform()->SetSize({1400, 800});
    EXPECT_EQ(box("Bar"), (Box{-450, 0, 1400, 50}));
    // Only what a limit took is given back. The column lost 400 on each side, so the edge is 400 +
    // 500 + 400 wide and leaves out the 50 between card and column.
    EXPECT_EQ(edge(), (Box{-400, 0, 1300, 50}));
    // It was inactive while the screen changed, so it must find the present insets when it wakes.
    page->FindChild("Later")->SetActive(true);
    EXPECT_EQ(box("Later"), (Box{-450, 0, 1400, 700}));
    // At 400 neither limit takes anything, and the bar is simply as wide as its parent.
    screen->GetTransform()->SetSize({400, 800});
    EXPECT_EQ(box("Bar"), (Box{0, 0, 400, 50}));

    const auto bar = page->FindChild("Bar")->GetComponent<EdgeReacher>();
    screen->GetTransform()->SetSize({1000, 800});
    // The bar is stretched only in width, so reaching in height gives it nothing and its width
    // falls back to the page's 500.
    bar->SetReach(Axes::Height);
    EXPECT_EQ(box("Bar"), (Box{0, 0, 500, 50}));
    bar->SetReach(Axes::Width);
    EXPECT_EQ(box("Bar"), (Box{-250, 0, 1000, 50}));
    // The page now fills the column's 600, leaving only the column's 200 on each side to take
    // back.
    page->GetComponent<SizeLimiter>()->SetEnabled(false);
    EXPECT_EQ(box("Bar"), (Box{-200, 0, 1000, 50}));
    bar->SetEnabled(false);
    EXPECT_EQ(box("Bar"), (Box{0, 0, 600, 50}));
    EXPECT_EQ(edge(), (Box{-200, 0, 900, 50}));
    // With the last limit above it gone, the edge must return to the card's own width.
    screen->FindChild("Column")->GetComponent<SizeLimiter>()->SetEnabled(false);
    EXPECT_EQ(edge(), (Box{0, 0, 500, 50}));
}

}  // namespace
}  // namespace Velkor
