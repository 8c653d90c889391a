/*
 * Carries text, caret and focus between a list of inputs and one native text field. Init comes
 * first, as it creates the field; OpenKeyboard then attaches the typing listeners and
 * CloseKeyboard detaches them. Typed text is validated and either written back to the field or
 * passed to the input at SelectedIndex_, while text set on a focused input reaches the field
 * through UpdateText. Once KeyboardStopped_ is set, typing and focus changes are ignored.
 */
#include "quillo/controller/keyboard/native_keyboard_controller.h"

#include <algorithm>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"
#include "engine/input/event_system.h"
#include "platform/platform.h"
#include "quillo/controller/keyboard/native_keyboard_input_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(NativeKeyboardController, (Component), InputType_);

Handle<NativeKeyboardController> NativeKeyboardController::Init(std::vector<Input> inputs, Validator validateFunc,
                                                                SilentValidator silentValidateFunc,
                                                                Action<> submitCallback, bool useDefaultInput,
                                                                int fieldGap) {
    ValidateFunc_ = std::move(validateFunc);
    SilentValidateFunc_ = std::move(silentValidateFunc);
    SubmitCallback_ = std::move(submitCallback);
    InputList_ = std::move(inputs);
    NativeField_ = Platform::Get<Platform::INativeKeyboard>()->CreateField(this);
    NativeField_->OnShowKeyboard.Add(Bind(this, &NativeKeyboardController::OnShowKeyboard));
    NativeField_->SetInputType(useDefaultInput ? Platform::NativeInputType::Standard : InputType_);
    for (const Input& input : InputList_) {
        input->Init(this, fieldGap);
        input->OnFocus.Add(Bind(this, &NativeKeyboardController::OnInputFocused));
    }
    SelectedIndex_ = -1;
    return this;
}

// The listeners are attached before the field gets the focus, so nothing it sends on gaining it is
// missed.
void NativeKeyboardController::OpenKeyboard() {
    if (KeyboardStopped_) return;
    AddInputListeners();
    NativeField_->SetFocus(true);
}

// Still works after DudaKeyboard: Unselect then does nothing, but the field loses its focus and
// the listeners go.
void NativeKeyboardController::CloseKeyboard() {
    Unselect();
    NativeField_->SetFocus(false);
    RemoveInputListeners();
}

void NativeKeyboardController::Unselect() {
    if (KeyboardStopped_) return;
    // The input must lose its focus before the index is reset, since CurrentInput finds it by that
    // index.
    if (const Input input = CurrentInput()) input->Focus(false);
    SelectedIndex_ = -1;
}

void NativeKeyboardController::DudaKeyboard() {
    KeyboardStopped_ = true;
    NativeField_->CancelPendingMessages();
}

// Remove is given a newly made Bind, so two Binds of the same object and method have to compare
// equal. StopLoops ends the blinking and any drag of each input.
void NativeKeyboardController::UnregisterInputListeners() {
    NativeField_->OnShowKeyboard.Remove(Bind(this, &NativeKeyboardController::OnShowKeyboard));
    for (const Input& input : InputList_) {
        input->OnFocus.Remove(Bind(this, &NativeKeyboardController::OnInputFocused));
        input->StopLoops();
    }
}

NativeKeyboardController::Input NativeKeyboardController::CurrentInput() const {
    return SelectedIndex_ < 0 ? nullptr : Lists::At(InputList_, SelectedIndex_);
}

bool NativeKeyboardController::IsTyping() const {
    return SelectedIndex_ >= 0 && !KeyboardStopped_ && CurrentInput()->HasFocus();
}

void NativeKeyboardController::AddInputListeners() {
    // Opening twice must not attach twice, or each change would be handled twice.
    if (std::exchange(ListenersAdded_, true)) return;
    NativeField_->OnReturnPressed = Bind(this, &NativeKeyboardController::SelectNext);
    NativeField_->OnValueChanged.Add(Bind(this, &NativeKeyboardController::OnValueChanged));
    NativeField_->OnEndEdit.Add(Bind(this, &NativeKeyboardController::OnEndEdit));
    NativeField_->OnSelectionChanged.Add(Bind(this, &NativeKeyboardController::OnSelectionChanged));
    NativeField_->OnFieldStep.Add(Bind(this, &NativeKeyboardController::MoveFocus));
}

void NativeKeyboardController::RemoveInputListeners() {
    if (!std::exchange(ListenersAdded_, false)) return;
    NativeField_->OnReturnPressed = nullptr;
    NativeField_->OnValueChanged.Remove(Bind(this, &NativeKeyboardController::OnValueChanged));
    NativeField_->OnEndEdit.Remove(Bind(this, &NativeKeyboardController::OnEndEdit));
    NativeField_->OnSelectionChanged.Remove(Bind(this, &NativeKeyboardController::OnSelectionChanged));
    NativeField_->OnFieldStep.Remove(Bind(this, &NativeKeyboardController::MoveFocus));
}

void NativeKeyboardController::UpdateText() {
    if (IsTyping()) NativeField_->SetText(std::string(CurrentInput()->Value()));
}

void NativeKeyboardController::SetFieldSelection(int start, int end) {
    if (KeyboardStopped_) return;
    // A double click in an input whose field has lost its focus comes through here and so opens
    // the keyboard again.
    if (!NativeField_->IsFocused()) OpenKeyboard();
    NativeField_->SetSelection(start, end);
}

void NativeKeyboardController::SelectNext() {
    if (!IsTyping()) return;
    if (SubmitCallback_ && SelectedIndex_ == Lists::Count(InputList_) - 1) return SubmitCallback_();
    MoveFocus(1);
}

void NativeKeyboardController::MoveFocus(int step) {
    const int count = Lists::Count(InputList_);
    if (!IsTyping() || count <= 1) return;
    // Adding the count keeps the remainder from going negative: with three inputs, a step of -1
    // from index 0 gives (0 - 1 + 3) % 3 = 2.
    const Input next = Lists::At(InputList_, (SelectedIndex_ + step + count) % count);
    CurrentInput()->Focus(false);
    // SelectedIndex_ is not changed here; the new input's OnFocus brings OnInputFocused, which
    // does that.
    next->Focus(true);
}

void NativeKeyboardController::OnInputFocused(const Input& input) {
    if (KeyboardStopped_) return;
    // A tap can focus an input directly, without MoveFocus, so the previous one may still have the
    // focus.
    if (const Input previous = CurrentInput(); previous && previous != input) previous->Focus(false);
    SelectedIndex_ = Lists::IndexOf(InputList_, input);
    // Needs the new index: it loads this input's text into the field that all inputs share.
    UpdateText();
}

void NativeKeyboardController::OnValueChanged(const std::string& text) {
    if (!IsTyping()) return;
    const Input input = CurrentInput();
    const int caret = NativeField_->CaretPosition();
    const std::string validated = ValidateFunc_(input, text);
    if (validated != text) {
        // If "ab1" is typed with the caret at 3 and the validator returns "ab", this keeps 3 + 2 -
        // 3 = 2. The pass that then finds the text unchanged puts the caret there.
        RestoreCursorTo_ = std::max(0, caret + Strings::Length(validated) - Strings::Length(text));
        return NativeField_->SetText(validated);
    }
    const int position = RestoreCursorTo_ >= 0 ? RestoreCursorTo_ : caret;
    // Used for one pass only; the next key goes by the field's own caret again.
    RestoreCursorTo_ = -1;
    SetFieldSelection(position, position);
    // The input takes the text before the selection, because SetTextSelection limits the end to
    // the length of the current value.
    input->OnValueChanged(SilentValidateFunc_(text));
    input->SetTextSelection(position, position);
}

void NativeKeyboardController::OnSelectionChanged() {
    // The anchor may lie after the caret when the selection was made backwards; the input sorts
    // the two when it draws.
    if (IsTyping()) CurrentInput()->SetTextSelection(NativeField_->SelectionAnchor(), NativeField_->CaretPosition());
}

void NativeKeyboardController::OnEndEdit() {
    // Editing can end for other reasons too, so only an Enter pressed in this same frame moves on.
    if (EventSystem::Current().WasKeyPressedThisFrame(Key::Enter)) SelectNext();
}

void NativeKeyboardController::OnShowKeyboard(bool open, float keyboardPercent) {
    if (!KeyboardStopped_) OnKeyboardOpenStateChanged.Invoke(open, keyboardPercent);
}

std::string WithoutSymbols(const std::string& text) {
    constexpr char32_t LastOfBasicPlane = 0xFFFF;
    using enum CharCategory;
    // In UTF-32 a character beyond the basic plane is one element and is dropped whole. A composed
    // é is a letter and stays, while an e followed by a combining accent leaves just the e.
    std::u32string characters = Strings::ToUtf32(text);
    std::erase_if(characters, [](char32_t character) {
        constexpr CharCategory Dropped[] = {NonSpacingMark, Format, Surrogate, ModifierSymbol, OtherSymbol};
        return character > LastOfBasicPlane || Lists::Contains(Dropped, Chars::CategoryOf(character));
    });
    return Strings::ToUtf8(characters);
}

}  // namespace Velkor::Quillo::Controller
