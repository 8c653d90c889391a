/*
 * Holds a league's rows and turns zone limits, given as positions, into row indexes. The friends'
 * ranking has rows but no zones.
 */
#include "quillo/domain/liga/liga_ranking.h"

#include "base/lists.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

namespace {

// Checks the list on its way into the member, so neither ranking can be built from an empty one.
std::vector<Ref<PlayerRanking>> AtLeastOneRow(std::vector<Ref<PlayerRanking>> players) {
    if (players.empty()) throw ArgumentError("Value cannot be an empty collection.");
    return players;
}

}  // namespace

LigaRanking::LigaRanking(Guid id, TierLiga tier, std::vector<Ref<PlayerRanking>> players, int zonaPromocao,
                         int zonaRebaixamento)
    : Id(id), Tier(tier), Players(AtLeastOneRow(std::move(players))) {
    // Unranked passes; Unknown, at -1, is refused.
    if (tier < TierLiga::Unranked) throw ArgumentOutOfRangeError("tier");
    ZonaPromocao = NotNegative(zonaPromocao, "zonaPromocao");
    ZonaRebaixamento = NotNegative(zonaRebaixamento, "zonaRebaixamento");
}

bool LigaRanking::PossuiZonaRebaixamanto() const {
    // With 10 rows, a limit of 8 gives a zone, while 11 lies past the end and gives none.
    return ZonaRebaixamento != 0 && ZonaRebaixamento <= Lists::Count(Players);
}

int LigaRanking::RowsAbove(int posicao) const {
    // The count equals an index only while rows are ordered by position. For positions 1, 2, 2, 4
    // and a limit of 4 it is 3, the index of the fourth row.
    return Lists::CountIf(Players, [posicao](const auto& row) { return row->Posicao < posicao; });
}

LigaRankingAmigos::LigaRankingAmigos(std::vector<Ref<PlayerRanking>> players)
    : Players(AtLeastOneRow(std::move(players))) {}

}  // namespace Velkor::Quillo::Domain
