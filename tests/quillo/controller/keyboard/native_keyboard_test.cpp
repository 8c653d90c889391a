/*
 * Drives the in-game keyboard with key presses, typed text and taps on a form of two inputs, and
 * reads back the text, caret, focus and scroll. Typed text passes through the two functions given
 * to Init, which drop symbols and spaces and turn letters to capitals, so what is expected differs
 * from what is typed. Open leaves the first input focused, and the tests start from there.
 */
#include <set>

#include "base/strings.h"
#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/text/text_label.h"
#include "platform/desktop/simulated_phone.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

class NativeKeyboardTest : public InputFixture {
protected:
    /// Two inputs that take no spaces, of which the first has the focus.
    void Open(Action<> submit = nullptr) {
        const auto form = Show(R"(
            name: Form
            children:
              - {name: First, use: templates/keyboard/input, rect: {size: [400, 80], y: 300}}
              - {name: Second, use: templates/keyboard/input, rect: {size: [400, 80], y: 100}})");
        const auto inputs = form->GetComponentsInChildren<NativeKeyboardInputController>();
        First = inputs[0];
        Second = inputs[1];
        Keyboard = Instantiate<NativeKeyboardController>("templates/keyboard/native_keyboard", form);
        Keyboard->Init(
            inputs,
            [](const auto&, const std::string& text) { return Strings::Replace(WithoutSymbols(text), " ", ""); },
            [](const std::string& text) { return Strings::ToUpper(text); }, std::move(submit), false, /*fieldGap=*/100);
        Keyboard->OpenKeyboard();
        First->Focus(true);
        Step();
    }

    void Type(const std::string& text) { Feed(TextInput{text}); }
    // Zero while the text stands at its start, and negative once it has moved left.
    static float ScrollOf(const AnyObject& input) { return input->GetTransform()->OffsetMin().x; }

    // Declared before the phone, which is built from its path, since members are initialised in
    // order.
    TemporaryFolder Data;
    const Ref<Platform::SimulatedPhone> Phone = New<Platform::SimulatedPhone>(Data.Path());
    Handle<NativeKeyboardController> Keyboard;
    NativeKeyboardController::Input First;
    NativeKeyboardController::Input Second;
};

TEST_F(NativeKeyboardTest, ValidationKeepsTheCaretAndReportsOnce) {
    Open();
    Type("ßж");
    PressKey(Key::Left);
    std::vector<std::string> reported;
    First->OnInputValueChanged.Add([&](std::string text) { reported.push_back(std::move(text)); });
    // The caret stands between the two letters. Of what is typed only "a" and "e" survive, so the
    // text becomes "ßAEЖ" with the caret after its third letter, and listeners hear of the
    // finished text once, not of each step.
    Type("a e\u0301\u200D😀𝐀");
    EXPECT_EQ(reported, std::vector<std::string>{"ßAEЖ"});
    EXPECT_EQ(First->CaretPosition(), 3);
}

TEST_F(NativeKeyboardTest, ReturnMovesOnAndSubmitsOnceFromTheLastInput) {
    int submitted = 0;
    // Closing the keyboard from inside the submit callback must not lead to a second submit.
    Open([&] {
        ++submitted;
        Keyboard->CloseKeyboard();
    });
    PressKey(Key::Enter);
    EXPECT_TRUE(Second->HasFocus() && !First->HasFocus());
    // Tab and Up only move the focus, and together they have to leave it on the last input, where
    // the next Enter submits.
    PressKey(Key::Tab);
    PressKey(Key::Up);
    EXPECT_EQ(submitted, 0);
    PressKey(Key::Enter);
    EXPECT_EQ(submitted, 1);
}

TEST_F(NativeKeyboardTest, ThePointerFocusesThenPlacesTheCaretThenSelectsAll) {
    Open();
    Type("word");
    Tap(Second);
    // The input is 400 wide, so 195 left of its centre is 5 inside its left edge, before the first
    // letter.
    const Vector2 start = ScreenBounds(First).Center() - Vector2(195, 0);
    const auto tapStart = [&] {
        Press(start);
        Release();
    };
    // The first tap only brings the focus back, and the caret stays at the end. After a pause the
    // second places it at the start, and the third, following at once, selects everything, so the
    // next letter replaces the whole word.
    tapStart();
    EXPECT_EQ(First->CaretPosition(), 4);
    Advance(1);
    tapStart();
    EXPECT_EQ(First->CaretPosition(), 0);
    tapStart();
    EXPECT_TRUE(Strings::Contains(First->GetComponent<TextLabel>()->Text(), "<mark=#3E70F180>"));
    Type("x");
    EXPECT_EQ(First->Value(), "X");
}

TEST_F(NativeKeyboardTest, ALongTextScrollsToKeepTheCaretInSight) {
    Open();
    Type("short");
    EXPECT_EQ(ScrollOf(First), 0);
    Type("andthenmuchlonger");
    const float caretX = First->FindChild("Cursor")->GetTransform()->AnchoredPosition().x;
    // The caret's place in the text plus the scroll is where it is seen: a caret at 420 would need
    // a scroll of about -120.
    EXPECT_NEAR(ScrollOf(First) + caretX, 300, 5);
    PressKey(Key::Home);
    EXPECT_NEAR(ScrollOf(First), 0, 5);
}

TEST_F(NativeKeyboardTest, TheCaretBlinksWithoutTheWholeScreenBeingPaintedAgain) {
    Open();
    Type("word");
    // Once the keyboard has come in.
    Renderer& renderer = Renderer::Current();
    // Whole repaints during the entrance are let by before the count is read, so any later
    // increase would come from the blinking.
    for (int frame = 0; frame < 30; ++frame, Step()) renderer.BuildFrame();
    const std::uint64_t paintedWhole = renderer.FramesPaintedWhole();
    const Handle<Image> caret = First->FindChild("Cursor")->GetComponent<Image>();
    std::set<bool> shown;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        renderer.BuildFrame();
        shown.insert(caret->Alpha() > 0);
    }
    EXPECT_EQ(shown.size(), 2u) << "The caret blinks.";
    EXPECT_EQ(renderer.FramesPaintedWhole(), paintedWhole);
}

TEST_F(NativeKeyboardTest, OpeningFromItsOwnReportIsNotReportedAgain) {
    Open();
    // The opening begun by Open runs out before the listener is added, so its reports are not
    // counted.
    Advance(0.5);
    int reports = 0;
    Keyboard->OnKeyboardOpenStateChanged.Add([&](bool open, float percent) {
        EXPECT_TRUE(open && percent > 0.1f);
        ++reports;
        // Opening again from inside the report must not raise another one, which would call this
        // listener again.
        Keyboard->OpenKeyboard();
    });
    Keyboard->OpenKeyboard();
    Advance(0.5);
    EXPECT_EQ(reports, 1);
}

// A screen that takes the focus from its input while a tutorial explains something keeps the keyboard open.
TEST_F(NativeKeyboardTest, AnInputWithoutTheFocusTakesNoTypingUntilItHasItAgain) {
    int submitted = 0;
    Open([&] { ++submitted; });
    Type("kept");
    First->Focus(false);
    Type("lost");
    PressKey(Key::Enter);
    PressKey(Key::Tab);
    EXPECT_EQ(First->Value(), "KEPT");
    EXPECT_FALSE(First->HasFocus() || Second->HasFocus());
    EXPECT_EQ(submitted, 0);
    // Typing goes on from the kept text and caret, so "s" lands at the end and the caret moves
    // from 4 to 5.
    First->Focus(true);
    Type("s");
    EXPECT_EQ(First->Value(), "KEPTS");
    EXPECT_EQ(First->CaretPosition(), 5);
}

TEST_F(NativeKeyboardTest, AStoppedKeyboardTakesNothing) {
    Open();
    Type("kept");
    Keyboard->DudaKeyboard();
    Keyboard->CloseKeyboard();
    // Once stopped, the keyboard cannot be brought back by opening it: neither the tap nor the
    // typing may change the text or the focus.
    Keyboard->OpenKeyboard();
    Tap(Second);
    Type("more");
    EXPECT_EQ(First->Value(), "KEPT");
    EXPECT_TRUE(First->HasFocus() && !Second->HasFocus());
    EXPECT_FALSE(EventSystem::Current().KeyboardFocus());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
