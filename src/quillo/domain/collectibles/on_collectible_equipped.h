#pragma once

#include "quillo/domain/collectibles/collectible.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Domain {

/// The player picked an item; the status and the kind are those of that moment.
class OnCollectibleEquipped : public Tamsel::Events::IDomainEvent {
public:
    OnCollectibleEquipped(Ref<ICollectible> collectible, CollectibleStatus status, CollectibleType tipo)
        : Collectible(std::move(collectible)), Status(status), Tipo(tipo) {}

    Ref<ICollectible> Collectible;
    CollectibleStatus Status;
    CollectibleType Tipo;
};
using IOnCollectibleEquipped = OnCollectibleEquipped;

}  // namespace Velkor::Quillo::Domain
