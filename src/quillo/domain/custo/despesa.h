#pragma once

#include "base/enum.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerBank;

NAMED_ENUM(DespesaType, Unknown = 0, Free, Coins, Gems, Vidas, Ad);

/// One attempt to pay a cost, or a life, out of the wallet.
class Despesa {
public:
    Despesa(bool realizada, int saldoAnterior, int novoSaldo, Domain::DespesaType despesaType,
            Ref<Domain::PlayerBank> playerBank);

    bool NaoRealizada() const { return !Realizada; }
    int ValorGasto() const { return SaldoAnterior - NovoSaldo; }

    /// Sets the balance back to SaldoAnterior. A free or ad spending has nothing to give back; a refused one throws.
    void Desfazer() const;

    const Domain::DespesaType DespesaType;
    const bool Realizada;
    const int SaldoAnterior;
    /// Negative only in a refused spending, where it tells what is missing.
    const int NovoSaldo;
    const Ref<Domain::PlayerBank> PlayerBank;
};

using IDespesa = Despesa;

}  // namespace Velkor::Quillo::Domain
