#include <algorithm>

#include "base/field_table.h"
#include "quillo/view/widgets/cards_holder_view.h"
#include "quillo/view/widgets/dynamic_content_scroll.h"
#include "quillo/view/widgets/word_cloud_view.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo::View {
namespace {

// Shared by the cards, the items and the final callback. It outlives a test, so clear it before
// the steps to be checked.
std::string Journal;

/// Writes the card's own steps in capitals, beside those of its item.
class TestRoadData : public DynamicContentData {
public:
    explicit TestRoadData(int index) : Index_(std::to_string(index)) {}
    void UnlockStart() override { Journal += "UNLOCK" + Index_ + " "; }
    void Expand() override { Journal += "EXPAND" + Index_ + " "; }
    void Collapse() override { Journal += "COLLAPSE" + Index_ + " "; }

private:
    std::string Index_;
};

class TestRoadItem : public DynamicContentItem<DynamicContentData> {
    // Completes within the call, so the road goes on without waiting for an animation.
    void OnUnlockPlay(Action<> onComplete) override {
        Journal += "unlock" + std::to_string(CurrentIndex()) + " ";
        onComplete();
    }
    // Ignores the first callback and reports the collapse as ended at once, which lets the road
    // move on to the next item.
    void OnExpand(Action<>, Action<> onCollapseEnd) override {
        Journal += "expand" + std::to_string(CurrentIndex()) + " ";
        onCollapseEnd();
    }
};
FIELD_TABLE(TestRoadItem, (DynamicContentItemBase));

// The using declaration makes PrepareContent callable from the tests.
class TestRoad : public DynamicContentScroll<DynamicContentData, TestRoadItem> {
public:
    using DynamicContentScroll::PrepareContent;
};
FIELD_TABLE(TestRoad, (DynamicContentScrollBase));

class MovingListsTest : public InputFixture {
protected:
    /// A list 400 high of ten rows 100 high, laid out.
    Handle<QuilloScrollRectView> ShowTenRows() {
        const auto list = Show(R"(
rect: {size: 400}
HitArea:
QuilloScrollRectView:
children: [{name: Content, rect: {anchor: top}, column: 0, fit: height}])")
                              ->GetComponent<QuilloScrollRectView>();
        for (int row = 0; row < 10; ++row) Spawn("rect: {h: 100}", list->Content);
        // The rows get their places in this step; together they make the content 1000 high.
        Step();
        return list;
    }

    Handle<TestRoad> ShowRoad() {
        // The template must be written before Show, which refers to it by name.
        WriteAsset("templates/road_item", R"(
rect: {h: 300, pivot: [0.5, 1], y: 0}
TestRoadItem:
children:
  - {name: Card, rect: {top: 0, h: 200}}
  - {name: StartCard}
  - {name: EndCard}
  - {name: EmptyCard}
  - {name: DynamicContentBar, DynamicContentBar: {}, children: [{name: Fill}, {name: XpTextp, text: "", TextController: }]})");
        return Show(R"(
rect: {size: 600}
HitArea:
TestRoad: {DynamicContentItemTemplate: templates/road_item, Viewport: "@self", Copies: 1}
children: [{name: ContentRect, rect: {size: 0}}])")
            ->GetComponent<TestRoad>();
    }

    static std::vector<int> IndicesOf(const Handle<TestRoad>& road) {
        auto indices = Lists::Select(road->DynamicContentItemList(), [](auto& item) { return item->CurrentIndex(); });
        // Recycled items need not stand in index order, so sort before comparing.
        std::ranges::sort(indices);
        return indices;
    }
};

TEST_F(MovingListsTest, ARoadRecyclesItsItemsBetweenItsEnds) {
    const auto road = ShowRoad();
    const auto content = road->Child(0)->GetTransform();
    road->PrepareContent(nullptr, 5, 12);
    EXPECT_EQ(content->AnchoredPosition().y, 100 - 4 * 300);
    // Three items serve every position, and their indices change instead. The two far values
    // overshoot the ends. The pass with 9000 must come last, as the check after the loop reads
    // where it came to rest.
    for (const auto& [y, centre] : {std::pair{-1100 - 750, 6}, {-9000, 11}, {9000, -1}}) {
        content->SetAnchoredY(y);
        Step();
        EXPECT_EQ(IndicesOf(road), (std::vector{centre - 1, centre, centre + 1}));
    }
    EXPECT_EQ(content->AnchoredPosition().y, 300) << "The start card rests on the lower edge.";
}

TEST_F(MovingListsTest, ARoadGoesOnWhileItsBarsFillUp) {
    const auto road = ShowRoad();
    road->PrepareContent(
        [](Handle<TestRoadItem> item, int index) {
            // Bars 2 and 3 fill up and bar 4 stops halfway. Item 2 alone gets a card, so it alone
            // writes capitals.
            if (index >= 2 && index <= 4) item->ContentBar()->Setup(0, index < 4 ? 1 : 0.5f, 0, 5, 10);
            if (index == 2) item->UpdateCard(New<TestRoadData>(index));
        },
        2);
    // Drops whatever the preparation wrote.
    Journal.clear();
    road->StartAnimation([] { Journal += "done"; }, true);
    Advance(8);
    // Item 2 unlocks, expands and collapses, card before item. Its full bar leads on to item 3,
    // whose full bar leads to 4. That half-filled bar ends the run, so there is no unlock4.
    EXPECT_EQ(Journal, "UNLOCK2 unlock2 EXPAND2 expand2 COLLAPSE2 unlock3 expand3 done");
}

TEST_F(MovingListsTest, AFocusedRowIsCentredUnlessThePlayerDrags) {
    const auto list = ShowTenRows();
    list->FocusOnIndex(5, false);
    Advance(1);
    EXPECT_EQ(list->Content->AnchoredPosition().y, 400);

    // From here a row added above must not shift what the player sees: the new row is 100 high, so
    // the offset goes from 400 to 500.
    list->StartKeepVerticalPos();
    Spawn("rect: {h: 100}", list->Content)->SetAsFirstSibling();
    Step();
    EXPECT_EQ(list->Content->AnchoredPosition().y, 500);

    list->FocusOnIndex(0, false);
    // The drag begins before the focus has moved the list. Had the focus gone on to row 0, the
    // offset would have dropped below 400.
    DragBy(CenterOf(list), {0, 30}, 2);
    Advance(1);
    EXPECT_GT(list->Content->AnchoredPosition().y, 400);
}

TEST_F(MovingListsTest, AnOwnerMayKeepTheListWhereItWasLeftOrStill) {
    const auto list = ShowTenRows();
    int releases = 0;
    list->OnUp = [&] { ++releases; };
    list->ForceReturnOnEndDrag = false;
    DragBy(CenterOf(list), {0, -120}, 2);
    Release();
    // Read right after the release, so that the second reading shows whether the list moved by
    // itself.
    const float left = list->Content->AnchoredPosition().y;
    Advance(1);
    EXPECT_LT(left, 0) << "The pull went past the top.";
    EXPECT_EQ(list->Content->AnchoredPosition().y, left) << "Only the owner brings it back.";
    EXPECT_EQ(releases, 1);

    // With Interactable off the same kind of drag leaves the offset as it was.
    list->Interactable = false;
    DragBy(CenterOf(list), {0, 200}, 2);
    Release();
    Advance(1);
    EXPECT_EQ(list->Content->AnchoredPosition().y, left);
}

TEST_F(MovingListsTest, OnlyALongPullRefreshesAndOnlyOnce) {
    const auto strip = Show("{use: templates/effects/refresh_strip, children: [{name: Card, rect: {size: 200}}]}")
                           ->GetComponent<CardsHolderView>();
    int refreshes = 0;
    // Left unanswered through the loop, so the refresh is still running when the third pull comes.
    const TaskCompletionSource<bool> answer;
    strip->Setup([&] {
        ++refreshes;
        return answer.GetTask();
    });
    // Expected is the running total: 100 is too short, the first 500 starts a refresh and the
    // second finds one under way.
    for (const auto& [pull, expected] : {std::pair{100, 0}, {500, 1}, {500, 1}}) {
        DragBy({100, 600}, {pull, 0});
        Release();
        Advance(1);
        EXPECT_EQ(refreshes, expected);
    }
    // While the refresh runs the card is held 120 to the right of its resting place at 24. The
    // answer sends it back, even when it is false.
    EXPECT_NEAR(ScreenBounds(strip->FindChild("Card")).X, 24 + 120, 1);
    answer.TrySetResult(false);
    Step();
    EXPECT_NEAR(ScreenBounds(strip->FindChild("Card")).X, 24, 1);
}

TEST_F(MovingListsTest, TheWordsOfACloudStayInsideItAndApart) {
    const auto cloud = Show("{use: templates/effects/word_cloud, rect: {size: 400}}")->GetComponent<WordCloudView>();
    cloud->Setup(std::vector<WordCloudView::WordConfig>(12, {WordCloudItemView::WordType::Rare, "Marmalade"}));
    Step(3);
    std::vector<Rect> taken;
    for (const auto& word : cloud->Children()) {
        // Drawn in by 0.1 on each edge, so words that merely touch do not count as overlapping.
        const Rect box = ScreenBounds(word).Inset(Vector4(0.1f));
        EXPECT_EQ(word->GetComponent<CanvasGroup>()->Alpha(), 1);
        // The union with the 400 by 400 cloud keeps a width and height sum of 800 just when the
        // word lies inside; one that sticks out makes it larger.
        EXPECT_NEAR(box.Union(ScreenBounds(cloud)).Width + box.Union(ScreenBounds(cloud)).Height, 800, 0.01f);
        // Words alternate, the first lying flat and the second upright.
        EXPECT_EQ(box.Height > box.Width, taken.size() % 2 == 1);
        EXPECT_FALSE(Lists::Any(taken, [&](const Rect& other) { return other.Overlaps(box); }));
        taken.push_back(box);
    }
    // Without this an empty cloud would pass.
    EXPECT_EQ(taken.size(), 12u);
}

}  // namespace
}  // namespace Velkor::Quillo::View
