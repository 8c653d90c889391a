/*
 * Lists the game modes, which ToFeatureType matches to features.
 */
#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(GameMode, Unknown = 0, Classic, Zen, Marathon, Ladder, SecretWord, Consensus);

}  // namespace Velkor::Quillo::Domain
