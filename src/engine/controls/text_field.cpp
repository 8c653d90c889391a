/*
 * Connects a TextEditor to keys, pointer, clipboard and input method, and draws it with a label, a
 * caret and a highlight. Keys and typed text change the editor, and ReportChanges then compares it
 * with a copy taken before, redraws and raises at most one event. Text being composed stays in
 * Composition_ and is only drawn, until OnText delivers the result. The event system holds the
 * focus, and focus and selection bring each other along unless KeepsFocus is set.
 */
#include "engine/controls/text_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/time.h"
#include "engine/text/text_label.h"
#include "engine/window/window.h"

namespace Velkor {

FIELD_TABLE(TextField, (Selectable), (Label_, Optional), (Placeholder_, Optional), CharacterLimit, RefusedCharacters,
            KeepsFocus, SelectionColor_);

namespace {

constexpr float BlinkSeconds = 0.5f;
constexpr float DoubleClickSeconds = 0.4f;
/// In canvas units.
constexpr float CaretWidth = 3;
/// As a multiple of the font size.
constexpr float CaretHeight = 1.2f;

}  // namespace

void TextField::SetText(const std::string& text) {
    // Ends the round when a listener sets the text that is already there.
    if (text == Text()) return;
    SetTextWithoutNotify(text);
    OnValueChanged.Invoke(text);
}

void TextField::SetTextWithoutNotify(const std::string& text) {
    Editor_.SetText(text);
    Redraw();
}

bool TextField::IsFocused() const {
    return EventSystem::Current().KeyboardFocus() == this;
}

void TextField::SetFocus(bool focused) {
    // The first test also ends a circle: SetFocus selects the field, and OnSelect asks for the
    // focus again. An inactive field cannot gain the focus but can still give it up, as OnDisable
    // needs.
    if (focused == IsFocused() || (focused && !IsActiveInHierarchy())) return;
    EventSystem::Current().SetKeyboardFocus(focused ? this : nullptr);
    if (focused && !KeepsFocus) Select();
    Redraw();
}

void TextField::SetSelection(int anchor, int caret) {
    Editor_.Select(anchor, caret);
    Redraw();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    SetFocus(true);
    const int position = PositionAt(event);
    // Both ends go to the press; OnDrag then moves the caret alone and leaves the anchor here.
    SetSelection(position, position);
}

void TextField::OnPointerClick(const PointerEvent&) {
    // Every click stores its time, so a third quick click counts as a second one too. The initial
    // -1 keeps a click at time 0 from being taken for a double click.
    const bool isSecond = Time::Now() - std::exchange(LastClickTime_, Time::Now()) < DoubleClickSeconds;
    if (isSecond && IsFocused()) SetSelection(0, Editor_.Length());
}

void TextField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) SetSelection(Editor_.Anchor(), PositionAt(event));
}

void TextField::OnSelect(const PointerEvent& event) {
    Selectable::OnSelect(event);
    SetFocus(true);
    OnSelected.Invoke(Text());
}

void TextField::OnDeselect(const PointerEvent& event) {
    Selectable::OnDeselect(event);
    if (!KeepsFocus) SetFocus(false);
}

bool TextField::OnKey(const KeyInput& key) {
    // The input method has the keys while it composes.
    if (!Composition_.empty()) return true;
    if (key.Code == Key::Enter || key.Code == Key::Back) {
        // A held Enter submits once, and does so before the focus is given up.
        if (key.Code == Key::Enter && !key.IsRepeat) OnSubmit.Invoke(Text());
        if (!KeepsFocus) SetFocus(false);
        return !KeepsFocus;
    }
    // Copies the text, caret and anchor together, since an edit may change any of them.
    const TextEditor before = Editor_;
    if (!Edit(key)) return false;
    ReportChanges(before);
    return true;
}

bool TextField::Edit(const KeyInput& key) {
    using enum TextEditor::Stride;
    const TextEditor::Stride stride = key.Control ? Word : Character;
    switch (key.Code) {
        case Key::Backspace:
        case Key::Delete:
            Editor_.Erase(key.Code == Key::Backspace ? -1 : 1, stride);
            return true;
        case Key::Left:
        case Key::Right:
            Editor_.Move(key.Code == Key::Left ? -1 : 1, stride, key.Shift);
            return true;
        case Key::Home:
        case Key::End:
            Editor_.Move(key.Code == Key::Home ? -1 : 1, Line, key.Shift);
            return true;
        case Key::SelectAll:
            Editor_.Select(0, Editor_.Length());
            return true;
        case Key::Copy:
        case Key::Cut:
            // Without a selection the clipboard keeps what it has, and the insertion below changes
            // nothing.
            if (Editor_.HasSelection()) Clipboard::SetText(Editor_.SelectedText());
            if (key.Code == Key::Cut) Editor_.Insert("");
            return true;
        case Key::Paste:
            InsertOffered(Clipboard::Text());
            return true;
        default:
            return false;
    }
}

void TextField::OnText(const std::string& text) {
    const TextEditor before = Editor_;
    // Left in place, the composition would be drawn beside the final text, and OnKey would go on
    // swallowing keys.
    Composition_.clear();
    InsertOffered(text);
    ReportChanges(before);
}

void TextField::InsertOffered(std::string_view text) {
    std::u32string offered = Strings::ToUtf32(text);
    const std::u32string refused = Strings::ToUtf32(RefusedCharacters);
    std::erase_if(offered, [&refused](char32_t character) { return refused.find(character) != refused.npos; });
    // When everything offered was refused, the selection must survive; Insert would erase it.
    if (offered.empty() && !text.empty()) return;
    Editor_.Insert(Strings::ToUtf8(offered), CharacterLimit);
}

void TextField::OnComposition(const std::string& text) {
    Composition_ = text;
    Redraw();
}

void TextField::ReportChanges(const TextEditor& before) {
    // Drawn before the events, because a listener may set the text again and that drawing must be
    // the last.
    Redraw();
    // Typing a letter moves the caret too, but raises only OnValueChanged.
    if (Text() != before.Text()) {
        OnValueChanged.Invoke(Text());
    } else if (Editor_.Caret() != before.Caret() || Editor_.Anchor() != before.Anchor()) {
        OnCaretMoved.Invoke();
    }
}

void TextField::OnFocusLost() {
    Composition_.clear();
    // Clears the selection only while it is still this field's, so one that has moved to another
    // object is left alone.
    if (EventSystem::Current().Selected() == GetObject()) EventSystem::Current().SetSelected(nullptr);
    Redraw();
    OnEndEdit.Invoke(Text());
}

void TextField::OnCreate() {
    // Without a label no marks are made. Caret_ then stays empty, and Redraw and OnLateUpdate take
    // that as the sign to draw no text or caret.
    if (!Label_) return;
    Label_->SetWordWrapping(false);
    Highlight_ = MarkNamed("Highlight", SelectionColor_);
    Highlight_->SetAsFirstSibling();
    Caret_ = MarkNamed("Caret", Label_->GetColor());
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Redraw();
}

void TextField::OnDisable() {
    SetFocus(false);
    Selectable::OnDisable();
}

void TextField::OnRectResized() {
    Redraw();
}

void TextField::OnLateUpdate() {
    if (!Caret_) return;
    // Lit for the first half of each second since the last redraw: 0.3 seconds after it the caret
    // shows, at 0.7 it does not. Redraw restarts the count, so the caret is visible right after an
    // edit.
    const bool lit = std::fmod(Time::Now() - BlinkStart_, 2 * BlinkSeconds) < BlinkSeconds;
    Caret_->SetEnabled(lit && IsFocused() && !Editor_.HasSelection());
}

int TextField::PositionAt(const PointerEvent& event) const {
    if (!Label_) return Editor_.Length();
    const float x = event.LocalPoint(Label_).x;
    // Passes each character whose middle lies left of the pointer. For one that spans 0 to 10, x =
    // 4 puts the caret before it and x = 6 after it.
    int position = 0;
    while (position < Editor_.Length() && x > (EdgeOf(position) + EdgeOf(position + 1)) / 2) ++position;
    return position;
}

float TextField::EdgeOf(int position) const {
    const std::vector<TextCharacter>& characters = Label_->Characters();
    if (characters.empty()) return Label_->GetTransform()->LocalRect().X;
    // There is one more edge than there are characters: the last position takes the right side of
    // the last character.
    return position < Lists::Count(characters) ? characters[position].BottomLeft.x : characters.back().TopRight.x;
}

Handle<Image> TextField::MarkNamed(const std::string& name, Color color) {
    // A clone of a live field has its marks already.
    Handle<GameObject> object = Label_->Parent()->FindChild(name);
    if (!object) object = GameObject::Create(name, Label_->Parent());
    const Handle<Image> mark = object->GetOrAddComponent<Image>();
    mark->RaycastTarget = false;
    mark->SetColor(color);
    mark->SetEnabled(false);
    return mark;
}

// The marks are siblings of the label, so the label's position is added to the area. They do not
// follow when the label shifts, and have to be placed again.
void TextField::PlaceMark(Image& mark, const Rect& area) const {
    const RectTransform& label = *Label_->GetTransform();
    mark.GetTransform()->SetSize(area.Size());
    mark.GetTransform()->SetLocalPosition(label.LocalPosition() + Vector3(area.Center(), 0));
}

void TextField::Redraw() {
    if (Placeholder_) Placeholder_->SetActive(Editor_.Length() == 0 && Composition_.empty());
    if (!Caret_) return;

    // The composition goes into a copy, so Text() and the events do not contain it.
    TextEditor shown = Editor_;
    if (!Composition_.empty()) shown.Insert(Composition_);
    // Must precede the measuring below, since EdgeOf reads the characters that the label has laid
    // out.
    Label_->SetPlainText(shown.Text());
    const bool focused = IsFocused();
    const float caretX = EdgeOf(shown.Caret());
    // Shifts the label before the marks are placed from its position. Without the focus the field
    // shows the start of its text.
    KeepInView(focused ? caretX : EdgeOf(0), EdgeOf(shown.Length()));

    const float height = Label_->FontSize() * CaretHeight;
    const float bottom = Label_->GetTransform()->LocalRect().Center().y - height / 2;
    PlaceMark(*Caret_, {caretX, bottom, CaretWidth, height});
    BlinkStart_ = Time::Now();

    // What is being composed is highlighted as a selection is.
    const float left = EdgeOf(Editor_.SelectionStart());
    const float right = EdgeOf(shown.SelectionEnd());
    Highlight_->SetEnabled(focused && right > left);
    PlaceMark(*Highlight_, {left, bottom, right - left, height});
    if (focused) SetTextInputArea(ScreenBounds(this));
}

void TextField::KeepInView(float caretX, float endX) {
    RectTransform& label = *Label_->GetTransform();
    const Rect box = label.LocalRect();
    const float right = box.XMax() - CaretWidth;
    // A shift of 0 is the resting place, and a negative one moves the text left. This step closes
    // a gap at the right after text was erased: with the right edge at 200, the text's end at 220
    // and a shift of -50, it gives -20.
    float shift = std::max(label.AnchoredPosition().x, right - endX);
    // Moves just far enough to show the caret: with edges at 0 and 200, a caret at 250 turns a
    // shift of 0 into -50, and a caret at 10 turns -50 into -10.
    shift = std::max(std::min(shift, right - caretX), box.X - caretX);
    // Never above 0, so short text stays at the left edge.
    label.SetAnchoredX(std::min(shift, 0.f));
}

}  // namespace Velkor
