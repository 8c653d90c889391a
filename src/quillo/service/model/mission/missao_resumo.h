#pragma once

#include <string>

#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// How far one mission has come.
struct MissaoProgressoResumo : IApiModel {
    REFLECTED(MissaoProgressoResumo);
    Ref<Domain::MissionProgresso> ToDomain(const std::string& missionType) const;

    int Pool = 0;
    int Numero = 0;
    std::string Titulo;
    int Progresso = 0;
    int Total = 0;
    bool Concluida = false;
    bool PremiacaoRetirada = false;
};

/// The progress of one period's missions.
struct MissaoPorPeriodoResumo : IApiModel {
    REFLECTED(MissaoPorPeriodoResumo);
    Ref<Domain::MissionPorPeriodoResumo> ToDomain(const std::string& missionType) const;

    ModelList<MissaoProgressoResumo> Missoes;
    bool Encerrada = false;
};

/// The answer of missao/resumo, which also rides along with the end of every match.
struct MissaoResumo : IApiModel {
    REFLECTED(MissaoResumo);
    Ref<Domain::MissionResumo> ToDomain() const;

    Ref<MissaoPorPeriodoResumo> Diario;
    Ref<MissaoPorPeriodoResumo> Semanal;
};

}  // namespace Velkor::Quillo::Service::Model::Response
