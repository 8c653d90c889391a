#pragma once

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerLevel;

/// The server's offer to double the XP of a finished match for watching an ad.
class DoubleXpRewardedInfo {
public:
    /// The fill that the level bar would reach if the offer were taken.
    float PorcentagemFinalComRewarded(const Ref<PlayerLevel>& level) const;

    int Xp = 0;
    bool DeveExibir = false;
};

using IDoubleXpRewardedInfo = DoubleXpRewardedInfo;

}  // namespace Velkor::Quillo::Domain
