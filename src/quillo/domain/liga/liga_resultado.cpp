/*
 * Checks the outcome of a league period and derives the tier the player came from.
 */
#include "quillo/domain/liga/liga_resultado.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

LigaResultado::LigaResultado(int posicao, Domain::Transferencia transferencia, Ref<Domain::PremiacaoRecebida> premiacao,
                             bool primeiraVezNaLiga, TierLiga tierAtual)
    : Posicao(NotNegative(posicao, "posicao")), Transferencia(transferencia), PrimeiraVezNaLiga(primeiraVezNaLiga) {
    // Indefinido is a named value, so the IsDefined test further down would not stop it.
    if (transferencia == Transferencia::Indefinido) throw ArgumentOutOfRangeError("transferencia");
    PremiacaoRecebida = NotNull(std::move(premiacao), "premiacao");
    // Master is the highest tier, so there is none above it from which to drop.
    if (tierAtual == TierLiga::Master && transferencia == Transferencia::Rebaixado) {
        throw InvalidOperationError("Não é possível ser rebaixado para a liga master");
    }
    TierAtual = Known(tierAtual, "tierAtual");
    if (!IsDefined(transferencia)) throw ArgumentOutOfRangeError();
    // Undoes the move: promoted to Gold, 3 - 1 gives 2, Silver; relegated to Silver, 2 - (-1)
    // gives 3, Gold.
    TierAnterior = static_cast<TierLiga>(static_cast<int>(tierAtual) - static_cast<int>(transferencia));
}

}  // namespace Velkor::Quillo::Domain
