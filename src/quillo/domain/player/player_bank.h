#pragma once

#include "base/date_time.h"
#include "base/ref.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"

namespace Velkor::Quillo::Domain {

class VidasConfig;

/// The local player's wallet: the one place where the device changes a balance. The server stays authoritative, and
/// every refresh that carries a wallet overwrites this one.
class PlayerBank : public virtual Object {
public:
    PlayerBank() = default;
    PlayerBank(int coins, int vidas, int gems, bool vidasInfinitas, TimeSpan tempoParaProximaVida);

    int Coins() const { return Coins_; }
    int Vidas() const { return Vidas_; }
    int Gems() const { return Gems_; }
    bool VidasInfinitas() const { return VidasInfinitas_; }
    bool TemVida() const { return VidasInfinitas_ || Vidas_ > 0; }
    /// Negative once the life is due.
    TimeSpan TempoParaProximaVida() const { return DataProximaVida - DateTime::Now(); }

    /// The spending that the cost would cause; no balance changes.
    Ref<Despesa> SimularDespesa(const Ref<Custo>& custo);
    /// A cost that cannot be paid comes back as a refused spending.
    Ref<Despesa> Gastar(const Ref<Custo>& custo);
    /// Starts the refill timer unless it already runs. Infinite lives are for the caller to consider.
    Ref<Despesa> GastarVida(const Ref<VidasConfig>& vidasConfig);
    /// Restarts the refill timer. The maximum is for the caller to consider.
    void GanharVida(const Ref<VidasConfig>& vidasConfig);
    /// Throws for a spending that has no balance behind it.
    void DesfazerDespesa(const Despesa& despesa);

    void Update(const Ref<PlayerBank>& bank);
    void UpdateCoins(int newBalance);
    void UpdateGems(int newBalance);

    /// Local time; in the past while no refill is pending.
    DateTime DataProximaVida;

private:
    Ref<Despesa> Charge(int balance, int amount, DespesaType type);

    int Coins_ = 0;
    int Vidas_ = 0;
    int Gems_ = 0;
    bool VidasInfinitas_ = false;
};

using IPlayerBank = PlayerBank;

}  // namespace Velkor::Quillo::Domain
