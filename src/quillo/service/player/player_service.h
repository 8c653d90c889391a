/*
 * Declares the wallet operations, which act on the local player and the current configuration, so
 * no balance or limit is cached here that could go stale.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/player/i_player_service.h"

namespace Velkor::Quillo::Domain {
class VidasConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Changes the local player's wallet, and reports when it runs low. It keeps nothing itself.
class PlayerService : public GameService, public virtual IPlayerService {
public:
    using GameService::GameService;

    Ref<Domain::Despesa> SimularDespesa(const Ref<Domain::Custo>& custo) override;
    Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo) override;
    Ref<Domain::Despesa> FazerDespesaFree() override;
    Ref<Domain::Despesa> FazerDespesaZeroVidas() override;
    Ref<Domain::Despesa> GastarVida() override;
    Task<ServiceResponse<>> SincronizarDespesas(std::vector<Ref<Domain::Despesa>> despesas) override;
    TimeSpan GanharVida() override;
    bool VidasCheias() const override;
    void UpdatePlayer(const Ref<Domain::PlayerRefresh>& playerRefresh) override;

private:
    // Has the same name as the type it returns. Inside the class the bare name means this method,
    // so the type needs its Domain qualifier here.
    Ref<Domain::VidasConfig> VidasConfig() const;
};

}  // namespace Velkor::Quillo::Service
