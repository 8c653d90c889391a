/*
 * Runs the tutorial overlay through its steps and checks what can be touched, when the mascot
 * moves and where the balloon stands, then covers a looping text and a row entrance. A step begins
 * with SetupNewTutorial, takes its highlights and limits, and is shown by ShowTutorial. Timed
 * waits let the animations finish, or catch them midway.
 */
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "quillo/view/widgets/show_in_sequence_view.h"
#include "quillo/view/widgets/text_loop_view.h"
#include "quillo/view/widgets/tutorial_overlay_view.h"
#include "support/view/widget_fixture.h"

namespace Velkor::Quillo::View {
namespace {

class TutorialOverlayTest : public WidgetFixture {
protected:
    // Elements are 80 across, so their edges lie 40 from the centre; the balloon checks below rely
    // on that.
    Handle<GameObject> ElementAt(const std::string& anchor) {
        return Show("{color: sun, rect: {size: 80, anchor: " + anchor + "}}");
    }
    // With null the balloon is shown without an element to point at. The wait outlasts its
    // entrance.
    void ShowBeside(const AnyObject& element) {
        Overlay->SetDialogBoxFocusedObj(element);
        Overlay->ShowTutorial(nullptr, true);
        Advance(1.1);
    }
    Rect Bounds(std::string_view name) const { return ScreenBounds(Overlay->FindChild(name)); }

    const Handle<TutorialOverlayView> Overlay = ShowKit<TutorialOverlayView>("tutorial_overlay");
};

TEST_F(TutorialOverlayTest, OnlyHighlightedElementsCanBeTouchedAndTheyAreRestored) {
    const auto plain = ElementAt("[0.2, 0.1]");
    const auto other = ElementAt("[0.5, 0.1]");
    // This element brings its own canvas, while plain has none. The overlay must treat both and
    // undo each in its own way.
    const auto layered = ElementAt("[0.8, 0.1]")->AddComponent<Canvas>();
    layered->SetSortingOrder(2);

    Overlay->SetupNewTutorial(1);
    Overlay->HighlightObject({plain, layered});
    ShowBeside(nullptr);
    // Highlighting lifts the existing canvas from 2 to 8, and closing must bring back 2.
    EXPECT_EQ(layered->SortingOrder(), 8);
    EXPECT_EQ(HitTest(CenterOf(plain)), plain);
    EXPECT_NE(HitTest(CenterOf(other)), other);

    bool closed = false;
    Overlay->CloseTutorial([&] { closed = true; });
    ASSERT_TRUE(StepUntil([&] { return closed; }, 1.2));
    // The canvas that plain received for the highlight is gone again, not just switched off.
    EXPECT_FALSE(plain->GetComponent<Canvas>());
    EXPECT_FALSE(layered->OverrideSorting());
    EXPECT_EQ(layered->SortingOrder(), 2);
    EXPECT_EQ(HitTest(CenterOf(other)), other);
}

TEST_F(TutorialOverlayTest, TheMascotSwaysOnlyWhileTheBalloonCanBeSeen) {
    const RectTransform& mascot = *Overlay->FindChild("Mascot")->GetTransform();
    // Compares the angle at the two ends of the span, so a span after which the mascot is back at
    // the same angle would read as stillness. Keep that in mind when changing the times.
    const auto turnsWithin = [&](double seconds) {
        const float before = mascot.Angle();
        Advance(seconds);
        return mascot.Angle() != before;
    };
    Overlay->SetupNewTutorial(1);
    EXPECT_FALSE(turnsWithin(0.7)) << "before the first step";

    ShowBeside(nullptr);
    EXPECT_TRUE(turnsWithin(0.3));

    bool closed = false;
    Overlay->CloseTutorial([&] { closed = true; });
    // Short enough to fall inside the fade, before the close callback.
    EXPECT_TRUE(turnsWithin(0.05)) << "while it fades out";
    ASSERT_TRUE(StepUntil([&] { return closed; }, 1.2));
    EXPECT_FALSE(turnsWithin(0.7)) << "once hidden";

    // A second run shows that the sway starts again after it was stopped.
    Overlay->SetupNewTutorial(1);
    ShowBeside(nullptr);
    EXPECT_TRUE(turnsWithin(0.3)) << "shown again";
}

TEST_F(TutorialOverlayTest, TheBalloonTakesTheFreeSideAndItsTipStaysOnTheElement) {
    const auto element = ElementAt("[0.9, 0.8]");
    const Vector2 target = CenterOf(element);
    Overlay->SetupNewTutorial(0);
    ShowBeside(element);
    // y grows upwards. The element is near the top, so the balloon goes below its lower edge at
    // target.y - 40.
    EXPECT_LT(Bounds("Balloon").Max().y, target.y - 40);
    EXPECT_NEAR(Bounds("DialogPointerVertical").Center().x, target.x, 0.5);
    // Near the right side of the screen the tip still keeps its distance from the balloon's
    // corner.
    EXPECT_GE(Bounds("Balloon").Max().x - Bounds("DialogPointerVertical").Max().x, 27.5);

    Overlay->ForceDialogBoxTop();
    Step();
    EXPECT_GT(Bounds("Balloon").Min().y, target.y + 40);

    // Now the balloon stands beside the element, on the left where there is room, and the tip
    // lines up by height instead.
    Overlay->SetDialogBoxHorizontalOrientation(400);
    Step();
    EXPECT_LT(Bounds("Balloon").Max().x, target.x - 40);
    EXPECT_NEAR(Bounds("DialogPointerHorizontal").Center().y, target.y, 0.5);

    // A fixed position overrides the place taken from the element.
    Overlay->SetDialogFixedPosition(FixedPosition::Bottom);
    Step();
    EXPECT_NEAR(Bounds("Balloon").Min().y, 44, 0.5);
}

// A balloon asked to stand above its element keeps below what covers the top of the screen, such as an ad banner
// above the header, and goes below the element when it cannot.
TEST_F(TutorialOverlayTest, ABalloonAboveItsElementGivesWayToTheLimitAboveIt) {
    const auto element = ElementAt("[0.5, 0.7]");
    const float target = CenterOf(element).y;
    // The limit is set after SetupNewTutorial, because a new step forgets the earlier one. An
    // empty string sets none.
    const auto balloonWith = [&](const std::string& limit) {
        Overlay->SetupNewTutorial(0);
        if (!limit.empty()) Overlay->SetDialogBoxTopLimit(Show("{rect: {anchor: top, h: 10, y: " + limit + "}}"));
        Overlay->ForceDialogBoxTop();
        ShowBeside(element);
        return Bounds("Balloon");
    };

    EXPECT_GT(balloonWith("").Min().y, target);
    // A limit 20 below the top still leaves room above the element; one 200 below does not, and
    // the balloon changes sides.
    EXPECT_GT(balloonWith("-20").Min().y, target);
    EXPECT_LT(balloonWith("-200").Max().y, target);
    EXPECT_GT(balloonWith("").Min().y, target) << "a limit lasts one step";
}

using ListViewsTest = WidgetFixture;

TEST_F(ListViewsTest, ATextScrollsOnlyWhileItIsTooLong) {
    const auto loop = ShowKit<TextLoopView>("text_loop", "text: Far too long for its place, rect: {w: 200}");
    const RectTransform& content = *loop->FindChild("TextContent")->GetTransform();
    Advance(2);
    EXPECT_NEAR(content.AnchoredPosition().x, -30, 2);
    // The copy repeats the text while it scrolls, and is emptied once the text fits.
    EXPECT_EQ(TextOf(loop, "CopyText"), "Far too long for its place");

    loop->FindChild("MainText")->GetComponent<TextLabel>()->SetText("Hi");
    // The loop is told to measure again after the text has changed.
    loop->CheckAndUpdateLoop();
    Advance(2);
    // A short text rests in the middle: content 40 wide would stand at (200 - 40) / 2 = 80.
    EXPECT_NEAR(content.AnchoredPosition().x, (200 - content.Width()) / 2, 0.5);
    EXPECT_EQ(TextOf(loop, "CopyText"), "");
}

TEST_F(ListViewsTest, OnlyTheFirstSevenItemsMakeAnEntrance) {
    const auto seventh = ShowKit<ShowInSequenceView>("row");
    const auto eighth = ShowKit<ShowInSequenceView>("row");
    bool entered = false;
    // Indices start at zero, so 6 is the seventh item and 7 the first without an entrance. That
    // one is visible at once and its callback must not run.
    seventh->Setup(6, [&] { entered = true; });
    eighth->Setup(7, [] { FAIL(); });
    // The seventh is still fully hidden here and has entered by 1.15 seconds.
    Advance(0.55);
    EXPECT_EQ(seventh->GetComponentInChildren<CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(eighth->GetComponentInChildren<CanvasGroup>()->Alpha(), 1);
    Advance(0.6);
    EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace Velkor::Quillo::View
