#pragma once

#include "base/event.h"
#include "engine/controls/selectable.h"

namespace Velkor {

/// A value from 0 at the left to 1 at the right. A bar that only shows progress is a slider that is not interactable.
/// Another component on the same object can hear the press and the release as a pointer handler.
class Slider : public Selectable, public IDragHandler {
    REFLECTED(Slider);

public:
    /// With the new value, whether the player or code changed it.
    Event<float> OnValueChanged;

    float Value() const { return Value_; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent&) const override { return Sliding_; }
    bool UsesDragThreshold() const override { return !Sliding_; }
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;

private:
    float ValueAt(const PointerEvent& event) const;
    void ShowValue();

    float Value_ = 0;
    /// Its right anchor follows the value across its parent.
    Handle<RectTransform> FillRect_;
    /// Both its horizontal anchors follow the value across its parent.
    Handle<RectTransform> HandleRect_;
    /// False makes the player take the handle and slide it; a press beside it does nothing.
    bool JumpsToPress_ = true;

    bool Sliding_ = false;
    float GripOffset_ = 0;
};

}  // namespace Velkor
