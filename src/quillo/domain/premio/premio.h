#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(PremioType, Unknown = 0, Coins, Gems, Xp, Vidas);

/// An amount of one kind of reward.
class Premio {
public:
    Premio() = default;
    Premio(PremioType tipo, int quantidade);

    PremioType Tipo = PremioType::Unknown;
    int Quantidade = 1;
};

using IPremio = Premio;

}  // namespace Velkor::Quillo::Domain
