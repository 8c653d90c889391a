#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/boxed.h"
#include "engine/controls/selectable.h"
#include "tamsel/corvex/design_system/ds_image.h"

// The looks that buttons and toggles take in each state of interaction.

namespace Velkor::Tamsel::Corvex {

class DsImageSolid;
class DsLayoutChanger;
class DsText;

using DsSelectionState = SelectionState;

NAMED_ENUM(dsComponentType, Layout = 0, Solid = 1, Text = 2, Image = 3);

/// What one element is given in one state. The type says which of the fields count.
struct TransitionDsComponent {
    REFLECTED(TransitionDsComponent);

    dsComponentType DsComponentType = dsComponentType::Layout;
    Handle<Corvex::DsLayoutChanger> DsLayoutChanger;
    int LayoutSelectedIndex = 0;
    Handle<Corvex::DsImageSolid> DsImageSolid;
    Handle<Corvex::DsText> DsText;
    Handle<Corvex::DsImage> DsImage;
    bool ChangeComponentPreset = false;
    // Boxed, since an element has at most three of these five, and a button records an entry for each element in each
    // state of each look.
    Boxed<Corvex::DsSolidComponent> DsSolidComponent;
    Boxed<Corvex::DsTextComponent> DsTextComponent;
    bool ChangeComponentColor = false;
    colorScheme ColorScheme = colorScheme::None;
    Boxed<DsColorComponent> Color;
    /// For an image, its second colour.
    Boxed<DsColorComponent> OutlineColor;
    Boxed<DsColorComponent> ColorB;
    /// For a solid, whose colours do not carry theirs.
    std::optional<float> Opacity;
};

struct TransitionStateConfig {
    REFLECTED(TransitionStateConfig);

    Corvex::DsSelectionState DsSelectionState = SelectionState::Normal;
    std::vector<TransitionDsComponent> TransitionDsComponentList;
};

struct DsTransitionConfig {
    REFLECTED(DsTransitionConfig);

    std::string PresetName;
    std::vector<TransitionStateConfig> TransitionStateConfigList;
};

namespace DsTransitionUtil {

/// A state that has no entry takes the first.
void UpdateByPreset(const DsTransitionConfig& dsTransitionConfig, DsSelectionState selectionState);
void UpdateTransition(const TransitionStateConfig& transitionStateConfig);

}  // namespace DsTransitionUtil

}  // namespace Velkor::Tamsel::Corvex
