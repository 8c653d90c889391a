/*
 * Records the outcome of one attempt to spend and, when it is undone, hands itself back to its
 * wallet.
 */
#include "quillo/domain/custo/despesa.h"

#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

Despesa::Despesa(bool realizada, int saldoAnterior, int novoSaldo, Domain::DespesaType despesaType,
                 Ref<Domain::PlayerBank> playerBank)
    : DespesaType(Known(despesaType, "despesaType")),
      Realizada(realizada),
      SaldoAnterior(NotNegative(saldoAnterior, "saldoAnterior")),
      NovoSaldo(novoSaldo),
      PlayerBank(std::move(playerBank)) {
    // A refused spending may go below zero: a balance of 30 against a price of 50 gives -20.
    if (realizada && novoSaldo < 0) throw InvalidOperationError("Realizando despesa com novo saldo negativo");
    // The parameter was moved from above, so the member is checked.
    NotNull(PlayerBank, "playerBank");
}

void Despesa::Desfazer() const {
    if (!Realizada) throw InvalidOperationError("Não se pode desfazer uma despesa não realizada");
    if (DespesaType == DespesaType::Free || DespesaType == DespesaType::Ad) return;
    PlayerBank->DesfazerDespesa(*this);
}

}  // namespace Velkor::Quillo::Domain
