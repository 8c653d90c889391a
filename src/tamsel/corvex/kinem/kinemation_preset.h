#pragma once

#include "base/enum.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// The occasions for which an animator can hold an animation.
NAMED_ENUM(KinemationPreset, Intro = 0, IntroPositive = 30, IntroNegative = 31, Outro = 11, OutroPositive = 12,
           OutroNegative = 13, Action = 4, ActionNegative = 5, ActionPositive = 6, Idle = 7, IdlePositive = 8,
           IdleNegative = 9, GoToTarget = 51, Collect = 40, Equip = 41, Attention = 42, Loading = 60, Waitting = 61);

}  // namespace Velkor::Tamsel::Corvex::Kinem
