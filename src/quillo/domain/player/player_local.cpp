/*
 * Applies server updates and life spending to the logged-in player. An update is first matched by
 * player id, then copied part by part into the objects already held. A life is spent through the
 * bank, and success re-enables the notice that DeveExibirModalDeSemVidas controls.
 */
#include "quillo/domain/player/player_local.h"

#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/profile/player_stats.h"

namespace Velkor::Quillo::Domain {

// The same liga goes to the base and to this class's own Liga, which hides the base member. Both
// must point to one object, or an update through one would not reach readers of the other.
PlayerLocal::PlayerLocal(Guid playerId, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerLiga> liga,
                         Ref<PlayerStatsResumo> stats, Ref<PlayerCollectible> collectibles, Ref<PlayerBank> bank,
                         Ref<Domain::AccountInfo> accountInfo, bool primeiraVezOnline)
    : PlayerPublico(playerId, profile, level, liga, stats, collectibles),
      Liga(liga),
      Bank(NotNull(bank, "bank")),
      AccountInfo(NotNull(accountInfo, "accountInfo")),
      PrimeiraVezOnline(primeiraVezOnline) {}

bool PlayerLocal::IsSelf(const Ref<PlayerIdentificavel>& playerResumo) const {
    return NotNull(playerResumo, "playerResumo")->Id == Id;
}

void PlayerLocal::CheckRefresh(const Ref<PlayerRefresh>& playerRefresh) const {
    if (NotNull(playerRefresh, "playerRefresh")->Id != Id) throw ArgumentError("Trying to update different players");
}

void PlayerLocal::UpdatePlayer(const Ref<PlayerRefresh>& playerRefresh) {
    CheckRefresh(playerRefresh);
    // Parts that the refresh lacks keep their current values.
    if (playerRefresh->UpdatedProfile()) Profile->Update(playerRefresh->Profile);
    if (playerRefresh->UpdatedLevel()) Level->Update(playerRefresh->Level);
    if (playerRefresh->UpdatedCollectibles()) Collectibles->Update(playerRefresh->Collectibles);
    if (playerRefresh->UpdatedLiga()) Liga->Update(playerRefresh->Liga);
    if (playerRefresh->UpdatedBank()) Bank->Update(playerRefresh->Bank);
    if (playerRefresh->UpdatedStats()) Stats->Update(playerRefresh->Stats);
}

Ref<Despesa> PlayerLocal::GastarVida(const Ref<VidasConfig>& vidasConfig) {
    Ref<Despesa> despesa = Bank->GastarVida(vidasConfig);
    // A refused spending leaves the flag alone, so a blocked notice stays blocked. With finite
    // lives, going from 1 to 0 makes the notice due.
    if (despesa->Realizada) LiberaExibicaoDeModalDeSemVida();
    return despesa;
}

}  // namespace Velkor::Quillo::Domain
