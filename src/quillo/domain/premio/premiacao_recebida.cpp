/*
 * Recasts a credited prize against new balances and answers the XP bar's fills. The set's EndingAt
 * passes each of its three amounts to the helper of the same name and builds a new set from the
 * results. The original is left unchanged, and both sets share one XP progress object.
 */
#include "quillo/domain/premio/premiacao_recebida.h"

#include "quillo/domain/util/xp_fraction.h"

#include <algorithm>

namespace Velkor::Quillo::Domain {
namespace {

Ref<IPremiacaoCalculadaQuantidade> EndingAt(const IPremiacaoCalculadaQuantidade& amount, int balance) {
    auto moved = New<IPremiacaoCalculadaQuantidade>();
    moved->QuantidadeFinal = balance;
    // The size of the change is kept, but the start stops at 0: 100 to 150, moved to end at 170,
    // starts at 120; moved to end at 30, it starts at 0.
    moved->QuantidadeInicial = std::max(balance - amount.Variacao(), 0);
    return moved;
}

}  // namespace

float PremiacaoProgressaoXpInfo::PorcentagemInicial() const {
    return XpFraction(XpInicial, XpCompleto);
}

float PremiacaoProgressaoXpInfo::PorcentagemFinal() const {
    return XpFraction(XpFinal, XpCompleto);
}

bool PremiacaoProgressaoXp::PossuiMudanca() const {
    // Looks at the starting level alone. The empty test must come first, since front() needs an
    // element.
    return !ProgressaoPorLevel.empty() && ProgressaoPorLevel.front()->XpInicial != ProgressaoPorLevel.front()->XpFinal;
}

PremiacaoRecebida::PremiacaoRecebida(const std::vector<Ref<Premio>>& premios,
                                     std::vector<Ref<CollectibleResumo>> collectibles,
                                     Ref<IPremiacaoCalculadaQuantidade> calculoVidas,
                                     Ref<IPremiacaoCalculadaQuantidade> calculoMoedas,
                                     Ref<IPremiacaoCalculadaQuantidade> calculoGemas,
                                     Ref<PremiacaoProgressaoXp> progressaoXp)
    : Premiacao(premios, std::move(collectibles)),
      CalculoVidas(NotNull(calculoVidas, "calculoVidas")),
      CalculoMoedas(NotNull(calculoMoedas, "calculoMoedas")),
      CalculoGemas(NotNull(calculoGemas, "calculoGemas")),
      ProgressaoPremiacaoProgressaoXp(NotNull(progressaoXp, "progressaoPremiacaoProgressaoXp")) {}

// Needs a set built with its amounts, as the inherited constructors leave them null.
Ref<PremiacaoRecebida> PremiacaoRecebida::EndingAt(int vidas, int moedas, int gemas) const {
    return New<PremiacaoRecebida>(Premios, Collectibles, Domain::EndingAt(*CalculoVidas, vidas),
                                  Domain::EndingAt(*CalculoMoedas, moedas), Domain::EndingAt(*CalculoGemas, gemas),
                                  ProgressaoPremiacaoProgressaoXp);
}

}  // namespace Velkor::Quillo::Domain
