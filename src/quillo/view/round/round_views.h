#pragma once

#include "engine/input/pointer.h"
#include "engine/math/color.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class Slider;
}

namespace Velkor::Quillo::Vfx {
class DudaButtonVfx;
}

namespace Velkor::Quillo::View {

/// Gives a round's clock (templates/round/clock) its warning colours.
class RoundView : public Component {
    REFLECTED(RoundView);

public:
    void ChangeTimerColor();

private:
    Handle<Image> TimerBackground_;
    Handle<TextLabel> TimerText_;
    Color TimerBackgroundColor_;
    Color TimerTextColor_;
};

/// The slider that ends a round when it is let go at its end.
class DudaButtonView : public Component, public IPointerUpHandler {
    REFLECTED(DudaButtonView);

public:
    /// It starts disabled, and calls back at most once for each Enable.
    void Setup(Action<> callback);
    void Enable();
    void Disable();
    bool Enabled() const;

    void OnPointerUp(const PointerEvent& event) override;
    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<Slider> DudaSlider_;
    Handle<DsLayoutChanger> DsLayoutChanger_;
    Handle<Vfx::DudaButtonVfx> DudaButtonVfx_;

    Action<> Callback_;
};

/// Makes room on short screens, by hiding one element and then by shrinking the content at the bottom.
class ContentHideView : public Component {
    REFLECTED(ContentHideView);

protected:
    void OnRectResized() override;

private:
    Handle<RectTransform> HidingElement_;
    Handle<RectTransform> ParentRect_;
    Handle<RectTransform> BottomContent_;
};

/// Brings in an element at the left of a round.
class LeftElementsView : public Component {
    REFLECTED(LeftElementsView);

public:
    void ShowElements() { Kinemator_->PlayAnimation(KinemationPreset::Intro); }

private:
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
