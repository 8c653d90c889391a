#pragma once

#include "engine/controls/slider.h"
#include "engine/layout/layout_element.h"
#include "quillo/vfx/base_vfx.h"

namespace Velkor::Quillo::Vfx {

/// Grows and shrinks the row of an answer. Call Setup and then, in the same frame, the changes.
class RoundItemVfx : public TweenVfx {
    REFLECTED(RoundItemVfx);

public:
    void Setup() override;
    /// `size` is the row's share of the spare height.
    void ChangeLayoutHeight(const Handle<LayoutElement>& element, float size);
    void ChangeCanvasAlpha(const Handle<CanvasGroup>& group, float value);
};

/// Returns the duda slider that was let go too early.
class DudaButtonVfx : public TweenVfx {
    REFLECTED(DudaButtonVfx);

public:
    void MoveSliderToZero(const Handle<Slider>& slider);
};

/// Flips the round's clock, as a card that is hinged across its middle.
class TimerVfx : public TweenVfx {
    REFLECTED(TimerVfx);

public:
    /// One half of the clock, and the flap over it, whose pivot is on the hinge.
    struct MaskConfig {
        REFLECTED(MaskConfig);

        Handle<RectTransform> Mask;
        Handle<RectTransform> ChangingMask;
        Handle<CanvasGroup> ChangingMaskCanvas;
    };

    void Setup() override;
    /// Goes on with the bottom half, and calls back when that has landed.
    void FlipTopHalf(Action<> callback);
    void FlipBottomHalf(Action<> callback);

private:
    MaskConfig BottomMaskConfig_;
    MaskConfig TopMaskConfig_;
};

}  // namespace Velkor::Quillo::Vfx
