#pragma once

#include "base/enum.h"
#include "engine/input/pointer.h"
#include "engine/render/canvas_group.h"
#include "engine/tween/tween.h"

namespace Velkor {

NAMED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// `Animation` shrinks the control's `TransitionTarget` a little while it is pressed.
NAMED_ENUM(SelectableTransition, None, Animation);

/// A control that the pointer can hover over, press and select. It is hit through any graphic on it or inside it.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICanvasGroupListener {
    REFLECTED(Selectable);

public:
    /// The control's own switch.
    bool Interactable() const { return Interactable_; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    void SetTransition(SelectableTransition transition);

    SelectionState CurrentSelectionState() const;
    /// Makes this the selected object.
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;
    void OnCanvasGroupChanged() override;
    void OnFieldsChanged() override;

protected:
    /// Shows a state: on each change of it, and instantly when the control is enabled. It may be called again at will.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    void RefreshState();
    void ShowPressed(bool pressed, bool instant);

    bool Interactable_ = true;
    SelectableTransition Transition_ = SelectableTransition::Animation;
    /// An object whose scale nothing else animates. Without one the transition does nothing.
    Handle<RectTransform> TransitionTarget_;

    bool Hovered_ = false;
    bool Held_ = false;
    bool Selected_ = false;
    bool ShownPressed_ = false;
    SelectionState ShownState_ = SelectionState::Normal;
    Tween PressTween_;
};

}  // namespace Velkor
