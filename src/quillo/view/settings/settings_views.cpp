/*
 * Draws a sliding switch and a selectable row from a boolean that the caller passes in. Neither
 * view stores the value, so the caller has to call again on each change.
 */
#include "quillo/view/settings/settings_views.h"

#include "base/field_table.h"
#include "quillo/vfx/widget_vfx.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

namespace {

// Measured from the centre of the track: the knob rests at 25 or -25 and so travels 50 in all.
constexpr float KnobTravel = 25;

// Ids in design/tokens.yaml.
constexpr auto Palette = "0";
constexpr auto Mint = "6";
constexpr auto Off = "12";
constexpr auto White = "5";
constexpr auto Neutrals = "2";
constexpr auto Neutral = "0";

}  // namespace

FIELD_TABLE(SettingToggleItemView, (Component), Background_, ToggleItemVfx_, Circle_);
FIELD_TABLE(SelectorItemView, (Component), SelectedBackground_, Text_);

void SettingToggleItemView::Setup(bool isOn) {
    ShowColor(isOn);
    Circle_->SetAnchoredPosition({GetTogglePos(isOn), 0});
}

void SettingToggleItemView::SetToggleView(bool isOn) {
    ToggleItemVfx_->MoveToggle(Circle_, GetTogglePos(isOn));
    // The colour is requested right after the knob's move and does not wait for it to finish.
    ShowColor(isOn);
}

float SettingToggleItemView::GetTogglePos(bool isOn) {
    return isOn ? KnobTravel : -KnobTravel;
}

void SettingToggleItemView::ShowColor(bool isOn) {
    Background_->ShowFillColor(Palette, isOn ? Mint : Off);
}

void SelectorItemView::Setup(bool isSelected) {
    SelectedBackground_->SetActive(isSelected);
    // Group and id have to switch together, because an id such as White is meant for Palette and
    // Neutral for Neutrals.
    Text_->ShowColor(isSelected ? Palette : Neutrals, isSelected ? White : Neutral);
}

}  // namespace Velkor::Quillo::View
