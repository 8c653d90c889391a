#pragma once

#include <string>

#include "quillo/domain/collectibles/collectible.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The stored record of an unlocked item that the player has not looked at yet.
class CollectibleSave : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(CollectibleSave);

    CollectibleSave() = default;
    CollectibleSave(std::string identificador, CollectibleType type);

    void SetType(CollectibleType type);

    std::string Identificador;
    CollectibleType Type = CollectibleType::Unknown;
};
using ICollectibleSave = CollectibleSave;

}  // namespace Velkor::Quillo::Domain
