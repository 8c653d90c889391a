/*
 * Adds the offer's Xp to the level's current Xp and caps the resulting fraction at 1, a full bar.
 */
#include "quillo/domain/ads/double_xp_rewarded_info.h"

#include <algorithm>

#include "quillo/domain/player/player_level.h"
#include "quillo/domain/util/xp_fraction.h"

namespace Velkor::Quillo::Domain {

float DoubleXpRewardedInfo::PorcentagemFinalComRewarded(const Ref<PlayerLevel>& level) const {
    return std::min(1.0f, XpFraction(level->Xp + Xp, level->XpNextLevel));
}

}  // namespace Velkor::Quillo::Domain
