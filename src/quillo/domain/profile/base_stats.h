#pragma once

#include "base/ref.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

/// The base of every game mode's statistics.
class BaseStats : public virtual Object {
public:
    explicit BaseStats(Domain::GameMode gameMode) : GameMode(Known(gameMode, "gameMode")) {}

    Domain::GameMode GameMode;
};

using IBaseStats = BaseStats;

}  // namespace Velkor::Quillo::Domain
