#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::View {

/// The modes as views know them, and the names of their layouts.
NAMED_ENUM(GameMode, Unknown = 0, Classic, Zen, Marathon, Ladder, SecretWord, Consensus);

}  // namespace Velkor::Quillo::View
