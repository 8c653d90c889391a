#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"
#include "quillo/domain/premio/premio.h"

namespace Velkor::Quillo::Domain {

class AvatarIdentificavel;
class CollectibleResumo;

/// What one event hands out: at most one prize of each kind, and the collectibles that it unlocks.
class Premiacao : public virtual Object {
public:
    Premiacao() = default;
    /// Prizes of one kind are summed, and the sum takes the place of the last of them.
    Premiacao(const std::vector<Ref<Premio>>& premios, std::vector<Ref<CollectibleResumo>> collectibles);

    // Null when the set has no prize of that kind.
    Ref<Premio> PremioDeCoins() const { return PremioDe(PremioType::Coins); }
    Ref<Premio> PremioDeGems() const { return PremioDe(PremioType::Gems); }
    Ref<Premio> PremioDeXp() const { return PremioDe(PremioType::Xp); }
    Ref<Premio> PremioDe(PremioType tipo) const;
    /// 0 when the set has no prize of that kind.
    int QuantidadeDe(PremioType tipo) const;

    bool PossuiPremiosDeCoins() const { return QuantidadeDe(PremioType::Coins) != 0; }
    bool PossuiPremiosDeGems() const { return QuantidadeDe(PremioType::Gems) != 0; }
    bool PossuiPremiosDeXp() const { return QuantidadeDe(PremioType::Xp) != 0; }
    /// True even if every amount is 0.
    bool PossuiPremios() const { return !Premios.empty(); }
    bool PossuiCollectibles() const { return !Collectibles.empty(); }
    bool PossuiRecompensa() const { return PossuiPremios() || PossuiCollectibles(); }

    /// A plain set with the prizes of both, each kind where it first occurs, and this set's collectibles alone.
    Ref<Premiacao> SomarPremiacao(const Ref<Premiacao>& premiacao) const;

    std::vector<Ref<Premio>> Premios;
    std::vector<Ref<CollectibleResumo>> Collectibles;
};

/// The prize set of one XP level.
class PremiacaoLevel : public Premiacao {
public:
    PremiacaoLevel(const std::vector<Ref<Premio>>& premios, std::vector<Ref<CollectibleResumo>> collectibles,
                   std::vector<Ref<AvatarIdentificavel>> avatares);

    std::vector<Ref<AvatarIdentificavel>> Avatares;
};

/// Level prize sets, keyed by the level's number in decimal.
class PremioPorLevel {
public:
    OrderedMap<std::string, Ref<PremiacaoLevel>> PremiacaoLevels;
};

using IPremiacao = Premiacao;
using IPremiacaoLevel = PremiacaoLevel;
using IPremioPorLevel = PremioPorLevel;

}  // namespace Velkor::Quillo::Domain
