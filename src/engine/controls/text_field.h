#pragma once

#include <string>

#include "base/event.h"
#include "engine/controls/selectable.h"
#include "engine/controls/text_editor.h"
#include "engine/input/event_system.h"
#include "engine/math/color.h"

namespace Velkor {

class Image;
class TextLabel;

/// One line of text that the player edits. What is typed is never read as markup. Positions count code points.
/// Without a label it is an invisible field, for a screen that draws the text itself.
class TextField : public Selectable, public IDragHandler, public IPointerClickHandler, public IKeyboardHandler {
    REFLECTED(TextField);

public:
    /// How many characters the player may enter; 0 for any number.
    int CharacterLimit = 0;
    /// Characters that the player cannot enter, by typing, pasting or an input method; code may still set them.
    std::string RefusedCharacters;
    /// Keeps the focus through Enter, Back and presses elsewhere, until code takes it away.
    bool KeepsFocus = false;

    /// With the whole text, whether the player or code changed it. A listener may set the text again.
    Event<std::string> OnValueChanged;
    /// The field became the selected object.
    Event<std::string> OnSelected;
    /// Enter was pressed.
    Event<std::string> OnSubmit;
    /// The field lost the focus.
    Event<std::string> OnEndEdit;
    /// The player moved the caret or changed the selection, and left the text as it was.
    Event<> OnCaretMoved;

    std::string Text() const { return Editor_.Text(); }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const;
    void SetFocus(bool focused);

    int CaretPosition() const { return Editor_.Caret(); }
    /// The end of the selection at which the caret is not.
    int SelectionAnchor() const { return Editor_.Anchor(); }
    void SetSelection(int anchor, int caret);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override { return IsFocused() && event.DragAxis() == 0; }
    void OnSelect(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;
    bool OnKey(const KeyInput& key) override;
    void OnText(const std::string& text) override;
    void OnComposition(const std::string& text) override;
    void OnFocusLost() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;

private:
    void OnLateUpdate() override;

    /// False for a key that does not edit.
    bool Edit(const KeyInput& key);
    /// What the player offered, less the refused characters; nothing happens when nothing is left of it.
    void InsertOffered(std::string_view text);
    void ReportChanges(const TextEditor& before);
    int PositionAt(const PointerEvent& event) const;
    /// In the label's space.
    float EdgeOf(int position) const;
    Handle<Image> MarkNamed(const std::string& name, Color color);
    /// `area` is in the label's space.
    void PlaceMark(Image& mark, const Rect& area) const;
    void Redraw();
    void KeepInView(float caretX, float endX);

    /// Left-aligned, and filling a masked parent in which it is shifted to keep the caret in view.
    Handle<TextLabel> Label_;
    /// Active while the field is empty.
    Handle<GameObject> Placeholder_;
    Color SelectionColor_ = Color::FromRgb(0x62CDFF, 0.45f);

    TextEditor Editor_;
    std::string Composition_;
    Handle<Image> Caret_;
    Handle<Image> Highlight_;
    float BlinkStart_ = 0;
    float LastClickTime_ = -1;
};

}  // namespace Velkor
