/*
 * Draws one input as a label with its selection mark and blinking caret, and turns touches into
 * focus, selection and scrolling. Init must run before the input can take the focus. Text typed
 * into the native field enters through OnValueChanged, while SetText also sends its text to the
 * field when the input has the focus. A caret move is first kept in PendingCaret_; OnLateUpdate
 * then places the caret and scrolls by changing the left offset of the rectangle.
 */
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/scene/time.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_label.h"
#include "engine/window/window.h"
#include "quillo/controller/keyboard/native_keyboard_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(NativeKeyboardInputController, (Component), Cursor_);

namespace {

constexpr float BlinkSeconds = 0.4f;
constexpr float DoubleClickSeconds = 0.4f;
/// Canvas units a frame, for each pixel between the press and the pointer.
constexpr float DragSpeed = 0.008f;
/// An invisible character, which gives the end of the text a position.
constexpr const char* EndMark = "<alpha=#00>0";

// Cuts first and escapes afterwards, so positions count the characters of the value and not those
// added by escaping.
std::string SafeSubstring(const std::string& text, int start, int length = INT32_MAX) {
    return RichText::Escape(Strings::Substring(text, start, length));
}

}  // namespace

void NativeKeyboardInputController::Init(const Handle<NativeKeyboardController>& controller, int fieldGap) {
    Controller_ = controller;
    FieldGap_ = fieldGap;
    Label_ = GetComponent<TextLabel>();
    Interactable = true;
    // The caret blinks by its own alpha, and is hidden by its group's while it does not blink. Leaving the screen, or
    // a group too faint to paint, would change what the screen paints, which then makes the whole screen be painted
    // again twice a second; a caret painted clear changes only its own colours.
    CursorImage_ = Cursor_->GetComponent<Graphic>();
    CursorGroup_ = Cursor_->GetObject()->GetOrAddComponent<CanvasGroup>();
    // Comes after the image and the group are fetched, as it sets the alpha of both.
    StopBlinking();
    Cursor_->SetActive(true);
    SetInitialFieldWidth();
    UpdateDisplayText();
}

void NativeKeyboardInputController::Focus(bool value) {
    if (!Controller_) throw InvalidOperationError("Run Init on a Keyboard Input before setting focus.");
    // Setting the same value again tells no one, so listeners that set the focus in turn do not go
    // round in circles.
    if (std::exchange(HasFocus_, value) == value) return;
    OnFocusChanged.Invoke(value);
    // A listener may have closed the keyboard, or passed the focus on.
    if (HasFocus_ != value) return;
    if (value) {
        OnFocus.Invoke(this);
        // The controller selects this input during OnFocus, and a listener may have taken the
        // focus away by now.
        if (HasFocus_) SetCaretPosition(Length());
        return;
    }
    StopLoops();
    StartSelectionPosition_ = EndSelectionPosition_ = -1;
    UpdateDisplayText();
    OnKillFocus.Invoke(this);
    // The text scrolls back to its start before the width is measured again.
    SetLeftOffset(0);
    SetInitialFieldWidth();
}

void NativeKeyboardInputController::SetText(std::string value) {
    Value_ = std::move(value);
    UpdateDisplayText();
    if (HasFocus_) Controller_->UpdateText();
}

void NativeKeyboardInputController::SetSelection(int start, int end) {
    SetTextSelection(start, end);
    Controller_->SetFieldSelection(start, end);
}

void NativeKeyboardInputController::SetInitialFieldWidth() {
    // Scrolling moves only the left edge, so the offset is added back: a rectangle 330 wide at
    // offset -30 stands for a field of 300.
    FieldWidth_ = GetTransform()->Width() + LeftOffset();
}

void NativeKeyboardInputController::OnRectResized() {
    // A field may narrow while it has the focus, which its gap already allows for.
    if (!HasFocus_ || GetTransform()->Width() + LeftOffset() > FieldWidth_) SetInitialFieldWidth();
}

// Does not call UpdateText, as the text has just come from the native field.
void NativeKeyboardInputController::OnValueChanged(std::string text) {
    Value_ = text;
    UpdateDisplayText();
    OnInputValueChanged.Invoke(std::move(text));
}

void NativeKeyboardInputController::SetTextSelection(int start, int end) {
    StartSelectionPosition_ = std::max(0, start);
    EndSelectionPosition_ = std::min(end, Length());
    UpdateDisplayText();
    // Passes the end as given; OnLateUpdate limits it. For five characters, an end of 9 marks up
    // to 5 and puts the caret at 5.
    SetCursorPosition(end);
}

void NativeKeyboardInputController::StopLoops() {
    StopBlinking();
    // A caret left pending would be placed in the next late update and could scroll the text again
    // after the focus is lost.
    PendingCaret_.reset();
    Dragging_ = false;
}

void NativeKeyboardInputController::OnLateUpdate() {
    if (Dragging_) ScrollByDrag();
    if (!PendingCaret_) return;
    // Several moves within a frame come down to the last, limited to the text's length at this
    // point.
    CaretPosition_ = std::clamp(*std::exchange(PendingCaret_, std::nullopt), 0, Length());
    UpdateCursorPosition();
}

int NativeKeyboardInputController::Length() const {
    return Strings::Length(Value_);
}

void NativeKeyboardInputController::UpdateDisplayText() {
    // There is no label before Init, which draws whatever text has been set by then.
    if (!Label_) return;
    // The ends may be in either order: 4 and 1 in "carta" mark "art". A negative low means no
    // selection and equal ends a bare caret, so neither gets a mark. Both are limited to the
    // length because the value may have shrunk since.
    const int low = std::min({StartSelectionPosition_, EndSelectionPosition_, Length()});
    const int high = std::min(std::max(StartSelectionPosition_, EndSelectionPosition_), Length());
    if (low < 0 || low == high) return Label_->SetText(RichText::Escape(Value_) + EndMark);
    Label_->SetText(SafeSubstring(Value_, 0, low) + "<mark=#3E70F180>" + SafeSubstring(Value_, low, high - low) +
                    "</mark>" + SafeSubstring(Value_, high) + EndMark);
}

// Stopping the blink keeps the caret hidden until UpdateCursorPosition has moved it and starts the
// blink again.
void NativeKeyboardInputController::SetCursorPosition(int value) {
    StopBlinking();
    PendingCaret_ = value;
}

void NativeKeyboardInputController::UpdateCursorPosition() {
    const std::vector<TextCharacter>& characters = Label_->Characters();
    const float textStart = GetTransform()->LocalRect().X;
    // The end mark supplies a character at index Length(), so a caret behind the last letter has a
    // position too.
    const float caretX =
        CaretPosition_ < Lists::Count(characters) ? Lists::At(characters, CaretPosition_).BottomLeft.x - textStart : 0;
    const float visible = FieldWidth_ - static_cast<float>(FieldGap_);
    if (Label_->TextBounds().Size().x < visible) {
        SetLeftOffset(0);
    } else {
        // Scrolls only as far as the caret needs. With 280 visible, a caret 2 wide at 400 gives
        // -(400 - 280 + 2) = -122. If the caret then goes to 100, the offset becomes -100, which
        // puts it at the left edge.
        const float withCaretAtTheRight = -std::max(caretX - visible + Cursor_->Width(), 0.f);
        SetLeftOffset(std::max(std::min(LeftOffset(), withCaretAtTheRight), -caretX));
    }
    Cursor_->SetAnchors({0, 0.5f}, {0, 0.5f});
    Cursor_->SetAnchoredX(caretX);
    if (!HasFocus_) return;
    SetTextInputArea(ScreenBounds(this));
    StartBlinking();
}

void NativeKeyboardInputController::StartBlinking() {
    if (Blink_.IsPending()) return;
    ShowCursor(false);
    if (CursorGroup_) CursorGroup_->SetAlpha(1);
    // During a drag a tick can hide the caret but not show it.
    Blink_ = CallRepeating(BlinkSeconds, BlinkSeconds, [this] { ShowCursor(!IsCursorShown() && !Dragging_); });
}

void NativeKeyboardInputController::StopBlinking() {
    Blink_.Cancel();
    // Gives the image its own alpha back, while the group below does the hiding.
    ShowCursor(true);
    if (CursorGroup_) CursorGroup_->SetAlpha(0);
}

bool NativeKeyboardInputController::IsCursorShown() const {
    return CursorImage_ && CursorImage_->Alpha() > 0;
}

void NativeKeyboardInputController::ShowCursor(bool shown) {
    // Without the check for no change, hiding twice would store 0 as the alpha to restore.
    if (!CursorImage_ || shown == IsCursorShown()) return;
    // The skin gives the caret its colour, alpha and all.
    if (!shown) ShownAlpha_ = CursorImage_->Alpha();
    CursorImage_->SetAlpha(shown ? ShownAlpha_ : 0.f);
}

bool NativeKeyboardInputController::TakesPointer() const {
    return Interactable && Controller_ && !Controller_->KeyboardStopped();
}

void NativeKeyboardInputController::OnPointerDown(const PointerEvent& event) {
    if (!TakesPointer()) return;
    MouseDownPosition_ = event.Position;
    // The first press only takes the focus, which puts the caret at the end; a press while focused
    // puts it at the nearest character.
    if (HasFocus_) return MoveCursorToMousePosition(event.Position);
    Focus(true);
}

void NativeKeyboardInputController::OnPointerClick(const PointerEvent&) {
    if (!TakesPointer()) return;
    // Empty before the first click. Clicks at 1.0 and 1.3 seconds are 0.3 apart, under 0.4, and
    // select everything.
    const std::optional<float> previous = std::exchange(LastClickTime_, Time::Now());
    if (HasFocus_ && previous && Time::Now() - *previous < DoubleClickSeconds) SetSelection(0, Length());
}

// Only notes the pointer; the scrolling runs in OnLateUpdate, so it goes on while the pointer is
// held still.
void NativeKeyboardInputController::OnDrag(const PointerEvent& event) {
    if (!TakesPointer() || !HasFocus_) return;
    CurrentPosition_ = event.Position;
    Dragging_ = true;
}

void NativeKeyboardInputController::ScrollByDrag() {
    if (!EventSystem::Current().IsPointerHeld()) return DudaDrag();
    // With 280 visible and a text 400 wide the offset stops at -120. A text of 200 gives 80, which
    // the limit of 0 below turns into no scrolling.
    const float lowest = FieldWidth_ - static_cast<float>(FieldGap_) - Label_->TextBounds().Size().x;
    // The speed grows with the distance: 100 pixels to the right of the press moves the text 0.8
    // units to the left each frame.
    const float moved = LeftOffset() - DragSpeed * (CurrentPosition_.x - MouseDownPosition_.x);
    SetLeftOffset(std::min(std::max(moved, lowest), 0.f));
}

void NativeKeyboardInputController::DudaDrag() {
    Dragging_ = false;
    MoveCursorToMousePosition(CurrentPosition_);
}

void NativeKeyboardInputController::MoveCursorToMousePosition(Vector2 screenPoint) {
    // The end mark can be the nearest character, and its index Length() is still a valid caret
    // position.
    SetCaretPosition(std::clamp(Label_->FindNearestCharacter(screenPoint), 0, Length()));
}

float NativeKeyboardInputController::LeftOffset() const {
    return GetTransform()->OffsetMin().x;
}

void NativeKeyboardInputController::SetLeftOffset(float offset) {
    GetTransform()->SetOffsetMin({offset, GetTransform()->OffsetMin().y});
}

}  // namespace Velkor::Quillo::Controller
