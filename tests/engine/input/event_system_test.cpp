/*
 * Sends pointer, key and wheel-free tap input through the event system and checks which object is
 * hit and which handlers hear of it. A listener component writes down its callbacks in order, so a
 * missing click or a doubled release shows in the sequence. Hit tests are checked both through the
 * fixture and through a tester that is kept between changes. Input fed straight to the event
 * system waits for the next frame, or for a resize, which lets the tests place several events in
 * one frame.
 */
#include <gmock/gmock.h>

#include "base/console.h"
#include "engine/controls/button.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/engine/input_fixture.h"

namespace Velkor {
namespace {

using testing::ElementsAre;

/// Writes down what it hears.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IDeselectHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { Heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { Heard.push_back("click"); }
    // Names the object under the pointer at that moment, so the event must carry one: a press
    // caused the deselection.
    void OnDeselect(const PointerEvent& event) override { Heard.push_back("deselect for " + event.Hovered->Name()); }

    std::vector<std::string> Heard;
};

class EventSystemTest : public InputFixture {};

TEST_F(EventSystemTest, HitsFollowSortingMasksAndGroups) {
    const auto page = Show(R"(
children:
  - name: Lifted
    rect: {size: 100}
    Canvas: {OverrideSorting: true, SortingOrder: 4}
    HitArea: {}
  - {name: Dim, HitArea: {}}
  - {name: Ghost, HitArea: {}, CanvasGroup: {BlocksRaycasts: false}}
  - {name: Mask, rect: {left: 0, w: 50}, RectMask: {}, children: [{name: Wide, rect: {w: 2000}, HitArea: {}}]}
)");
    // Lifted is the first child and would lie below its siblings, but its sorting order of 4 puts
    // it on top.
    EXPECT_EQ(HitTest(CenterOf(page))->Name(), "Lifted");
    EXPECT_EQ(HitTest({20, 20})->Name(), "Wide");
    // Wide reaches far past this point, but its mask ends at 50. Ghost covers the point without
    // blocking it, so the hit falls through to Dim.
    EXPECT_EQ(HitTest({80, 20})->Name(), "Dim");
    EXPECT_FALSE(HitTest({-5, 20}));
}

TEST_F(EventSystemTest, KeptHitsFollowWhatMovesComesGoesOrStopsThePointer) {
    const auto page = Show(R"(
children:
  - {name: Back, HitArea: {}}
  - {name: Front, rect: {size: 100}, Image: {}}
)");
    const Handle<Image> front = page->FindChild("Front")->GetComponent<Image>();
    const Vector2 point = CenterOf(page);
    // One tester serves the whole test, so anything it keeps from an earlier hit must give way
    // when the stage changes.
    HitTester tester;
    const auto hit = [&] { return tester.HitTest(point)->Name(); };
    EXPECT_EQ(hit(), "Front");
    // A new colour changes the picture but not the target, and the answer must stay the same.
    front->SetColor(Color::FromRgb(0xFF0000));
    EXPECT_EQ(hit(), "Front");
    front->RaycastTarget = false;
    EXPECT_EQ(hit(), "Back");
    front->RaycastTarget = true;
    // What the last frame built shows is looked at first, while it still stands.
    Renderer::Current().BuildFrame();
    EXPECT_EQ(hit(), "Front");
    // The front image is 100 wide, so a shift of 500 takes it clear of the point.
    front->GetTransform()->SetAnchoredX(500);
    EXPECT_EQ(hit(), "Back");
    front->GetTransform()->SetAnchoredX(0);
    EXPECT_EQ(hit(), "Front");
    front->SetEnabled(false);
    EXPECT_EQ(hit(), "Back");
    front->SetEnabled(true);
    Spawn("{name: Cover, HitArea: {}}", page);
    EXPECT_EQ(hit(), "Cover");
    Destroy(page->FindChild("Cover"));
    // The step lets the destruction take effect before the next hit.
    Step();
    EXPECT_EQ(hit(), "Front");
}

TEST_F(EventSystemTest, APressClicksOnlyIfItEndsWhereItBegan) {
    const auto card = Show("{rect: {size: 100}, children: [{HitArea: {}}]}")->AddComponent<Listener>();
    Tap(card);
    // The release comes 200 units away, outside the 100-unit card: the card hears "up" but no
    // click.
    DragBy(CenterOf(card), {200, 0});
    Release();
    Press(CenterOf(card));
    // Pausing breaks off the press even though the pointer has not moved, so the release
    // afterwards makes no click, and "up" is heard only once.
    Stage::Current().SetPaused(true);
    Stage::Current().SetPaused(false);
    Release();
    EXPECT_THAT(card->Heard, ElementsAre("down", "up", "click", "down", "up", "down", "up"));
}

// A window can be resized between a touch and the frame that takes it, and again while the finger is down. The touch
// was aimed at what the screen showed, and its release clicks what it pressed although the card has moved away.
TEST_F(EventSystemTest, ATapThatAResizeOvertakesClicksWhatItWasAimedAt) {
    const auto card = Show("{rect: {size: 100}, children: [{HitArea: {}}]}")->AddComponent<Listener>();
    const glm::ivec2 size = Screen::Current().Size();
    // The touch is fed directly, so no Step comes between it and the resize. The point is the
    // card's centre on the old screen.
    EventSystem::Current().Feed(PointerInput{PointerInput::Action::Down, CenterOf(card)});
    Screen::Current().SetSize(size * 2);
    Step();
    Release();
    Press(CenterOf(card));
    Screen::Current().SetSize(size);
    Step();
    Release();
    EXPECT_THAT(card->Heard, ElementsAre("down", "up", "click", "down", "up", "click"));
}

// What a frame tells of the presses that it took holds those taken early, as a resize came, and not those of the frame
// before.
TEST_F(EventSystemTest, PressesTakenAsTheScreenIsResizedCountForTheFrameAfter) {
    EventSystem& events = EventSystem::Current();
    const glm::ivec2 size = Screen::Current().Size();
    events.Feed(PointerInput{PointerInput::Action::Down, {10, 10}});
    events.Feed(KeyInput{.Code = Key::Enter});
    Screen::Current().SetSize(size * 2);
    Step();
    EXPECT_TRUE(events.WasPointerPressedThisFrame());
    EXPECT_TRUE(events.WasKeyPressedThisFrame(Key::Enter));
    // The key is released and the pointer stays down. Neither is a new press, so both polls must
    // be false after this frame.
    events.Feed(KeyInput{.Code = Key::Enter, .IsDown = false});
    Screen::Current().SetSize(size);
    Step();
    EXPECT_FALSE(events.WasPointerPressedThisFrame());
    EXPECT_FALSE(events.WasKeyPressedThisFrame(Key::Enter));
}

TEST_F(EventSystemTest, ADragOfTheListEndsThePressOfItsRow) {
    const auto list = Show("{ScrollRect: {}, children: [{name: Content, rect: {top: 0, h: 3000}, HitArea: {}}]}");
    const auto row = list->Child(0)->AddComponent<Listener>();
    // Nine units stay within what counts as a tap. Forty start the list's drag, which ends the
    // row's press at once, without a click and before the pointer is released.
    DragBy(CenterOf(list), {0, 9});
    Release();
    DragBy(CenterOf(list), {0, 40});
    EXPECT_THAT(row->Heard, ElementsAre("down", "up", "click", "down", "up"));
    Release();
    // The release after the drag adds nothing to the five entries.
    EXPECT_EQ(row->Heard.size(), 5u);
}

TEST_F(EventSystemTest, APressElsewhereDeselectsUnlessItKeepsTheSelection) {
    const auto page = Show(R"(
row: 0
children: [{name: Menu}, {name: Key, HitArea: {}, Button: {}, KeepSelection: {}}, {name: Page, HitArea: {}}]
)");
    const auto menu = page->Child(0)->AddComponent<Listener>();
    // Menu has no hit area, so it is selected from code.
    EventSystem::Current().SetSelected(menu);
    // The key is a button and would take the selection, but KeepSelection leaves it with the menu.
    Tap(page->Child(1));
    EXPECT_TRUE(menu->Heard.empty());
    Tap(page->Child(2));
    EXPECT_THAT(menu->Heard, ElementsAre("deselect for Page"));
}

TEST_F(EventSystemTest, HandlersMayThrowAndDestroyTheirObject) {
    const auto button = Show("{HitArea: {}, Button: {}}")->GetComponent<Button>();
    const auto second = button->AddComponent<Listener>();
    ConsoleCapture console;
    // The exception is logged as one error, and the other component on the same object still hears
    // its click.
    button->OnClick.Add([] { throw InvalidOperationError("broken"); });
    Tap(button);
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_EQ(second->Heard.back(), "click");

    button->OnClick.Clear();
    // The button destroys itself inside its own click. Handles to it must turn empty, the
    // selection must be dropped, and nothing may be logged.
    button->OnClick.Add([button] { button->DestroyObjectNow(); });
    Tap(button);
    EXPECT_FALSE(button);
    EXPECT_FALSE(EventSystem::Current().Selected());
    EXPECT_TRUE(console.TakeErrors().empty());
}

TEST_F(EventSystemTest, BackIsATapAndPollsLastOneFrame) {
    int taps = 0;
    EventSystem& events = EventSystem::Current();
    events.BackTapped.Add([&taps] { ++taps; });
    PressKey(Key::Back);
    // Held for 0.6 seconds before its release, Back is no longer a tap, and the repeat does not
    // count as one either.
    Feed(KeyInput{.Code = Key::Back});
    Advance(0.6);
    Feed(KeyInput{.Code = Key::Back, .IsRepeat = true});
    Feed(KeyInput{.Code = Key::Back, .IsDown = false});
    EXPECT_EQ(taps, 1);
    // A press released by the next frame is a tap, however long the frame between the two took.
    Feed(KeyInput{.Code = Key::Back});
    // Only the clock moves, with no frame in between, so the 0.8 seconds do not count as holding
    // the key.
    TestClock.Advance(TimeSpan::FromSeconds(0.8));
    Feed(KeyInput{.Code = Key::Back, .IsDown = false});
    EXPECT_EQ(taps, 2);

    // The key waits in the queue and is taken together with the press that follows, so both polls
    // hold in the same frame.
    events.Feed(KeyInput{.Code = Key::Enter});
    Press({1, 1});
    EXPECT_TRUE(events.WasKeyPressedThisFrame(Key::Enter) && events.WasPointerPressedThisFrame());
    Step();
    EXPECT_FALSE(events.WasKeyPressedThisFrame(Key::Enter) || events.WasPointerPressedThisFrame());
    // Being held lasts beyond the frame of the press, unlike the polls above.
    EXPECT_TRUE(events.IsPointerHeld());
}

}  // namespace
}  // namespace Velkor
