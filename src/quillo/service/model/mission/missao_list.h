#pragma once

#include <string>

#include "quillo/domain/mission/mission_list.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Service::Model::Response {

struct Premiacao;
struct PremiacaoRecebida;
struct Premio;

/// One mission.
struct Missao : IApiModel {
    REFLECTED(Missao);
    Ref<Domain::Mission> ToDomain(Domain::PeriodoType tipoDePeriodo, int slotNumber, TimeSpan tempoRestante) const;

    int Pool = 0;
    Domain::MissionGameMode ModoJogo{};
    int Numero = 0;
    std::string Titulo;
    int Progresso = 0;
    int Total = 0;
    Ref<Response::Premio> Premio;
    bool Concluida = false;
    bool PremiacaoRetirada = false;
};

/// The missions of one period, in slot order.
struct MissaoPorPeriodo : IApiModel {
    REFLECTED(MissaoPorPeriodo);
    Ref<Domain::MissionPorPeriodo> ToDomain(Domain::PeriodoType tipoDePeriodo) const;

    ModelList<Missao> Missoes;
    bool Encerrada = false;
    TimeSpan TempoRestante;
};

/// One tier of the milestone track.
struct MissaoMarcoPremiacao : IApiModel {
    REFLECTED(MissaoMarcoPremiacao);
    Ref<Domain::MissionMilestonePrize> ToDomain() const;

    int Total = 0;
    Ref<Response::Premiacao> Premiacao;
};

/// The milestone track.
struct MissaoMarco : IApiModel {
    REFLECTED(MissaoMarco);
    Ref<Domain::MissionMilestone> ToDomain() const;

    TimeSpan TempoRestante;
    int Progresso = 0;
    Ref<MissaoMarcoPremiacao> Primeiro;
    Ref<MissaoMarcoPremiacao> Segundo;
    Ref<MissaoMarcoPremiacao> Terceiro;
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;  ///< May be null.
};

/// The answer of missao/list.
struct MissaoList : PlayerMetaData {
    REFLECTED(MissaoList);
    Ref<Domain::MissionList> ToDomain() const;

    Ref<MissaoPorPeriodo> Diario;
    Ref<MissaoPorPeriodo> Semanal;
    Ref<MissaoMarco> Marco;
};

// These two take the period, slot and time left of the mission that the player acted on, whose place the new one takes.

/// The answer of collecting a mission's prize, plain or doubled.
struct MissaoProgressoPremiacao : PlayerMetaData {
    REFLECTED(MissaoProgressoPremiacao);
    Ref<Domain::MissionPrize> ToDomain(Domain::PeriodoType periodo, int slotNumber, TimeSpan tempoRestante) const;

    Ref<Missao> MissaoProgresso;
    Ref<PremiacaoRecebida> Premiacao;
    Ref<PremiacaoRecebida> PremiacaoPorMarco;  ///< May be null.
    Ref<Response::MissaoResumo> MissaoResumo;  ///< May be null.
};

/// The answer of missao/troca.
struct MissaoProgressoTroca : IApiModel {
    REFLECTED(MissaoProgressoTroca);
    Ref<Domain::MissionTroca> ToDomain(Domain::PeriodoType periodo, int slotNumber, TimeSpan tempoRestante) const;

    Ref<Missao> MissaoProgresso;
    Ref<Response::MissaoResumo> MissaoResumo;
};

}  // namespace Velkor::Quillo::Service::Model::Response
