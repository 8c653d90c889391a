/*
 * Checks how the answer grid picks its columns and cell size from the number of answers and the
 * height of the screen. ShowGrid builds a screen with a room 480 high, fills the grid with answer
 * cells and steps twice before the sizes are read. The grid is its own layout target, while the
 * room holds the scroll area.
 */
#include "quillo/view/consensus/consensus_grid_view.h"

#include "engine/controls/scroll_rect.h"
#include "engine/layout/grid_layout_group.h"
#include "quillo/view/consensus/answer_item_view.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class ConsensusGridViewTest : public WidgetFixture {
protected:
    /// In 480 units of height, on a screen 750 wide.
    Handle<ConsensusGridView> ShowGrid(int answers, int screenHeight) {
        const auto grid = Show(fmt::format(R"(
name: Screen
rect: {{size: [750, {}]}}
children:
  - name: Room
    rect: {{h: 480}}
    ViewListeners:
    ScrollRect: {{Content: "@Cells"}}
    children:
      - name: Cells
        rect: {{anchor: top}}
        GridLayoutGroup:
        ConsensusGridView: {{ParentListeners: "@Room", SafeAreaRect: "@Screen", ContentHolder: "@Room", ScrollRect: "@Room",
                            AnswersHolderGrid: "@self", AnswersHolderRectTransform: "@self", BleedSize: 30,
                            CellMaxHeight: 200, CellMinHeightLongDevices: 80, CellMinHeightShortDevices: 70,
                            CellMaxWidth: 600}}
)",
                                           screenHeight))
                              ->GetComponentInChildren<ConsensusGridView>();
        for (int i = 0; i < answers; ++i) Instantiate<AnswerItemView>("templates/consensus/answer_cell", grid);
        Step(2);
        return grid;
    }

    static Vector2 CellSize(const AnyObject& grid) { return grid->GetComponent<GridLayoutGroup>()->CellSize(); }
    static bool Scrolls(const AnyObject& grid) { return grid->GetComponentInParent<ScrollRect>()->Vertical; }
};

TEST_F(ConsensusGridViewTest, TheCellsShareTheRoomByTheirNumberAndTheScreensShape) {
    // In every case the rows fill the room at cell height plus 10: four rows of 110 make 4 * 120 =
    // 480, three of 150 make 3 * 160 = 480. A width of 345 means two columns. Seven answers in one
    // column would get only about 58 each, below both minimum heights.
    const struct {
        int Answers;
        int ScreenHeight;
        Vector2 Cell;
    } cases[] = {{4, 1334, {600, 110}},
                 {6, 1334, {345, 150}},
                 {8, 1334, {345, 110}},
                 {5, 1625, {600, 86}},
                 {7, 1625, {345, 110}}};
    for (const auto& [answers, screenHeight, cell] : cases) {
        const auto grid = ShowGrid(answers, screenHeight);
        EXPECT_EQ(CellSize(grid), cell) << answers << " answers at " << screenHeight;
        EXPECT_FALSE(Scrolls(grid));
    }
}

TEST_F(ConsensusGridViewTest, TheFinalLayoutStaysInOneColumnAndScrollsIfItMust) {
    const auto grid = ShowGrid(7, 1334);
    grid->SetFinalLayout();
    // The room shrinks to 400 after the final layout is set. Seven cells at the short-screen
    // minimum of 70 need 490, so the grid keeps that minimum and scrolls.
    grid->Parent()->GetTransform()->SetHeight(400);
    Step(2);
    EXPECT_EQ(CellSize(grid), Vector2(600, 70));
    EXPECT_TRUE(Scrolls(grid));
    // The content is 510 high: 490 for the cells and 20 besides.
    EXPECT_EQ(grid->GetTransform()->Height(), 7 * 70 + 20);
}

}  // namespace
}  // namespace Velkor::Quillo::View
