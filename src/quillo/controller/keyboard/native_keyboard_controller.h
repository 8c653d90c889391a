#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/i_native_keyboard.h"

namespace Velkor::Quillo::Controller {

class NativeKeyboardInputController;

/// Binds a screen's answer inputs to the one hidden text field of the phone, which owns the on-screen keyboard.
class NativeKeyboardController : public Component {
    REFLECTED(NativeKeyboardController);

public:
    using Input = Handle<NativeKeyboardInputController>;
    /// What it returns replaces the typed text, so it must leave its own results unchanged.
    using Validator = Callback<std::string(const Input&, const std::string&)>;
    /// Turns accepted text into what the input shows, and keeps its length.
    using SilentValidator = Callback<std::string(const std::string&)>;
    using OnKeyboardOpenEvent = Action<bool, float>;

    /// Return walks the inputs in their order; on the last it runs `submitCallback`, or without one starts over.
    /// `fieldGap` is the width at the right of an input into which its text does not run.
    Handle<NativeKeyboardController> Init(std::vector<Input> inputs, Validator validateFunc,
                                          SilentValidator silentValidateFunc, Action<> submitCallback,
                                          bool useDefaultInput, int fieldGap);
    /// The language of the words to be typed, as in "pt". Call it between Init and OpenKeyboard.
    void SetLanguage(const std::string& code) { NativeField_->SetLanguage(code); }

    void OpenKeyboard();
    void CloseKeyboard();
    void Unselect();
    /// Stops for good: from here on the keyboard can only be closed.
    void DudaKeyboard();
    void UnregisterInputListeners();

    /// -1 for none.
    int SelectedIndex() const { return SelectedIndex_; }
    /// Null for none.
    Input CurrentInput() const;
    bool KeyboardStopped() const { return KeyboardStopped_; }

    /// Whether the keyboard is open, and its height as a fraction of the screen's.
    Event<bool, float> OnKeyboardOpenStateChanged;

private:
    friend class NativeKeyboardInputController;

    /// An input is selected and has the focus: a screen may take the focus from it and leave the keyboard open.
    bool IsTyping() const;
    void AddInputListeners();
    void RemoveInputListeners();
    void UpdateText();
    void SetFieldSelection(int start, int end);
    void SelectNext();
    void MoveFocus(int step);

    void OnInputFocused(const Input& input);
    void OnValueChanged(const std::string& text);
    void OnSelectionChanged();
    void OnEndEdit();
    void OnShowKeyboard(bool open, float keyboardPercent);

    Platform::NativeInputType InputType_ = Platform::NativeInputType::Plain;

    Handle<Platform::INativeTextField> NativeField_;
    std::vector<Input> InputList_;
    Validator ValidateFunc_;
    SilentValidator SilentValidateFunc_;
    Action<> SubmitCallback_;
    int SelectedIndex_ = -1;
    /// Where the caret belongs once the validated text has replaced the typed one; -1 otherwise.
    int RestoreCursorTo_ = -1;
    bool ListenersAdded_ = false;
    bool KeyboardStopped_ = false;
};

/// Without emoji, combining accents, joiners and the like, which no answer holds.
std::string WithoutSymbols(const std::string& text);

}  // namespace Velkor::Quillo::Controller
