/*
 * Runs on/off controls and the group that holds them to one at a time. Clicks and both setters end
 * in Toggle::Set, which stores the value, lets the group overrule it or turn the others off, and
 * then updates the shown objects and the listeners. A toggle is in its group's list from OnEnable
 * to OnDisable, and SetGroup moves it between lists.
 */
#include "engine/controls/toggle.h"

#include <utility>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor {

FIELD_TABLE(ToggleGroup, (Component), AllowSwitchOff);
FIELD_TABLE(Toggle, (Selectable), IsOn_, (Group_, Optional), (WhenOn_, Optional), (WhenOff_, Optional));

bool ToggleGroup::AnyTogglesOn() const {
    return Lists::Any(Toggles_, &Toggle::IsOn);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Lifted for the loop, or Set would turn the last toggle back on when it finds no other on.
    const bool allowed = std::exchange(AllowSwitchOff, true);
    // Walks a copy, since listeners may enable, disable or regroup toggles and so change Toggles_.
    for (const Handle<Toggle>& toggle : std::vector(Toggles_)) {
        if (toggle) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
    AllowSwitchOff = allowed;
}

void ToggleGroup::TurnOthersOff(const Toggle& chosen, bool notify) {
    for (const Handle<Toggle>& toggle : std::vector(Toggles_)) {
        if (toggle && toggle != &chosen) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // Has to come before the assignment, while Group_ still names the list to leave.
    LeaveGroup();
    Group_ = std::move(group);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!IsOn_);
}

void Toggle::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    ShowValue();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (on == IsOn_) return;
    // Stored before the group is asked, so AnyTogglesOn counts the new value, and the toggles
    // turned off below find this one on.
    IsOn_ = on;
    if (IsGoverned()) {
        // The last toggle that is on stays on, and its listeners hear that it was chosen again.
        if (!Group_->AllowSwitchOff && !Group_->AnyTogglesOn()) IsOn_ = true;
        if (IsOn_) Group_->TurnOthersOff(*this, notify);
    }
    ShowValue();
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), false);
    if (notify) OnValueChanged.Invoke(IsOn_);
}

bool Toggle::IsGoverned() const {
    return IsActiveAndEnabled() && Group_ && Group_->IsActiveAndEnabled();
}

void Toggle::JoinGroup() {
    if (!Group_) return;
    Group_->Toggles_.emplace_back(this);
    if (IsOn_ && IsGoverned()) Group_->TurnOthersOff(*this, true);
}

void Toggle::LeaveGroup() {
    if (Group_) Lists::Remove(Group_->Toggles_, this);
}

void Toggle::ShowValue() {
    if (WhenOn_) WhenOn_->SetActive(IsOn_);
    if (WhenOff_) WhenOff_->SetActive(!IsOn_);
}

}  // namespace Velkor
