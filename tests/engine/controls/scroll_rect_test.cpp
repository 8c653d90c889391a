/*
 * Scrolls content by drag, wheel and code, and checks where it comes to rest. Positions are read
 * from the content's anchored offset, which grows as a vertical list moves towards its end. The
 * frames must be stepped for gliding and springing back to happen, so the checks follow an Advance
 * or Step.
 */
#include "engine/controls/scroll_rect.h"

#include "support/engine/input_fixture.h"

namespace Velkor {
namespace {

/// Skips the parts of a drag that it is told to.
class Pager : public ScrollRect {
public:
    void OnBeginDrag(const PointerEvent& event) override {
        if (!Locked) ScrollRect::OnBeginDrag(event);
    }
    // The base class does not hear that the drag ended, so it does not spring the content back.
    void OnEndDrag(const PointerEvent&) override {}

    bool Locked = false;
};

class ScrollRectTest : public InputFixture {
protected:
    /// 1000 units of content in a view of 400.
    template <class T = ScrollRect>
    Handle<T> NewList() {
        // The content is 600 units taller than the view, so resting offsets run from 0 at the top
        // to 600 at the bottom.
        const auto list =
            Show("{rect: {size: 400}, HitArea: {}, children: [{rect: {top: 0, h: 1000}}]}")->AddComponent<T>();
        list->Content = list->Child(0)->GetTransform();
        return list;
    }

    static float Scrolled(const Handle<ScrollRect>& list) { return list->Content->AnchoredPosition().y; }
};

TEST_F(ScrollRectTest, ReportsItsFirstPositionAndThenOnlyChanges) {
    const auto list = NewList();
    std::vector<float> heard;
    list->OnValueChanged.Add([&heard](Vector2 position) { heard.push_back(position.y); });
    Step(5);
    // The normalized position is 1 at the top: 1 - 150 / 600 is 0.75. Five frames pass after each
    // change, yet each value is heard once.
    list->Content->SetAnchoredY(150);
    Step(5);
    list->SetVerticalNormalizedPosition(0);
    Step(5);
    EXPECT_EQ(heard, (std::vector<float>{1, 0.75f, 0}));
}

TEST_F(ScrollRectTest, GlidesSpringsBackAndComesToRest) {
    const auto list = NewList();
    // Pulling beyond the top meets resistance, so 200 units of pointer travel move the content by
    // only 40 to 120.
    DragBy(CenterOf(list), {0, -200});
    EXPECT_GT(Scrolled(list), -120);
    EXPECT_LT(Scrolled(list), -40);
    Release();
    Advance(1.5);
    EXPECT_NEAR(Scrolled(list), 0, 0.02f);

    // The drag covers 300 units, and the glide after the release has to carry the content to its
    // end at 600.
    DragBy(CenterOf(list), {0, 300}, 4);
    Release();
    Advance(3);
    EXPECT_NEAR(Scrolled(list), 600, 0.02f);
    // Content at rest must write nothing to the stage, so the revision stays the same over idle
    // frames.
    const std::uint64_t revision = Stage::Revision();
    Step(3);
    EXPECT_EQ(Stage::Revision(), revision);
}

TEST_F(ScrollRectTest, ASubclassCanHoldTheContentAndIgnoreDrags) {
    const auto pager = NewList<Pager>();
    DragBy(CenterOf(pager), {0, -200});
    Release();
    const float left = Scrolled(pager);
    Advance(1);
    pager->Locked = true;
    DragBy(CenterOf(pager), {0, 150});
    EXPECT_LT(left, 0);
    EXPECT_EQ(Scrolled(pager), left);
}

TEST_F(ScrollRectTest, TheWheelStopsAtTheEndsAndTurnsAStripThatIsAlone) {
    const auto list = NewList();
    // A turn far larger than the content is cut off at 600.
    Feed(WheelInput{CenterOf(list), {0, -50}});
    Advance(1);
    EXPECT_NEAR(Scrolled(list), 600, 0.02f);

    const auto strip = Show(R"(
HitArea: {}
ScrollRect: {Horizontal: true, Vertical: false, ScrollSensitivity: 100}
children: [{name: Content, rect: {left: 0, w: 2000}}]
)")
                           ->GetComponent<ScrollRect>();
    // A strip that scrolls only sideways takes the vertical wheel: -2 steps at a sensitivity of
    // 100 move it to -200.
    Feed(WheelInput{CenterOf(strip), {0, -2}});
    Advance(1);
    EXPECT_NEAR(strip->Content->AnchoredPosition().x, -200, 0.02f);
}

}  // namespace
}  // namespace Velkor
