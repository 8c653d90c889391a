#include "quillo/service/model/mission/missao_list.h"

#include "base/field_table.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

using Domain::PeriodoType;

FIELD_TABLE(Missao, (), Pool, ModoJogo, Numero, Titulo, Progresso, Total, Premio, Concluida, PremiacaoRetirada);
FIELD_TABLE(MissaoPorPeriodo, (), Missoes, Encerrada, TempoRestante);
FIELD_TABLE(MissaoMarcoPremiacao, (), Total, Premiacao);
FIELD_TABLE(MissaoMarco, (), TempoRestante, Progresso, Primeiro, Segundo, Terceiro, PremiacaoRecebida);
FIELD_TABLE(MissaoList, (PlayerMetaData), Diario, Semanal, Marco);
FIELD_TABLE(MissaoProgressoPremiacao, (PlayerMetaData), MissaoProgresso, Premiacao, PremiacaoPorMarco, MissaoResumo);
FIELD_TABLE(MissaoProgressoTroca, (), MissaoProgresso, MissaoResumo);

Ref<Domain::Mission> Missao::ToDomain(PeriodoType tipoDePeriodo, int slotNumber, TimeSpan tempoRestante) const {
    // The first arguments are the mission's own data, with the game mode mapped to the domain's;
    // the last three are the place that the caller assigns to it.
    return New<Domain::Mission>(Pool, Domain::ToGameMode(ModoJogo), Numero, Titulo, Progresso, Total,
                                Premio->ToDomain(), Concluida, PremiacaoRetirada, slotNumber, tipoDePeriodo,
                                tempoRestante);
}

Ref<Domain::MissionPorPeriodo> MissaoPorPeriodo::ToDomain(PeriodoType tipoDePeriodo) const {
    std::vector<Ref<Domain::Mission>> missions;
    for (const Ref<Missao>& missao : Required(Missoes, "missoes")) {
        // The slot is the number of missions converted so far, counted before this one is added:
        // the first gets 0, the second 1, the third 2. Reordering the answer's list therefore
        // moves missions between slots. Every mission shares the time left of its period.
        missions.push_back(missao->ToDomain(tipoDePeriodo, Lists::Count(missions), TempoRestante));
    }
    return New<Domain::MissionPorPeriodo>(Encerrada, TempoRestante, tipoDePeriodo, std::move(missions));
}

Ref<Domain::MissionMilestonePrize> MissaoMarcoPremiacao::ToDomain() const {
    return New<Domain::MissionMilestonePrize>(Total, Premiacao->ToDomain());
}

Ref<Domain::MissionMilestone> MissaoMarco::ToDomain() const {
    // All three tiers are required, while the prize received is null when the answer has none.
    return New<Domain::MissionMilestone>(TempoRestante, Progresso, Primeiro->ToDomain(), Segundo->ToDomain(),
                                         Terceiro->ToDomain(), ToDomainOrNull(PremiacaoRecebida));
}

Ref<Domain::MissionList> MissaoList::ToDomain() const {
    // The period is not read from the answer; it follows from the member in which the missions
    // arrive.
    return New<Domain::MissionList>(Diario->ToDomain(PeriodoType::Daily), Semanal->ToDomain(PeriodoType::Weekly),
                                    Marco->ToDomain());
}

Ref<Domain::MissionPrize> MissaoProgressoPremiacao::ToDomain(PeriodoType periodo, int slotNumber,
                                                             TimeSpan tempoRestante) const {
    // Only the new mission and the prize itself are required here.
    return New<Domain::MissionPrize>(MissaoProgresso->ToDomain(periodo, slotNumber, tempoRestante),
                                     Premiacao->ToDomain(), ToDomainOrNull(PremiacaoPorMarco),
                                     ToDomainOrNull(MissaoResumo));
}

Ref<Domain::MissionTroca> MissaoProgressoTroca::ToDomain(PeriodoType periodo, int slotNumber,
                                                         TimeSpan tempoRestante) const {
    // Unlike in the answer to collecting a prize, the summary is required here.
    return New<Domain::MissionTroca>(MissaoProgresso->ToDomain(periodo, slotNumber, tempoRestante),
                                     MissaoResumo->ToDomain());
}

}  // namespace Velkor::Quillo::Service::Model::Response
