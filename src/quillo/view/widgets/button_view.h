#pragma once

#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Button;
}
namespace Velkor::Quillo::Vfx {
class ShakeVfx;
}

namespace Velkor::Quillo::View {

/// Shakes a button, and switches it between its named styles.
class ButtonView : public Component {
    REFLECTED(ButtonView);

public:
    /// The price flashes, and the button cannot be pressed meanwhile.
    void ShakeButton();
    void ChangeTo(const std::string& styleName);
    /// Null for a button that has one style only.
    Handle<DsLayoutHelper> LayoutHelper() const { return DsLayoutHelper_; }

private:
    Handle<Vfx::ShakeVfx> ShakeVfx_;
    Handle<Button> Button_;
    Handle<RectTransform> ButtonRectTransform_;
    Handle<TextLabel> CoinsText_;
    Handle<DsLayoutHelper> DsLayoutHelper_;
    Color CoinsTextColor_;
};

/// The motions of a power-up's button.
class PowerupButtonView : public Component {
    REFLECTED(PowerupButtonView);

public:
    void Shake() { Kinemator_->PlayAnimation(KinemationPreset::Attention); }
    void TooltipShake() { Kinemator_->PlayAnimation(KinemationPreset::Collect); }

private:
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
