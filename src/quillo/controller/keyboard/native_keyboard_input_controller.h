#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "engine/input/pointer.h"

namespace Velkor {
class CanvasGroup;
class Graphic;
class TextLabel;
}  // namespace Velkor

namespace Velkor::Quillo::Controller {

class NativeKeyboardController;

/// An answer input that the game draws itself: the label of its object, with a caret and a selection. The label fills
/// a masked parent, in which it scrolls. Positions count code points.
class NativeKeyboardInputController : public Component,
                                      public IPointerDownHandler,
                                      public IPointerClickHandler,
                                      public IDragHandler {
    REFLECTED(NativeKeyboardInputController);

public:
    /// Throws InvalidOperationError unless a keyboard has been given this input.
    void Focus(bool value);
    bool HasFocus() const { return HasFocus_; }

    const std::string& Value() const { return Value_; }
    /// While the input has the focus the text goes through the keyboard's validation, as if it had been typed.
    void SetText(std::string value);
    void SetSelection(int start, int end);
    void SetCaretPosition(int position) { SetSelection(position, position); }
    int CaretPosition() const { return CaretPosition_; }
    /// Measures the field as it is laid out now.
    void SetInitialFieldWidth();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Whether it takes the pointer; typing is not affected.
    bool Interactable = false;

    Event<Handle<NativeKeyboardInputController>> OnFocus;
    Event<Handle<NativeKeyboardInputController>> OnKillFocus;
    Event<bool> OnFocusChanged;
    Event<std::string> OnInputValueChanged;

protected:
    void OnRectResized() override;

private:
    friend class NativeKeyboardController;

    void Init(const Handle<NativeKeyboardController>& controller, int fieldGap);
    void OnValueChanged(std::string text);
    void SetTextSelection(int start, int end);
    void StopLoops();

    void OnLateUpdate() override;
    int Length() const;
    bool TakesPointer() const;
    void UpdateDisplayText();
    void SetCursorPosition(int value);
    void UpdateCursorPosition();
    void MoveCursorToMousePosition(Vector2 screenPoint);
    void StartBlinking();
    void StopBlinking();
    bool IsCursorShown() const;
    void ShowCursor(bool shown);
    void ScrollByDrag();
    void DudaDrag();
    float LeftOffset() const;
    void SetLeftOffset(float offset);

    Handle<RectTransform> Cursor_;
    Handle<Graphic> CursorImage_;
    Handle<CanvasGroup> CursorGroup_;
    float ShownAlpha_ = 1;

    Handle<TextLabel> Label_;
    Handle<NativeKeyboardController> Controller_;
    std::string Value_;
    bool HasFocus_ = false;
    int StartSelectionPosition_ = -1;
    int EndSelectionPosition_ = -1;
    int CaretPosition_ = 0;
    /// The caret is placed once a frame, however often it was moved.
    std::optional<int> PendingCaret_;
    float FieldWidth_ = 0;
    int FieldGap_ = 0;
    std::optional<float> LastClickTime_;
    Vector2 MouseDownPosition_{0};
    Vector2 CurrentPosition_{0};
    bool Dragging_ = false;
    ScheduledCall Blink_;
};

}  // namespace Velkor::Quillo::Controller
