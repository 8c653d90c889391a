#pragma once

#include <vector>

#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/liga/player_ranking.h"

namespace Velkor::Quillo::Domain {

/// The ranking of one league, in the server's order, with its zones of promotion and relegation.
class LigaRanking {
public:
    LigaRanking() = default;
    LigaRanking(Guid id, TierLiga tier, std::vector<Ref<PlayerRanking>> players, int zonaPromocao,
                int zonaRebaixamento);

    bool PossuiZonas() const { return ZonaPromocao != 0 && ZonaRebaixamento != 0; }
    /// The relegation zone begins at one of the rows.
    bool PossuiZonaRebaixamanto() const;
    /// The index of the first row that is not promoted.
    int IndexPromocao() const { return RowsAbove(ZonaPromocao); }
    /// The index of the first row that is relegated.
    int IndexRebaixamento() const { return RowsAbove(ZonaRebaixamento); }

    Guid Id;
    TierLiga Tier = TierLiga::Unranked;
    std::vector<Ref<PlayerRanking>> Players;
    int ZonaPromocao = 0;      ///< The first position that is not promoted; 0 without such a zone.
    int ZonaRebaixamento = 0;  ///< The first position that is relegated; 0 without such a zone.

private:
    int RowsAbove(int posicao) const;
};
using ILigaRanking = LigaRanking;

/// The ranking among the player's friends.
class LigaRankingAmigos {
public:
    explicit LigaRankingAmigos(std::vector<Ref<PlayerRanking>> players);

    std::vector<Ref<PlayerRanking>> Players;
};
using ILigaRankingAmigos = LigaRankingAmigos;

}  // namespace Velkor::Quillo::Domain
