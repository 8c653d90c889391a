#include "quillo/service/model/liga/liga_ranking.h"

#include "base/field_table.h"
#include "quillo/service/model/collectibles/player_collectible.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerRanking, (PlayerResumo), Posicao, Pontuacao);
FIELD_TABLE(LigaRanking, (), Id, Tier, Players, ZonaPromocao, ZonaRebaixamento);
FIELD_TABLE(LigaRankingAmigos, (), Players);

Ref<Domain::PlayerRanking> PlayerRanking::ToDomain() const {
    return New<Domain::PlayerRanking>(Id, Profile->ToDomain(), Level->ToDomain(), Posicao, Pontuacao,
                                      Collectibles->ToDomain());
}

Ref<Domain::LigaRanking> LigaRanking::ToDomain() const {
    return New<Domain::LigaRanking>(Id, Tier, ToDomainList(Players), ZonaPromocao, ZonaRebaixamento);
}

Ref<Domain::LigaRankingAmigos> LigaRankingAmigos::ToDomain() const {
    return New<Domain::LigaRankingAmigos>(ToDomainList(Players));
}

}  // namespace Velkor::Quillo::Service::Model::Response
