#include "quillo/service/model/liga/liga_prizes.h"

#include "base/field_table.h"
#include "quillo/service/model/collectibles/collectible_resumo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(LigaResultado, (PlayerMetaData), Posicao, Transferencia, PremiacaoRecebida);
FIELD_TABLE(PremioLiga, (Premiacao), Posicao);
FIELD_TABLE(TierInfo, (), Tier, PremiacaoPorPosicao, PremiacaoPorPromocao, PremiacaoDeAcesso);
FIELD_TABLE(TierList, (), Tiers);

Ref<Domain::LigaResultado> LigaResultado::ToDomain(bool primeiraVezNaLiga, Domain::TierLiga tierAtual) const {
    return New<Domain::LigaResultado>(Posicao, Transferencia, PremiacaoRecebida->ToDomain(), primeiraVezNaLiga,
                                      tierAtual);
}

Ref<Domain::PremioLiga> PremioLiga::ToDomain() const {
    return New<Domain::PremioLiga>(Posicao, ToDomainList(Premios), ToDomainList(Collectibles));
}

Ref<Domain::TierInfo> TierInfo::ToDomain() const {
    return New<Domain::TierInfo>(Tier, ToDomainList(PremiacaoPorPosicao), PremiacaoPorPromocao->ToDomain(),
                                 PremiacaoDeAcesso->ToDomain());
}

std::vector<Ref<Domain::TierInfo>> TierList::ToDomain() const {
    return ToDomainList(Tiers);
}

}  // namespace Velkor::Quillo::Service::Model::Response
