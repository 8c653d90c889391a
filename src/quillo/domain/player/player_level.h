#pragma once

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// A player's level, and the XP earned inside it.
class PlayerLevel {
public:
    PlayerLevel() = default;
    PlayerLevel(int currentLevel, int xp, int xpNextLevel);

    /// The fill of the level bar, from 0 to 1.
    float XpPercent() const;
    void Update(const Ref<PlayerLevel>& newLevel);

    int CurrentLevel = 1;
    int Xp = 0;
    int XpNextLevel = 0;
};

using IPlayerLevel = PlayerLevel;

}  // namespace Velkor::Quillo::Domain
