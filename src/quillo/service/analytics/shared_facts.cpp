/*
 * Turns domain objects into the groups of analytics facts that the tracking methods put into their
 * events. The functions keep no state: they read what they are given at the moment of the call and
 * return a Facts value, which a caller can nest in an event's list beside its own keys.
 */
#include "quillo/service/analytics/shared_facts.h"

#include "base/format.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao.h"
#include "quillo/service/analytics/analytics_mappings.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using Key = AnalyticsKeys;

// Level, Liga, Bank and Collectibles are read without a null check, so the player must be fully
// loaded.
Facts PlayerFacts(const PlayerLocal& player) {
    return {
        Key::level(player.Level->CurrentLevel),
        Key::league(static_cast<int>(player.Liga->Tier)),
        Key::rank(player.Liga->Rank),
        Key::current_coins(player.Bank->Coins()),
        Key::current_gems(player.Bank->Gems()),
        Key::lives(player.Bank->Vidas()),
        Key::collectible_duda(player.Collectibles->Timer),
        Key::collectible_skin(player.Collectibles->Theme),
        Key::collectible_frame(player.Collectibles->Frame),
    };
}

Facts WalletExtras(const PlayerLocal& player) {
    return Key::user_extra_params(CreateExtraParams({
        {"current_coins", player.Bank->Coins()},
        {"current_gems", player.Bank->Gems()},
        {"current_lives", player.Bank->Vidas()},
    }));
}

Facts MatchFacts(const Ref<PartidaIdentificavel>& partida) {
    return {
        Key::game_mode(GetGameModeAnalyticsIdentifier(partida)),
        Key::match_language(partida->Language->Code),
        Key::match_id(partida->Id),
    };
}

Facts FinalScore(const Partida& partida) {
    return Key::final_score(Strings::Format("{0}x{1}", partida.Player->Score, partida.Oponente->Score));
}

Facts CategoryFacts(std::vector<Guid> ids) {
    // The list is a copy, so fitting it leaves the caller's alone. Two ids are filled up to the
    // round's size with default Guids, which keeps the fixed indexes below valid; ids beyond that
    // size are dropped.
    ids.resize(RodadaSetup::CategoriesPerRound);
    return {Key::category_id_1(ids[0]), Key::category_id_2(ids[1]), Key::category_id_3(ids[2]),
            Key::category_id_4(ids[3]), Key::category_id_5(ids[4])};
}

Facts EarningsFacts(const Ref<Premiacao>& premiacao, int factor) {
    // A null prize counts as zero, so the keys are still sent; 50 coins with a factor of 2 give
    // 100.
    const auto earned = [&](PremioType type) { return premiacao ? premiacao->QuantidadeDe(type) * factor : 0; };
    return {
        Key::coins_earned(earned(PremioType::Coins)),
        Key::gems_earned(earned(PremioType::Gems)),
        Key::xp_earned(earned(PremioType::Xp)),
    };
}

}  // namespace Velkor::Quillo::Service
