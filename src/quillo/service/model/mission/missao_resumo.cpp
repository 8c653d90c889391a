/*
 * Converts the mission summary, which reports progress without prizes or time left. The top level
 * picks a mission type for each period and hands it down as a string, through the period to each
 * of its missions.
 */
#include "quillo/service/model/mission/missao_resumo.h"

#include "base/field_table.h"
#include "quillo/domain/mission/mission.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(MissaoProgressoResumo, (), Pool, Numero, Titulo, Progresso, Total, Concluida, PremiacaoRetirada);
FIELD_TABLE(MissaoPorPeriodoResumo, (), Missoes, Encerrada);
FIELD_TABLE(MissaoResumo, (), Diario, Semanal);

Ref<Domain::MissionProgresso> MissaoProgressoResumo::ToDomain(const std::string& missionType) const {
    return New<Domain::MissionProgresso>(Pool, Numero, Titulo, Progresso, Total, Concluida, PremiacaoRetirada,
                                         missionType);
}

Ref<Domain::MissionPorPeriodoResumo> MissaoPorPeriodoResumo::ToDomain(const std::string& missionType) const {
    return New<Domain::MissionPorPeriodoResumo>(Encerrada, ToDomainList(Missoes, missionType));
}

Ref<Domain::MissionResumo> MissaoResumo::ToDomain() const {
    using enum Domain::Mission::MissionType;
    // The type travels as the enumerator's name, so renaming Daily or Weekly changes the string
    // that the domain receives.
    return New<Domain::MissionResumo>(Diario->ToDomain(EnumName(Daily)), Semanal->ToDomain(EnumName(Weekly)));
}

}  // namespace Velkor::Quillo::Service::Model::Response
