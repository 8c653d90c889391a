#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor::Tamsel::Util {

NAMED_ENUM(VerticalOptions, FullHeight = 0, TopOnly = 1, BottomOnly = 2, None = 3);
NAMED_ENUM(HorizontalOptions, FullWidth = 0, LeftOnly = 1, RightOnly = 2, None = 3);
/// How a single edge is respected.
NAMED_ENUM(BehaviourOptions, ScaleDown = 0, Move = 1, ScaleUp = 2);

/// Fits its rectangle, when it starts, to the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
    REFLECTED(SafeArea);

public:
    /// Fits again. The full options can be repeated; a single edge's inset is applied once more each time.
    void ForceUpdate();
    /// An influence outside 0 to 1 is ignored.
    void Config(VerticalOptions verticalOption, BehaviourOptions verticalBehaviour, float verticalInfluence,
                HorizontalOptions horizontalOption, BehaviourOptions horizontalBehaviour, float horizontalInfluence,
                bool update);
    /// Stretches the rectangle over its parent along those axes.
    void FixRectTransform(bool verticalFull, bool horizontalFull);

    float GetRootCanvasScaleFactor() const;
    /// The insets in pixels, as the rectangle from (bottom, top) to (left, right).
    Rect GetDistanceRaw() const;
    /// The same in canvas units.
    Rect GetDistanceWithRatio() const;

    VerticalOptions VerticalOption() const { return VerticalOption_; }
    BehaviourOptions VerticalBehaviour() const { return VerticalBehaviour_; }
    float VerticalInfluence() const { return VerticalInfluence_; }
    HorizontalOptions HorizontalOption() const { return HorizontalOption_; }
    BehaviourOptions HorizontalBehaviour() const { return HorizontalBehaviour_; }
    float HorizontalInfluence() const { return HorizontalInfluence_; }

private:
    void OnStart() override { ForceUpdate(); }
    void UpdateRect();

    VerticalOptions VerticalOption_ = VerticalOptions::None;
    HorizontalOptions HorizontalOption_ = HorizontalOptions::None;
    BehaviourOptions VerticalBehaviour_ = BehaviourOptions::ScaleDown;
    BehaviourOptions HorizontalBehaviour_ = BehaviourOptions::ScaleDown;
    float VerticalInfluence_ = 1;
    float HorizontalInfluence_ = 1;
};

}  // namespace Velkor::Tamsel::Util
