#include "quillo/domain/premio/premiacao_recebida.h"

#include "quillo/domain/util/xp_fraction.h"

namespace Velkor::Quillo::Domain {

float PremiacaoProgressaoXpInfo::PorcentagemInicial() const {
    return XpFraction(XpInicial, XpCompleto);
}

float PremiacaoProgressaoXpInfo::PorcentagemFinal() const {
    return XpFraction(XpFinal, XpCompleto);
}

bool PremiacaoProgressaoXp::PossuiMudanca() const {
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

}  // namespace Velkor::Quillo::Domain
