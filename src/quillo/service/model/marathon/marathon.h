#pragma once

#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/marathon/marathon_ranking.h"
#include "quillo/service/model/liga/liga_ranking.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Domain {
class MarathonConfig;
class NotificationTracker;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct Premiacao;
struct PremiacaoRecebida;

/// One row of the marathon's ranking, with the prize of its position.
struct MarathonPlayerRanking : PlayerRanking {
    REFLECTED(MarathonPlayerRanking);
    Ref<Domain::MarathonPlayerRanking> ToDomain() const;

    Ref<Response::Premiacao> Premiacao;
};

/// The marathon's ranking.
struct MarathonRanking : IApiModel {
    REFLECTED(MarathonRanking);
    Ref<Domain::MarathonRanking> ToDomain() const;

    ModelList<MarathonPlayerRanking> Players;
};

/// The player's best result in a marathon that has ended.
struct MarathonRankingResultado : PlayerMetaData {
    REFLECTED(MarathonRankingResultado);
    Ref<Domain::MarathonRankingResultado> ToDomain() const;

    int Posicao = 0;
    int Streak = 0;
    int Pontuacao = 0;
    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

/// What the event and its summary share.
struct BaseMarathon : IApiModel {
    REFLECTED(BaseMarathon);

    Domain::MarathonResumoStatus Status{};
    TimeSpan TempoRestante;
    TimeSpan CooldownRetry;
};

/// The answer of marathon/resumo.
struct MarathonResumo : BaseMarathon {
    REFLECTED(MarathonResumo);
    /// Marked as new unless it ends before the last marathon that the player saw.
    Ref<Domain::MarathonResumo> ToDomain(const Ref<Domain::NotificationTracker>& notificationTracker) const;

    int Pontuacao = 0;
};

/// The answer of marathon/get.
struct Marathon : BaseMarathon {
    REFLECTED(Marathon);
    Ref<Domain::Marathon> ToDomain(const Ref<Domain::MarathonConfig>& config) const;

    Ref<MarathonRankingResultado> Resultado;  ///< May be null.
    Ref<MarathonRanking> Ranking;
};

}  // namespace Velkor::Quillo::Service::Model::Response
