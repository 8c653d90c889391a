#pragma once

#include <vector>

#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/premio/premiacao.h"

namespace Velkor::Quillo::Domain {

/// The prize for one final position in a league.
class PremioLiga : public Premiacao {
public:
    PremioLiga(int posicao, const std::vector<Ref<Premio>>& premios, std::vector<Ref<CollectibleResumo>> collectibles);

    int Posicao;
};
using IPremioLiga = PremioLiga;

/// The prize table of one tier.
class TierInfo {
public:
    TierInfo() = default;
    TierInfo(TierLiga tier, std::vector<Ref<PremioLiga>> premiacaoPorPosicao, Ref<Premiacao> premiacaoPorPromocao,
             Ref<Premiacao> premiacaoDeAcesso);

    TierLiga Tier = TierLiga::Unknown;
    std::vector<Ref<PremioLiga>> PremiacaoPorPosicao;
    /// The same prizes, cut into runs of neighbouring positions that win as many gems.
    std::vector<std::vector<Ref<PremioLiga>>> RangesDePremiosRepetidos;
    Ref<Premiacao> PremiacaoPorPromocao;  ///< For being promoted out of this tier.
    Ref<Premiacao> PremiacaoDeAcesso;     ///< For reaching it.
};
using ITierInfo = TierInfo;

}  // namespace Velkor::Quillo::Domain
