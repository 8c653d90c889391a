/*
 * Applies the look recorded for an interaction state. UpdateByPreset picks the state's entry,
 * UpdateTransition walks its changes in list order, and Update sends each one by type to the
 * function for a layout, solid, text or image. Those functions set the new values on the target
 * element and then have it redraw or switch. A change without a target is skipped, and the rest of
 * the list still runs.
 */
#include "tamsel/corvex/design_system/ds_transition.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_text.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// A part of a change that was not recorded, as in one written by hand, stands at its default.
template <class T>
const T& Given(const Boxed<T>& part) {
    // One shared default for each type, static so that the returned reference outlives the call.
    static const T unset;
    return part ? *part : unset;
}

void UpdateLayout(const TransitionDsComponent& change) {
    if (!change.DsLayoutChanger) return;
    // The change holds a place, not a name, so it is looked up in the changer's current list;
    // reordering the layouts changes what it selects.
    const std::vector<std::string> names = change.DsLayoutChanger->GetLayoutNameList();
    change.DsLayoutChanger->ChangeTo(Lists::At(names, change.LayoutSelectedIndex), true);
}

void UpdateSolid(const TransitionDsComponent& change) {
    if (!change.DsImageSolid) return;
    if (change.ChangeComponentPreset) change.DsImageSolid->SetSolidPreset(Given(change.DsSolidComponent));
    if (change.ChangeComponentColor) change.DsImageSolid->SetColor(Given(change.Color), Given(change.OutlineColor));
    // An absent opacity leaves the solid's present value, which differs from a recorded 0.
    if (change.Opacity) change.DsImageSolid->Opacity = *change.Opacity;
    // Redrawn once, after preset, colours and opacity are all in place.
    change.DsImageSolid->UpdateDesign();
}

void UpdateText(const TransitionDsComponent& change) {
    if (!change.DsText) return;
    if (change.ChangeComponentPreset) change.DsText->SetTextPreset(Given(change.DsTextComponent));
    if (change.ChangeComponentColor) change.DsText->SetColor(Given(change.Color));
    change.DsText->UpdateDesign();
}

void UpdateImage(const TransitionDsComponent& change) {
    if (!change.DsImage) return;
    // Checked first, because the last branch below would otherwise take an undefined value and
    // turn the image white.
    if (!IsDefined(change.ColorScheme)) throw ArgumentOutOfRangeError("ColorScheme");
    if (change.ColorScheme == colorScheme::PresetsRGB) {
        change.DsImage->SetColor(Given(change.Color), Given(change.OutlineColor), Given(change.ColorB));
    } else if (change.ColorScheme == colorScheme::Presets) {
        change.DsImage->SetColor(Given(change.Color));
    } else {
        // The remaining schemes, None among them, clear any earlier tint.
        change.DsImage->SetColor(Color::White);
    }
    change.DsImage->UpdateDesign();
}

void Update(const TransitionDsComponent& change) {
    switch (change.DsComponentType) {
        case dsComponentType::Layout:
            return UpdateLayout(change);
        case dsComponentType::Solid:
            return UpdateSolid(change);
        case dsComponentType::Text:
            return UpdateText(change);
        case dsComponentType::Image:
            return UpdateImage(change);
    }
    // Reached by an undefined type. The throw ends the whole transition, while changes earlier in
    // the list stay applied.
    throw ArgumentOutOfRangeError("DsComponentType");
}

}  // namespace

FIELD_TABLE(TransitionDsComponent, (), DsComponentType, (DsLayoutChanger, Optional), LayoutSelectedIndex,
            (DsImageSolid, Optional), (DsText, Optional), (DsImage, Optional), ChangeComponentPreset, DsSolidComponent,
            DsTextComponent, ChangeComponentColor, ColorScheme, Color, OutlineColor, ColorB, Opacity);
FIELD_TABLE(TransitionStateConfig, (), DsSelectionState, TransitionDsComponentList);
FIELD_TABLE(DsTransitionConfig, (), PresetName, TransitionStateConfigList);

void DsTransitionUtil::UpdateByPreset(const DsTransitionConfig& dsTransitionConfig, DsSelectionState selectionState) {
    const auto& states = dsTransitionConfig.TransitionStateConfigList;
    // Guards the fallback below, which needs a first entry.
    if (states.empty()) return;
    const auto found = std::ranges::find(states, selectionState, &TransitionStateConfig::DsSelectionState);
    // With a lone Normal entry, every state looks like Normal. If a state is listed twice, the
    // earlier entry is used.
    UpdateTransition(found != states.end() ? *found : states.front());
}

void DsTransitionUtil::UpdateTransition(const TransitionStateConfig& transitionStateConfig) {
    // When two changes set the same value on one element, the later one wins.
    for (const TransitionDsComponent& change : transitionStateConfig.TransitionDsComponentList) Update(change);
}

}  // namespace Velkor::Tamsel::Corvex
