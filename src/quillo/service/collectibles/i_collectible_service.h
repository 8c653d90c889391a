#pragma once

#include "base/event.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class CollectibleFlag : int;
enum class CollectibleType : int;
class BaseCollectible;
class Collectible;
class CollectibleList;
class CollectibleResponse;
class PartidaPlayer;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Lists, buys and equips themes, timers and frames, and remembers which of them the player has yet to look at.
class ICollectibleService : public virtual IService, public virtual IBootable {
public:
    using ListTask = Task<ServiceResponse<Ref<Domain::CollectibleResponse>>>;

    /// Kept for ten minutes.
    virtual ListTask GetCollectiblesList() = 0;
    /// The caller has paid, and undoes that after a failure.
    virtual ListTask UnlockCollectible(Ref<Domain::Collectible> collectible) = 0;
    virtual ListTask EquipCollectible(Ref<Domain::Collectible> collectible) = 0;
    /// The player as the preview of a theme shows them.
    virtual Ref<Domain::PartidaPlayer> MakePartidaPlayerForCollectible(
        const Ref<Domain::PlayerLocal>& playerLocal) const = 0;

    /// Takes away one record of the item being new.
    virtual void RemoveCollectible(const Ref<Domain::BaseCollectible>& collectible) = 0;
    /// Records the item as new if the flag says so, even when it has a record already.
    virtual void SaveNewCollectible(const Ref<Domain::BaseCollectible>& collectible, Domain::CollectibleFlag flag) = 0;
    virtual int GetNewUnlockedCollectiblesCount() const = 0;
    virtual int GetNewUnlockedCollectiblesCountByType(Domain::CollectibleType type) const = 0;

    /// After buying or equipping: the item of that kind that is equipped now, and the new list.
    Event<Ref<Domain::Collectible>, Ref<Domain::CollectibleList>> CollectibleListUpdated;
    /// A record of a new item was added or taken away.
    Event<> CollectibleInteracted;
};

}  // namespace Velkor::Quillo::Service
