#pragma once

#include <vector>

#include "base/lists.h"
#include "quillo/service/analytics/analytics_keys.h"

namespace Velkor::Quillo::Domain {
class Partida;
class PartidaIdentificavel;
class PlayerLocal;
class Premiacao;
}  // namespace Velkor::Quillo::Domain

// The groups of facts that many events draw on.
namespace Velkor::Quillo::Service {

/// Level, league, rank, wallet and equipped collectibles.
Facts PlayerFacts(const Domain::PlayerLocal& player);
/// The wallet, packed as the user's extra parameters.
Facts WalletExtras(const Domain::PlayerLocal& player);
/// Mode, language and identifier.
Facts MatchFacts(const Ref<Domain::PartidaIdentificavel>& partida);
/// "120x95", the player first.
Facts FinalScore(const Domain::Partida& partida);
/// The five categories of a round; the empty identifier stands for those that a mode does not have.
Facts CategoryFacts(std::vector<Guid> ids);
/// The coins, gems and XP of a prize, which may be null.
Facts EarningsFacts(const Ref<Domain::Premiacao>& premiacao, int factor = 1);

/// The screen from which a match of any mode was started, and how.
template <class Match>
Facts OriginFacts(const Match& partida) {
    return {AnalyticsKeys::origin(EnumName(partida.Origin)),
            AnalyticsKeys::desafio_tipo(EnumName(partida.TipoPartida))};
}

template <class T>
std::vector<Guid> IdsOf(const std::vector<Ref<T>>& items) {
    return Lists::Select(items, [](const Ref<T>& item) { return item->Id; });
}

}  // namespace Velkor::Quillo::Service
