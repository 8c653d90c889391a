#pragma once

#include <vector>

#include "base/event.h"
#include "engine/controls/selectable.h"

namespace Velkor {

class Toggle;

/// Keeps at most one of its toggles on, for as long as it is active and enabled.
class ToggleGroup : public Component {
    REFLECTED(ToggleGroup);

public:
    /// Without this, the toggle that is on can only be turned off by turning another on.
    bool AllowSwitchOff = false;

    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;

    void TurnOthersOff(const Toggle& chosen, bool notify);

    std::vector<Handle<Toggle>> Toggles_;  ///< Those that are active and enabled.
};

/// A control that a click turns on and off.
class Toggle : public Selectable, public IPointerClickHandler {
    REFLECTED(Toggle);

public:
    /// With the new value, whether the player or code changed it.
    Event<bool> OnValueChanged;

    bool IsOn() const { return IsOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    Handle<ToggleGroup> Group() const { return Group_; }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    bool IsGoverned() const;
    void JoinGroup();
    void LeaveGroup();
    void ShowValue();

    bool IsOn_ = false;
    Handle<ToggleGroup> Group_;
    // Objects that are active only while the toggle is on, and only while it is off.
    Handle<GameObject> WhenOn_;
    Handle<GameObject> WhenOff_;
};

}  // namespace Velkor
