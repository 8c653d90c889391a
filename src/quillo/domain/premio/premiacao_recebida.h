#pragma once

#include <vector>

#include "quillo/domain/premio/premiacao.h"

namespace Velkor::Quillo::Domain {

/// One currency before and after a prize was credited.
class PremiacaoPremiacaoCalculadaQuantidade {
public:
    int Variacao() const { return QuantidadeFinal - QuantidadeInicial; }
    bool PossuiMudanca() const { return QuantidadeInicial != QuantidadeFinal; }

    int QuantidadeInicial = 0;
    int QuantidadeFinal = 0;
};

using IPremiacaoCalculadaQuantidade = PremiacaoPremiacaoCalculadaQuantidade;

/// The XP gained within one level.
class PremiacaoProgressaoXpInfo {
public:
    bool SubiuDeNivel() const { return XpFinal == XpCompleto; }
    int VariacaoLevel() const { return SubiuDeNivel() ? LevelFinal - LevelInicial : 0; }
    // Fills of the level bar, from 0 to 1.
    float PorcentagemInicial() const;
    float PorcentagemFinal() const;

    int LevelInicial = 0;
    int LevelFinal = 0;
    int XpInicial = 0;
    int XpFinal = 0;
    int XpCompleto = 0;
};

/// The XP that a prize brought, with an entry for every level it passed through, the starting level first.
class PremiacaoProgressaoXp {
public:
    bool PossuiMudanca() const;
    bool SubiuDeNivel() const { return ProgressaoPorLevel.size() > 1; }

    std::vector<Ref<PremiacaoProgressaoXpInfo>> ProgressaoPorLevel;
};

/// A prize set that the server has credited, with what it did to the wallet and the level.
class PremiacaoRecebida : public Premiacao {
public:
    /// Leaves the amounts and the XP progress null.
    using Premiacao::Premiacao;
    PremiacaoRecebida(const std::vector<Ref<Premio>>& premios, std::vector<Ref<CollectibleResumo>> collectibles,
                      Ref<IPremiacaoCalculadaQuantidade> calculoVidas, Ref<IPremiacaoCalculadaQuantidade> calculoMoedas,
                      Ref<IPremiacaoCalculadaQuantidade> calculoGemas, Ref<PremiacaoProgressaoXp> progressaoXp);

    /// The same prize, its amounts moved so that each ends at the balance given: what reached the wallet after it (a
    /// level's prize collected on the XP road) is then counted as already there, and only this prize is counted up.
    Ref<PremiacaoRecebida> EndingAt(int vidas, int moedas, int gemas) const;

    Ref<IPremiacaoCalculadaQuantidade> CalculoVidas;
    Ref<IPremiacaoCalculadaQuantidade> CalculoMoedas;
    Ref<IPremiacaoCalculadaQuantidade> CalculoGemas;
    Ref<PremiacaoProgressaoXp> ProgressaoPremiacaoProgressaoXp;
};

using IPremiacaoProgressaoXpInfo = PremiacaoProgressaoXpInfo;
using IPremiacaoProgressaoXp = PremiacaoProgressaoXp;
using IPremiacaoRecebida = PremiacaoRecebida;

}  // namespace Velkor::Quillo::Domain
