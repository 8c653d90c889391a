#pragma once

namespace Velkor::Quillo::Domain {

/// The fill of a level bar. A level that needs no XP is empty until it has some, and full from then on.
inline float XpFraction(int xp, int xpOfLevel) {
    if (xpOfLevel == 0) return xp > 0 ? 1.0f : 0.0f;
    return static_cast<float>(xp) / static_cast<float>(xpOfLevel);
}

}  // namespace Velkor::Quillo::Domain
