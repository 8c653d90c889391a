#pragma once

#include <string>
#include <vector>

#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/service/model/collectibles/collectible_resumo.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Service::Model::Response {

/// How a collectible is unlocked.
struct CollectibleUnlockMethod : IApiModel {
    REFLECTED(CollectibleUnlockMethod);
    Ref<Domain::CollectibleUnlockMethod> ToDomain() const;

    Domain::CollectibleUnlockType UnlockType{};
    std::optional<int> Valor;
};

/// An entry of the catalogue.
struct Collectible : BaseCollectible {
    REFLECTED(Collectible);
    Ref<Domain::Collectible> ToDomain() const;

    Domain::CollectibleStatus Status{};
    Ref<CollectibleUnlockMethod> UnlockMethod;
    std::vector<Domain::CollectibleFlag> Flags;
    bool Comprou = false;
};

/// The answer of listing, unlocking and equipping collectibles.
struct CollectibleList : PlayerMetaData {
    REFLECTED(CollectibleList);
    /// Leaves out the items for which the app holds no skin of their kind.
    Ref<Domain::CollectibleList> ToDomain(const std::vector<std::string>& localThemeIds,
                                          const std::vector<std::string>& localTimerIds,
                                          const std::vector<std::string>& localFrameIds) const;

    ModelList<Collectible> Themes;
    ModelList<Collectible> Timers;
    ModelList<Collectible> Frames;
};

}  // namespace Velkor::Quillo::Service::Model::Response
