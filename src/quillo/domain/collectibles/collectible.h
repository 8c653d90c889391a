#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class Custo;

NAMED_ENUM(CollectibleType, Unknown = 0, Theme, Timer, Frame);
NAMED_ENUM(CollectibleStatus, Unknown = -1, Bloqueado = 0, Compravel, Disponivel, Equipado);
NAMED_ENUM(CollectibleFlag, Unknown = 0, RecemDesbloqueado);
NAMED_ENUM(CollectibleUnlockType, Unknown = 0, Coins, Gems, Level, Ladder, Liga, Social, Default);

/// A cosmetic item: a theme, a timer or a frame.
class BaseCollectible : public virtual Object {
public:
    BaseCollectible(Guid id, std::string identificador, std::string nome, CollectibleType tipo);

    Guid Id;
    std::string Identificador;  ///< Names the skin that the app holds for the item.
    std::string Nome;
    CollectibleType Tipo;
};
using IBaseCollectible = BaseCollectible;

/// An item as a prize lists it.
class CollectibleResumo : public BaseCollectible {
public:
    CollectibleResumo(Guid id, std::string identificador, std::string nome, CollectibleType tipo,
                      bool desbloqueado = false);

    bool Desbloqueado;  ///< The player has it already.
};
using ICollectibleResumo = CollectibleResumo;

/// How an item is unlocked.
class CollectibleUnlockMethod {
public:
    bool IsPurchase() const;
    /// The item's price; throws InvalidOperationError for an item that is not sold.
    Ref<Custo> CriarCusto() const;

    CollectibleUnlockType UnlockType = CollectibleUnlockType::Unknown;
    std::optional<int> Valor;  ///< The amount to pay, or the level to reach.
};
using ICollectibleUnlockMethod = CollectibleUnlockMethod;

/// An item of the catalogue, with its state for the local player.
class Collectible : public BaseCollectible {
public:
    Collectible(Guid id, std::string identificador, std::string nome, CollectibleType tipo, CollectibleStatus status,
                Ref<CollectibleUnlockMethod> unlockMethod, std::vector<CollectibleFlag> flags, bool comprou);

    /// Locked and not for sale: a tap explains how it is unlocked.
    bool PrecisaMostrarPopupDeDesbloqueio() const;

    /// Raises IOnCollectibleEquipped.
    void SelectCollectible();
    void UpdateCollectible(bool isNew) { IsNew = isNew; }

    CollectibleStatus Status;
    Ref<CollectibleUnlockMethod> UnlockMethod;
    std::vector<CollectibleFlag> Flags;
    bool IsNew = false;
    bool Default = false;
    bool Comprou;
};
using ICollectible = Collectible;

}  // namespace Velkor::Quillo::Domain
