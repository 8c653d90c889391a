#pragma once

#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// A reference to a player.
class PlayerIdentificavel : public virtual Object {
public:
    PlayerIdentificavel() = default;
    explicit PlayerIdentificavel(Guid id) : Id(id) {}

    Guid Id;
};

using IPlayerIdentificavel = PlayerIdentificavel;

}  // namespace Velkor::Quillo::Domain
