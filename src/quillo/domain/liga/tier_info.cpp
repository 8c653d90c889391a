/*
 * Builds the prize table of a league tier and, once at construction, cuts the prizes by position
 * into runs of equal gems, which share their prize objects with the full list.
 */
#include "quillo/domain/liga/tier_info.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

namespace {

int GemsOf(const Ref<PremioLiga>& prize) {
    return prize->QuantidadeDe(PremioType::Gems);
}

}  // namespace

PremioLiga::PremioLiga(int posicao, const std::vector<Ref<Premio>>& premios,
                       std::vector<Ref<CollectibleResumo>> collectibles)
    : Premiacao(premios, std::move(collectibles)), Posicao(AtLeast(posicao, 1, "posicao")) {}

TierInfo::TierInfo(TierLiga tier, std::vector<Ref<PremioLiga>> premiacaoPorPosicao, Ref<Premiacao> premiacaoPorPromocao,
                   Ref<Premiacao> premiacaoDeAcesso)
    : Tier(Known(tier, "tier")),
      PremiacaoPorPosicao(std::move(premiacaoPorPosicao)),
      PremiacaoPorPromocao(NotNull(std::move(premiacaoPorPromocao), "premiacaoPorPromocao")),
      PremiacaoDeAcesso(NotNull(std::move(premiacaoDeAcesso), "premiacaoDeAcesso")) {
    auto& runs = RangesDePremiosRepetidos;
    for (const Ref<PremioLiga>& prize : PremiacaoPorPosicao) {
        // Only the last run is compared, so order matters: gems of 50, 50, 20, 50 give runs of
        // two, one and one. A run gets its first prize right after it is opened, which keeps
        // front() valid.
        if (runs.empty() || GemsOf(runs.back().front()) != GemsOf(prize)) runs.emplace_back();
        runs.back().push_back(prize);
    }
}

}  // namespace Velkor::Quillo::Domain
