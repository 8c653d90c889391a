#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/rect_transform.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// How flying objects are scattered about a source or a target.
struct SpreadSetup {
    REFLECTED(SpreadSetup);
    NESTED_ENUM(spreadType, Center = 0, RectArea = 1, Circle = 2);

    /// Points in the world that keep apart where they can. `scale` takes the radii to world units.
    std::vector<Vector3> Positions(const RectTransform& around, int count, float scale) const;

    spreadType SpreadType = spreadType::Center;
    // Of a circle, in canvas units and degrees.
    float InnerRadius = 0;
    float OuterRadius = 1;
    float AngleSlice = 360;
    float AngleOffset = 0;
    // Of an area, as shares of the object's rectangle.
    float MinAreaX = 0;
    float MaxAreaX = 1;
    float MinAreaY = 0;
    float MaxAreaY = 1;

private:
    Vector3 DrawCandidate(const RectTransform& around, float scale) const;
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
