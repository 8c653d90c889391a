/*
 * Converts rewards to domain objects, from a single prize up to everything that a round brought.
 * PremiacaoRecebida gathers the most: prizes, collectibles, three pairs of amounts and the
 * progress in experience, and it reaches the domain as part of RodadaResultado. Nothing is added
 * up here; the numbers are passed on as the server sent them.
 */
#include "quillo/service/model/premio/premiacao.h"

#include "base/field_table.h"
#include "quillo/service/model/avatar/avatar.h"
#include "quillo/service/model/collectibles/collectible_resumo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(Premio, (), Tipo, Quantidade);
FIELD_TABLE(Premiacao, (), Premios, Collectibles);
FIELD_TABLE(PremiacaoLevel, (Premiacao), Avatares);
FIELD_TABLE(PremiacaoCalculadaQuantidade, (), QuantidadeInicial, QuantidadeFinal);
FIELD_TABLE(PremiacaoProgressaoXpInfo, (), LevelInicial, LevelFinal, XpInicial, XpFinal, XpCompleto);
FIELD_TABLE(PremiacaoProgressaoXp, (), ProgressaoPorLevel);
FIELD_TABLE(PremiacaoRecebida, (), Premios, Collectibles, CalculoVidas, CalculoMoedas, CalculoGemas, ProgressaoXp);

Ref<Domain::Premio> Premio::ToDomain() const {
    return New<Domain::Premio>(Tipo, Quantidade);
}

Ref<Domain::Premiacao> Premiacao::ToDomain() const {
    return New<Domain::Premiacao>(ToDomainList(Premios), ToDomainList(Collectibles));
}

Ref<Domain::PremiacaoLevel> PremiacaoLevel::ToDomain() const {
    // The first two lists are inherited from Premiacao, and only Avatares is this struct's own.
    return New<Domain::PremiacaoLevel>(ToDomainList(Premios), ToDomainList(Collectibles), ToDomainList(Avatares));
}

Ref<Domain::IPremiacaoCalculadaQuantidade> PremiacaoCalculadaQuantidade::ToDomain() const {
    // In spite of its prefix the domain type is a class that New can build. A start of 100 and an
    // end of 130 go in as those two numbers, with no gain of 30 worked out.
    return New<Domain::IPremiacaoCalculadaQuantidade>(QuantidadeInicial, QuantidadeFinal);
}

Ref<Domain::PremiacaoProgressaoXpInfo> PremiacaoProgressaoXpInfo::ToDomain() const {
    return New<Domain::PremiacaoProgressaoXpInfo>(LevelInicial, LevelFinal, XpInicial, XpFinal, XpCompleto);
}

Ref<Domain::PremiacaoProgressaoXp> PremiacaoProgressaoXp::ToDomain() const {
    return New<Domain::PremiacaoProgressaoXp>(ToDomainList(ProgressaoPorLevel));
}

Ref<Domain::PremiacaoRecebida> PremiacaoRecebida::ToDomain() const {
    // The last four parts must be present even when nothing changed, since they are dereferenced.
    // The three amounts share a type, so the compiler does not notice a wrong order.
    return New<Domain::PremiacaoRecebida>(ToDomainList(Premios), ToDomainList(Collectibles), CalculoVidas->ToDomain(),
                                          CalculoMoedas->ToDomain(), CalculoGemas->ToDomain(),
                                          ProgressaoXp->ToDomain());
}

}  // namespace Velkor::Quillo::Service::Model::Response
