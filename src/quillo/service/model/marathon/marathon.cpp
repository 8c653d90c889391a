#include "quillo/service/model/marathon/marathon.h"

#include "base/field_table.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/events_hall/notification_tracker.h"
#include "quillo/service/model/collectibles/player_collectible.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(MarathonPlayerRanking, (PlayerRanking), Premiacao);
FIELD_TABLE(MarathonRanking, (), Players);
FIELD_TABLE(MarathonRankingResultado, (PlayerMetaData), Posicao, Streak, Pontuacao, PremiacaoRecebida);
FIELD_TABLE(BaseMarathon, (), Status, TempoRestante, CooldownRetry);
FIELD_TABLE(MarathonResumo, (BaseMarathon), Pontuacao);
FIELD_TABLE(Marathon, (BaseMarathon), Resultado, Ranking);

Ref<Domain::MarathonPlayerRanking> MarathonPlayerRanking::ToDomain() const {
    return New<Domain::MarathonPlayerRanking>(Id, Profile->ToDomain(), Level->ToDomain(), Posicao, Pontuacao,
                                              Collectibles->ToDomain(), Premiacao->ToDomain());
}

Ref<Domain::MarathonRanking> MarathonRanking::ToDomain() const {
    return New<Domain::MarathonRanking>(ToDomainList(Players));
}

Ref<Domain::MarathonRankingResultado> MarathonRankingResultado::ToDomain() const {
    return New<Domain::MarathonRankingResultado>(Posicao, Streak, Pontuacao, PremiacaoRecebida->ToDomain(),
                                                 GetPlayerRefresh());
}

Ref<Domain::MarathonResumo> MarathonResumo::ToDomain(
    const Ref<Domain::NotificationTracker>& notificationTracker) const {
    const bool isNew = notificationTracker->DataFimDoUltimoMarathon <= DateTime::Now() + TempoRestante;
    return New<Domain::MarathonResumo>(Status, Pontuacao, TempoRestante, CooldownRetry, isNew);
}

Ref<Domain::Marathon> Marathon::ToDomain(const Ref<Domain::MarathonConfig>& config) const {
    return New<Domain::Marathon>(Status, TempoRestante, config->CustoRetry, CooldownRetry, Ranking->ToDomain(),
                                 ToDomainOrNull(Resultado));
}

}  // namespace Velkor::Quillo::Service::Model::Response
