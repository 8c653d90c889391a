/*
 * Builds collectible items, prices those that are sold and announces the one the player picks. The
 * unlock method decides between paying and earning: a price can be made only for coins or gems,
 * and a locked item gets the explanatory popup only when it is neither. Picking an item goes out
 * as a domain event.
 */
#include "quillo/domain/collectibles/collectible.h"

#include "quillo/domain/collectibles/on_collectible_equipped.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/util/checks.h"
#include "tamsel/event/domain_events_stream.h"

namespace Velkor::Quillo::Domain {

BaseCollectible::BaseCollectible(Guid id, std::string identificador, std::string nome, CollectibleType tipo)
    : Id(id),
      Identificador(NotEmpty(std::move(identificador), "identificador")),
      Nome(std::move(nome)),
      Tipo(Known(tipo, "tipo")) {}

CollectibleResumo::CollectibleResumo(Guid id, std::string identificador, std::string nome, CollectibleType tipo,
                                     bool desbloqueado)
    : BaseCollectible(id, std::move(identificador), std::move(nome), tipo), Desbloqueado(desbloqueado) {}

bool CollectibleUnlockMethod::IsPurchase() const {
    return UnlockType == CollectibleUnlockType::Coins || UnlockType == CollectibleUnlockType::Gems;
}

Ref<Custo> CollectibleUnlockMethod::CriarCusto() const {
    // Valor is also a level for some unlock types, so the type is checked as well. Gems with 50
    // gives a cost of 50 gems; Level with 5 throws.
    if (!IsPurchase() || !Valor) throw InvalidOperationError("Criando custo sem ser de coins ou gems ou sem valor");
    return New<Custo>(UnlockType == CollectibleUnlockType::Coins ? CustoType::Coins : CustoType::Gems, *Valor);
}

Collectible::Collectible(Guid id, std::string identificador, std::string nome, CollectibleType tipo,
                         CollectibleStatus status, Ref<CollectibleUnlockMethod> unlockMethod,
                         std::vector<CollectibleFlag> flags, bool comprou)
    : BaseCollectible(id, std::move(identificador), std::move(nome), tipo),
      Status(Known(status, "status")),
      UnlockMethod(NotNull(std::move(unlockMethod), "unlockMethod")),
      Flags(std::move(flags)),
      Comprou(comprou) {}

bool Collectible::PrecisaMostrarPopupDeDesbloqueio() const {
    return Status == CollectibleStatus::Bloqueado && !UnlockMethod->IsPurchase();
}

// Status stays as it was; the event carries the item with its present status, and equipping is
// left to whoever handles it.
void Collectible::SelectCollectible() {
    Tamsel::Events::DomainEventsStream::Raise<IOnCollectibleEquipped>(New<OnCollectibleEquipped>(this, Status, Tipo));
}

}  // namespace Velkor::Quillo::Domain
