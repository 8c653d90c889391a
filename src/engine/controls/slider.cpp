/*
 * Turns the pointer's place along a track into a value from 0 to 1, and shows it through the
 * anchors of the fill and the handle. A press decides whether sliding starts and how the handle is
 * gripped; drags then pass through ValueAt to SetValue.
 */
#include "engine/controls/slider.h"

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(Slider, (Selectable), Value_, (FillRect_, Optional), (HandleRect_, Optional), JumpsToPress_);

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // Stops here without an event, so a listener may set the same value again without a loop.
    if (value == Value_) return;
    Value_ = value;
    ShowValue();
    OnValueChanged.Invoke(Value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = HandleRect_ && HandleRect_->LocalRect().Contains(event.LocalPoint(HandleRect_));
    Sliding_ = IsInteractable() && (onHandle || JumpsToPress_);
    // Keeps the handle from jumping when gripped off centre: at value 0.5, a press at 0.52 stores
    // 0.02, and a drag to 0.62 gives 0.6.
    GripOffset_ = onHandle ? ValueAt(event) - Value_ : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    Sliding_ = false;
    Selectable::OnPointerUp(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (Sliding_ && IsInteractable()) SetValue(ValueAt(event) - GripOffset_);
}

void Slider::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowValue();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

float Slider::ValueAt(const PointerEvent& event) const {
    const Handle<RectTransform> moving = HandleRect_ ? HandleRect_ : FillRect_;
    // Anchors are fractions of the parent, so the parent is the track.
    RectTransform* track = moving ? moving->Parent()->GetTransform() : GetTransform();
    const Rect area = track->LocalRect();
    return area.Width > 0 ? (event.LocalPoint(track).x - area.X) / area.Width : Value_;
}

void Slider::ShowValue() {
    if (FillRect_) FillRect_->SetAnchors({0, FillRect_->AnchorMin().y}, {Value_, FillRect_->AnchorMax().y});
    if (HandleRect_)
        HandleRect_->SetAnchors({Value_, HandleRect_->AnchorMin().y}, {Value_, HandleRect_->AnchorMax().y});
}

}  // namespace Velkor
