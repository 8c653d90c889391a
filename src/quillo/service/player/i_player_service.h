#pragma once

#include <vector>

#include "base/date_time.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Custo;
class Despesa;
class PlayerRefresh;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The one way to change the local player. A screen spends first and undoes the spending if the call that it pays for
/// fails; the server's answer then overwrites the wallet.
class IPlayerService : public virtual IService {
public:
    /// What the cost would do to the wallet; nothing changes.
    virtual Ref<Domain::Despesa> SimularDespesa(const Ref<Domain::Custo>& custo) = 0;
    /// A cost that cannot be paid comes back as a refused spending.
    virtual Ref<Domain::Despesa> FazerDespesa(const Ref<Domain::Custo>& custo) = 0;
    // Spendings of nothing.
    virtual Ref<Domain::Despesa> FazerDespesaFree() = 0;
    virtual Ref<Domain::Despesa> FazerDespesaZeroVidas() = 0;
    virtual Ref<Domain::Despesa> GastarVida() = 0;
    /// Reports spendings that have no call of their own to travel with.
    virtual Task<ServiceResponse<>> SincronizarDespesas(std::vector<Ref<Domain::Despesa>> despesas) = 0;
    /// Gives the time until the next life. Throws when the lives are full.
    virtual TimeSpan GanharVida() = 0;
    virtual bool VidasCheias() const = 0;
    /// Applies an update from the server, and announces the features that a new level unlocks.
    virtual void UpdatePlayer(const Ref<Domain::PlayerRefresh>& playerRefresh) = 0;
};

}  // namespace Velkor::Quillo::Service
