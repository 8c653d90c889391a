/*
 * Keeps a set of prizes with one entry per type, and adds two such sets together. The constructor
 * merges repeated types, which is why PremioDe can stop at the first match and QuantidadeDe can
 * read a single entry as the total.
 */
#include "quillo/domain/premio/premiacao.h"

#include "base/lists.h"

namespace Velkor::Quillo::Domain {

Premiacao::Premiacao(const std::vector<Ref<Premio>>& premios, std::vector<Ref<CollectibleResumo>> collectibles)
    : Collectibles(std::move(collectibles)) {
    for (Ref<Premio> premio : premios) {
        if (const Ref<Premio> held = PremioDe(premio->Tipo)) {
            Lists::Remove(Premios, held);
            // Makes a new prize because the held one may still be shared with the caller's list.
            // Amounts of 10 and 5 of one type become a single 15, placed at the end.
            premio = New<Premio>(held->Tipo, held->Quantidade + premio->Quantidade);
        }
        Premios.push_back(premio);
    }
}

Ref<Premio> Premiacao::PremioDe(PremioType tipo) const {
    return Lists::FirstOrDefault(Premios, [tipo](const Ref<Premio>& premio) { return premio->Tipo == tipo; });
}

int Premiacao::QuantidadeDe(PremioType tipo) const {
    const Ref<Premio> premio = PremioDe(tipo);
    return premio ? premio->Quantidade : 0;
}

// Sums by type into a new object and leaves both operands unchanged; the collectibles come from
// this one.
Ref<Premiacao> Premiacao::SomarPremiacao(const Ref<Premiacao>& premiacao) const {
    OrderedMap<PremioType, int> totals;
    for (const Ref<Premio>& premio : Premios) totals[premio->Tipo] += premio->Quantidade;
    for (const Ref<Premio>& premio : premiacao->Premios) totals[premio->Tipo] += premio->Quantidade;
    const auto premios =
        Lists::Select(totals, [](const auto& total) { return New<Premio>(total.first, total.second); });
    return New<Premiacao>(premios, Collectibles);
}

PremiacaoLevel::PremiacaoLevel(const std::vector<Ref<Premio>>& premios,
                               std::vector<Ref<CollectibleResumo>> collectibles,
                               std::vector<Ref<AvatarIdentificavel>> avatares)
    : Premiacao(premios, std::move(collectibles)), Avatares(std::move(avatares)) {}

}  // namespace Velkor::Quillo::Domain
