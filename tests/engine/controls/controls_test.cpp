/*
 * Drives buttons, toggles, sliders and text fields with simulated pointer, key and text input, and
 * compares what their events report with an expected sequence. Objects are described in short
 * markup and put on the stage by the input fixture. The listeners append to one list or string per
 * test, so the order of events is checked along with their content. Several tests also change a
 * control from code, to show where that differs from user input.
 */
#include <gmock/gmock.h>

#include "engine/controls/button.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "engine/controls/toggle.h"
#include "engine/text/text_label.h"
#include "engine/window/window.h"
#include "support/engine/input_fixture.h"

namespace Velkor {
namespace {

using testing::ElementsAre;

// Records state changes in place of showing them, as the override does not call the base class.
// The first entry is the state that the button takes when it is added.
class WatchedButton : public Button {
public:
    std::vector<SelectionState> States;

protected:
    void DoStateTransition(SelectionState state, bool) override { States.push_back(state); }
};

class ControlsTest : public InputFixture {};

TEST_F(ControlsTest, AButtonShowsEachStateAndObeysItsGroup) {
    const auto group = Show("{CanvasGroup: {}, children: [{rect: {size: 100}, HitArea: {}}]}");
    const auto button = group->Child(0)->AddComponent<WatchedButton>();
    int clicks = 0;
    button->OnClick.Add([&clicks] { ++clicks; });

    // Moving over the button highlights it, and the tap presses and then selects it. Once the
    // group refuses interaction, the second tap adds neither a state nor a click.
    MoveTo(CenterOf(button));
    Tap(button);
    group->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(button);

    using enum SelectionState;
    EXPECT_THAT(button->States, ElementsAre(Normal, Highlighted, Pressed, Selected, Disabled));
    EXPECT_EQ(clicks, 1);
}

// A group that goes while its object stays no longer holds the controls under it, whichever way it goes.
TEST_F(ControlsTest, AButtonComesBackWhenItsGroupGoes) {
    const std::vector<std::pair<const char*, std::function<void(CanvasGroup&)>>> ways{
        {"disabled", [](CanvasGroup& group) { group.SetEnabled(false); }},
        {"removed now", [](CanvasGroup& group) { group.RemoveNow(); }},
        {"removed", [](CanvasGroup& group) { group.Remove(); }},
    };
    for (const auto& [name, take] : ways) {
        SCOPED_TRACE(name);
        // The group refuses interaction before the button is added, so the first recorded state is
        // Disabled and the later Normal can only come from losing the group.
        const auto holder = Show("{CanvasGroup: {Interactable: false}, children: [{rect: {size: 100}, HitArea: {}}]}");
        const auto button = holder->Child(0)->AddComponent<WatchedButton>();
        take(*holder->GetComponent<CanvasGroup>());
        // One frame passes before the check, so the change may come at once or with the frame.
        Step();

        using enum SelectionState;
        EXPECT_THAT(button->States, ElementsAre(Disabled, Normal));
        EXPECT_TRUE(button->IsInteractable());
    }
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnUnlessItIsDisabled) {
    const auto group = Show(R"(
name: Tabs
ToggleGroup: {}
row: 0
children:
  - {HitArea: {}, Toggle: {Group: "@Tabs", IsOn: true}}
  - {HitArea: {}, Toggle: {Group: "@Tabs"}}
)")
                           ->GetComponent<ToggleGroup>();
    const auto toggles = group->GetComponentsInChildren<Toggle>();
    std::string heard;
    toggles[0]->OnValueChanged.Add([&heard](bool on) { heard += on ? "A" : "a"; });
    toggles[1]->OnValueChanged.Add([&heard](bool on) { heard += on ? "B" : "b"; });

    // The first tap turns A off before B reports on, giving "aB". The second cannot turn off the
    // only toggle that is on, yet B reports on once more.
    Tap(toggles[1]);
    Tap(toggles[1]);
    EXPECT_EQ(heard, "aBB");

    // Without the group's rule A goes on while B stays on. Turning all off still works on a
    // disabled group and adds "ab".
    group->SetEnabled(false);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn());
    group->SetAllTogglesOff();
    EXPECT_EQ(heard, "aBBAab");
}

TEST_F(ControlsTest, ASliderFollowsThePointerFromWhereItWasGripped) {
    const auto slider = Show(R"(
rect: {size: [400, 50]}
HitArea: {}
Slider: {}
children: [{name: FillRect}, {name: HandleRect, rect: {w: 80}, HitArea: {}}]
)")
                            ->GetComponent<Slider>();
    Tap(slider);
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3f);

    // The grip is 30 units right of the centre but inside the 80-unit handle, and that offset must
    // not count: 0.5 + 100 / 400 is 0.75, a fill of 300. Jumping to the pointer would give 0.825.
    // The vertical 300 has no effect.
    DragBy(CenterOf(slider) + Vector2(30, 0), {100, 300});
    EXPECT_NEAR(slider->FindChild("FillRect")->GetTransform()->Width(), 300, 0.1f);
    // The pointer is still down here, so the move that follows would drag the handle if disabling
    // the slider did not end the grip.
    slider->SetInteractable(false);
    MoveTo({700, 0});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
}

constexpr const char* Field = R"(
rect: {size: [200, 80]}
HitArea: {}
TextField: {}
children: [{RectMask: {}, children: [{name: Label, TextLabel: {Alignment: Left}}]}]
)";

TEST_F(ControlsTest, ComposedTextIsShownButOnlyCountsOnceItIsFinished) {
    const auto field = Show(Field)->GetComponent<TextField>();
    std::vector<std::string> heard;
    field->OnSelected.Add([&heard] { heard.push_back("selected"); });
    field->OnValueChanged.Add([&heard](std::string text) { heard.push_back(text); });
    field->OnEndEdit.Add([&heard] { heard.push_back("end"); });

    Tap(field);
    Feed(TextInput{"caf"});
    // The accent is shown after "caf" but reported to no listener. Enter then belongs to the
    // composition and must not end the edit.
    Feed(CompositionInput{"´"});
    PressKey(Key::Enter);
    EXPECT_EQ(field->GetComponentInChildren<TextLabel>()->DisplayedText(), "caf´");
    Feed(TextInput{"é"});
    // Pressing outside the field ends the edit, so the text fed next reaches nobody.
    Press({1, 1});
    Feed(TextInput{"lost"});
    EXPECT_THAT(heard, ElementsAre("selected", "caf", "café", "end"));
}

TEST_F(ControlsTest, AFieldLeavesOutWhatItRefusesFromTypingAndPastingButNotFromCode) {
    const auto field = Show(Field)->GetComponent<TextField>();
    field->RefusedCharacters = "<>";
    field->CharacterLimit = 6;
    std::vector<std::string> heard;
    field->OnValueChanged.Add([&heard](std::string text) { heard.push_back(text); });

    Tap(field);
    Feed(TextInput{"<3 Ana>"});
    PressKey(Key::SelectAll);
    // With everything selected, a wholly refused character must not replace the selection: the
    // text stays and no change is reported.
    Feed(TextInput{">"});
    Clipboard::SetText("<b>x");
    PressKey(Key::End);
    // The paste is filtered to "bx" first. Five of the six characters are taken, so only "b" still
    // fits.
    PressKey(Key::Paste);
    EXPECT_THAT(heard, ElementsAre("3 Ana", "3 Anab"));
    // Text set from code keeps the characters that typing would lose.
    field->SetText("<Ana>");
    EXPECT_EQ(field->Text(), "<Ana>");
}

TEST_F(ControlsTest, TheCaretStaysInViewAndThePointerSelects) {
    const auto field = Show(Field)->GetComponent<TextField>();
    const Rect box = ScreenBounds(field);
    Tap(field);
    Feed(TextInput{"a line much longer than its field"});
    // The text is wider than the field, so it scrolls until the caret stands at the right edge.
    // Home must scroll it all the way back.
    EXPECT_NEAR(ScreenBounds(field->FindChild("Caret")).XMax(), box.XMax(), 0.5f);
    PressKey(Key::Home);
    EXPECT_NEAR(ScreenBounds(field->FindChild("Caret")).X, box.X, 0.5f);

    DragBy({box.X + 1, box.Center().y}, {85, 0});
    Release();
    EXPECT_EQ(field->SelectionAnchor(), 0);
    EXPECT_EQ(field->CaretPosition(), 6);
}

TEST_F(ControlsTest, AHiddenFieldKeepsTheFocusAndLetsListenersCorrectIt) {
    const auto field = Show("{TextField: {KeepsFocus: true}}")->GetComponent<TextField>();
    std::vector<std::string> heard;
    // Setting the text from inside its own event reports again, nested: "a#" becomes "a", which is
    // heard too. The second correction changes nothing and reports nothing, which ends the
    // recursion.
    field->OnValueChanged.Add([&heard, field](std::string text) {
        heard.push_back(text);
        std::erase(text, '#');
        field->SetText(text);
    });
    field->OnSubmit.Add([&heard] { heard.push_back("submit"); });
    EventSystem::Current().BackTapped.Add([&heard] { heard.push_back("back"); });

    field->SetFocus(true);
    // Tapping a button would normally move the selection away. The field has to keep its focus
    // through this, through Enter and through Back.
    Tap(Show("{HitArea: {}, Button: {}}"));
    Feed(TextInput{"a#"});
    PressKey(Key::Enter);
    PressKey(Key::Back);
    EXPECT_THAT(heard, ElementsAre("a#", "a", "submit", "back"));
    EXPECT_TRUE(field->IsFocused());
}

}  // namespace
}  // namespace Velkor
