#pragma once

#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_publico.h"

namespace Velkor::Quillo::Domain {

class AccountInfo;
class PlayerLiga;
class PlayerRefresh;

/// The logged-in player. It keeps its parts for life and copies updates into them, so whoever holds one of them always
/// sees current values. Main thread only.
class PlayerLocal : public PlayerPublico {
public:
    PlayerLocal(Guid playerId, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerLiga> liga,
                Ref<PlayerStatsResumo> stats, Ref<PlayerCollectible> collectibles, Ref<PlayerBank> bank,
                Ref<Domain::AccountInfo> accountInfo, bool primeiraVezOnline);

    bool IsSelf(const Ref<PlayerIdentificavel>& playerResumo) const;
    /// Throws, before anything changes, when the refresh is of another player.
    void UpdatePlayer(const Ref<PlayerRefresh>& playerRefresh);
    /// Throws what UpdatePlayer would throw for a refresh it cannot take: none, or one of another player.
    void CheckRefresh(const Ref<PlayerRefresh>& playerRefresh) const;

    Ref<Despesa> SimularDespesa(const Ref<Custo>& custo) const { return Bank->SimularDespesa(custo); }
    Ref<Despesa> FazerDespesa(const Ref<Custo>& custo) { return Bank->Gastar(custo); }
    Ref<Despesa> GastarVida(const Ref<VidasConfig>& vidasConfig);
    void GanharVida(const Ref<VidasConfig>& vidasConfig) { Bank->GanharVida(vidasConfig); }

    bool DeveExibirModalDeSemVidas() const { return !Bank->TemVida() && PodeMostrarModalDeSemVidas; }
    void BloqueiaProximaExibicaoModalDeSemVidas() { PodeMostrarModalDeSemVidas = false; }
    void LiberaExibicaoDeModalDeSemVida() { PodeMostrarModalDeSemVidas = true; }

    /// The same object as the public league summary.
    Ref<PlayerLiga> Liga;
    Ref<PlayerBank> Bank;
    Ref<Domain::AccountInfo> AccountInfo;
    /// The account was registered in this run.
    bool PrimeiraVezOnline;
    bool PodeMostrarModalDeSemVidas = false;
};

using IPlayerLocal = PlayerLocal;

}  // namespace Velkor::Quillo::Domain
