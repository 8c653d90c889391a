#pragma once

#include <vector>

#include "quillo/domain/collectibles/collectible.h"

namespace Velkor::Quillo::Domain {

/// The catalogue of collectibles by kind, each in the server's order.
class CollectibleList {
public:
    /// Owned items, equipped or not.
    int QuantidadeColecionaveisDisponiveis() const;
    int QuantidadeColecionaveisComprados() const;

    /// Both throw InvalidOperationError for an unknown kind, the second also when nothing of the kind is equipped.
    const std::vector<Ref<Collectible>>& OfType(CollectibleType type) const;
    Ref<Collectible> GetEquippedCollectibleFromType(CollectibleType type) const;

    std::vector<Ref<Collectible>> Themes;
    std::vector<Ref<Collectible>> Timers;
    std::vector<Ref<Collectible>> Frames;
};
using ICollectibleList = CollectibleList;

/// What the collectible service answers with.
class CollectibleResponse {
public:
    CollectibleResponse();
    explicit CollectibleResponse(Ref<ICollectibleList> collectibleList);

    Ref<ICollectibleList> CollectibleList;
};
using ICollectibleResponse = CollectibleResponse;

}  // namespace Velkor::Quillo::Domain
