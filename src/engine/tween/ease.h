#pragma once

#include "base/enum.h"

namespace Velkor {

/// The standard eases. Custom stands for a curve given beside it, and is linear by itself; the flashes go there, back
/// and there again.
NAMED_ENUM(EaseType, Custom = 0, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
           OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
           InOutBounce, Flash, InFlash, OutFlash, InOutFlash);

/// The tension at which a back ease swings a tenth past its end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The progress at time `t`: exactly 0 at 0 and 1 at 1.
float EvaluateEase(EaseType ease, float t, float overshoot = DefaultOvershoot);

}  // namespace Velkor
