#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class SettingToggleItemVfx;
}

namespace Velkor::Quillo::View {

class DsSolidView;
class DsTextLabelView;

/// The track and knob of a switch in the settings.
class SettingToggleItemView : public Component {
    REFLECTED(SettingToggleItemView);

public:
    /// Without animation.
    void Setup(bool isOn);
    void SetToggleView(bool isOn);

private:
    static float GetTogglePos(bool isOn);
    void ShowColor(bool isOn);

    Handle<DsSolidView> Background_;
    Handle<Vfx::SettingToggleItemVfx> ToggleItemVfx_;
    Handle<RectTransform> Circle_;
};

/// A row of a selector list, which stands out while it is the current choice.
class SelectorItemView : public Component {
    REFLECTED(SelectorItemView);

public:
    void Setup(bool isSelected);

private:
    Handle<GameObject> SelectedBackground_;
    Handle<DsTextLabelView> Text_;
};

}  // namespace Velkor::Quillo::View
