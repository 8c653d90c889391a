/*
 * Folds hovering, holding, selection and permission into one state and shows that state. The
 * pointer, selection, parent and canvas group callbacks end in RefreshState, which calls
 * DoStateTransition only when the state differs from the one last shown. The base transition is a
 * scale tween on the target, run by ShowPressed. Selection belongs to the event system: this code
 * asks for it there, and the flag is set when OnSelect arrives.
 */
#include "engine/controls/selectable.h"

#include <utility>

#include "base/field_table.h"
#include "engine/input/event_system.h"

namespace Velkor {

FIELD_TABLE(Selectable, (Component), Interactable_, Transition_, (TransitionTarget_, Optional));

namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressSeconds = 0.06f;
constexpr float ReleaseSeconds = 0.16f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    Interactable_ = interactable;
    // Only the control's own switch gives the selection up; a canvas group that forbids
    // interaction just refreshes the state.
    if (!interactable && Selected_) EventSystem::Current().SetSelected(nullptr);
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return Interactable_ && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetTransition(SelectableTransition transition) {
    Transition_ = transition;
    if (transition == SelectableTransition::None) ShowPressed(false, true);
}

// The first match wins. A pressed control is usually hovered and selected as well and shows
// Pressed; on release it shows Selected, not Highlighted.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (Held_) return SelectionState::Pressed;
    if (Selected_) return SelectionState::Selected;
    return Hovered_ ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem::Current().SetSelected(this);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    Held_ = true;
    if (IsInteractable() && !GetComponentInParent<KeepSelection>()) Select();
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    Held_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    Hovered_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    Hovered_ = false;
    RefreshState();
}

void Selectable::OnSelect(const PointerEvent&) {
    Selected_ = true;
    RefreshState();
}

void Selectable::OnDeselect(const PointerEvent&) {
    Selected_ = false;
    RefreshState();
}

void Selectable::OnCanvasGroupChanged() {
    RefreshState();
}

void Selectable::OnParentChanged() {
    RefreshState();
}

void Selectable::OnFieldsChanged() {
    if (!IsActiveAndEnabled()) return;
    // Passes the state on even when it is unchanged, because the new fields may change how it
    // looks.
    ShownState_ = CurrentSelectionState();
    DoStateTransition(ShownState_, false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    ShowPressed(state == SelectionState::Pressed && Transition_ == SelectableTransition::Animation, instant);
}

void Selectable::OnEnable() {
    ShownState_ = CurrentSelectionState();
    DoStateTransition(ShownState_, true);
}

void Selectable::OnDisable() {
    if (Selected_) EventSystem::Current().SetSelected(nullptr);
    // Cleared by hand, since RefreshState does nothing on an inactive control and old flags would
    // otherwise return when it is enabled.
    Hovered_ = Held_ = Selected_ = false;
    ShowPressed(false, true);
}

void Selectable::RefreshState() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentSelectionState();
    if (std::exchange(ShownState_, state) != state) DoStateTransition(state, false);
}

void Selectable::ShowPressed(bool pressed, bool instant) {
    if (std::exchange(ShownPressed_, pressed) == pressed || !TransitionTarget_) return;
    // The running tween must end first, or it would go on writing the scale against the new one.
    PressTween_.Kill();
    const float scale = pressed ? PressedScale : 1;
    if (instant) return TransitionTarget_->SetLocalScale(scale);
    PressTween_ = Tweens::Scale(TransitionTarget_, scale, pressed ? PressSeconds : ReleaseSeconds)
                      .SetEase(pressed ? EaseType::OutQuad : EaseType::OutBack);
}

}  // namespace Velkor
