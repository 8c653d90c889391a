/*
 * Keeps the balances of coins, gems and lives, and turns each cost into a spending record. Charge
 * builds the record from the balance before and after; the spending methods write the new balance
 * only when the record was realised, and DesfazerDespesa writes the old one back. The next life is
 * stored as a point in time, so the remaining time is worked out on each query.
 */
#include "quillo/domain/player/player_bank.h"

#include "base/format.h"
#include "base/logging.h"
#include "quillo/domain/config/vidas_config.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PlayerBank::PlayerBank(int coins, int vidas, int gems, bool vidasInfinitas, TimeSpan tempoParaProximaVida)
    : DataProximaVida(DateTime::Now() + tempoParaProximaVida),
      Coins_(NotNegative(coins, "coins")),
      Vidas_(NotNegative(vidas, "vidas")),
      Gems_(NotNegative(gems, "gems")),
      VidasInfinitas_(vidasInfinitas) {
    // A negative time is logged but still accepted; the date then lies in the past, which counts
    // as no refill pending.
    if (tempoParaProximaVida < TimeSpan::Zero()) {
        Log::E(this,
               ArgumentError(Strings::Format("Recebido tempoParaProximaVida negativo [{0}]", tempoParaProximaVida)));
    }
}

Ref<Despesa> PlayerBank::SimularDespesa(const Ref<Custo>& custo) {
    switch (custo->Tipo()) {
        case CustoType::Free:
            return Charge(0, 0, DespesaType::Free);
        case CustoType::Coins:
            return Charge(Coins_, custo->Valor(), DespesaType::Coins);
        case CustoType::Gems:
            return Charge(Gems_, custo->Valor(), DespesaType::Gems);
        case CustoType::Ad:
            // An ad touches no balance. Charging 1 against 1 is always covered, and Gastar stores
            // nothing for this type.
            return Charge(1, 1, DespesaType::Ad);
        default:
            throw ArgumentOutOfRangeError("Tipo");
    }
}

Ref<Despesa> PlayerBank::Gastar(const Ref<Custo>& custo) {
    Ref<Despesa> despesa = SimularDespesa(custo);
    if (despesa->NaoRealizada()) return despesa;
    if (despesa->DespesaType == DespesaType::Coins) UpdateCoins(despesa->NovoSaldo);
    if (despesa->DespesaType == DespesaType::Gems) UpdateGems(despesa->NovoSaldo);
    return despesa;
}

Ref<Despesa> PlayerBank::GastarVida(const Ref<VidasConfig>& vidasConfig) {
    Ref<Despesa> despesa = Charge(Vidas_, 1, DespesaType::Vidas);
    if (despesa->NaoRealizada()) return despesa;
    const DateTime now = DateTime::Now();
    const bool refillPending = DataProximaVida > now;
    // A running timer is left alone, so spending a second life does not postpone the refill. With
    // a Maximo of 5, going from 5 to 4 starts the cooldown, going from 4 to 3 keeps the date
    // already set, and going from 7 to 6 starts nothing.
    if (despesa->NovoSaldo < vidasConfig->Maximo && !refillPending) DataProximaVida = now + vidasConfig->Cooldown;
    Vidas_ = despesa->NovoSaldo;
    return despesa;
}

void PlayerBank::GanharVida(const Ref<VidasConfig>& vidasConfig) {
    DataProximaVida = DateTime::Now() + vidasConfig->Cooldown;
    ++Vidas_;
}

// Writes back the recorded balance instead of adding the amount: after spending 30 of 100 coins,
// undoing sets 100 whatever the balance is by then. Undoing a life leaves DataProximaVida as it
// is.
void PlayerBank::DesfazerDespesa(const Despesa& despesa) {
    switch (despesa.DespesaType) {
        case DespesaType::Coins:
            return UpdateCoins(despesa.SaldoAnterior);
        case DespesaType::Gems:
            return UpdateGems(despesa.SaldoAnterior);
        case DespesaType::Vidas:
            Vidas_ = despesa.SaldoAnterior;
            return;
        default:
            throw ArgumentOutOfRangeError("despesa");
    }
}

void PlayerBank::Update(const Ref<PlayerBank>& bank) {
    NotNull(bank, "bank");
    Coins_ = bank->Coins_;
    Vidas_ = bank->Vidas_;
    Gems_ = bank->Gems_;
    VidasInfinitas_ = bank->VidasInfinitas_;
    DataProximaVida = bank->DataProximaVida;
}

void PlayerBank::UpdateCoins(int newBalance) {
    Coins_ = NotNegative(newBalance, "newBalance");
}

void PlayerBank::UpdateGems(int newBalance) {
    Gems_ = NotNegative(newBalance, "newBalance");
}

// An exact match is covered: 30 against 30 leaves 0. A refused spending still carries the
// difference, so 10 against 30 records -20, and callers must check NaoRealizada before they store
// NovoSaldo.
Ref<Despesa> PlayerBank::Charge(int balance, int amount, DespesaType type) {
    return New<Despesa>(balance >= amount, balance, balance - amount, type, Ref<PlayerBank>(this));
}

}  // namespace Velkor::Quillo::Domain
