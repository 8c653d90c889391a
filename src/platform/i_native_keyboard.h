#pragma once

#include <string>

#include "base/enum.h"
#include "base/event.h"

namespace Velkor::Platform {

/// Plain asks for Latin keys that neither suggest nor correct. Standard takes the player's usual keyboard, in any
/// script.
NAMED_ENUM(NativeInputType, Plain = 0, Standard);

/// A text field of the phone that is never seen, for screens that draw the text themselves. While it has the focus the
/// on-screen keyboard is up, without a text line of its own. Positions count code points.
class INativeTextField : public virtual Object {
public:
    virtual bool IsFocused() const = 0;
    /// Each call for the focus is answered by OnShowKeyboard in a later frame, unless it is made from that event.
    virtual void SetFocus(bool focused) = 0;
    /// Raises OnValueChanged.
    virtual void SetText(const std::string& text) = 0;

    virtual int CaretPosition() const = 0;
    /// The end of the selection at which the caret is not.
    virtual int SelectionAnchor() const = 0;
    virtual void SetSelection(int anchor, int caret) = 0;

    virtual void SetInputType(NativeInputType inputType) = 0;
    /// The language whose keys to offer, as in "pt".
    virtual void SetLanguage(const std::string& code) = 0;
    /// Drops the reports that are still to come.
    virtual void CancelPendingMessages() = 0;

    /// A hardware keyboard's Enter comes either here or as OnEndEdit, never both ways.
    Action<> OnReturnPressed;
    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;
    /// The player moved the caret and left the text as it was.
    Event<> OnSelectionChanged;
    /// Tab or an arrow key asks for the next field (1) or the previous one (-1).
    Event<int> OnFieldStep;
    /// Whether the keyboard is open, and its height as a fraction of the screen's.
    Event<bool, float> OnShowKeyboard;
};

/// The phone's text input.
class INativeKeyboard : public virtual Object {
public:
    /// The field lasts as long as its owner.
    virtual Handle<INativeTextField> CreateField(const Weak<Object>& owner) = 0;
};

}  // namespace Velkor::Platform
