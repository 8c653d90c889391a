/*
 * Turns the server's answer about a match into the domain's match, joining what the answer says
 * with what the caller already holds. The language is looked up from its code, while the local
 * player, the analytics identifiers and the time of play are handed in. The missions in the
 * inherited base do not go into the result and have to be fetched with GetMissionResumo.
 */
#include "quillo/service/model/partida/partida.h"

#include "base/field_table.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/language/i_language_service.h"
#include "quillo/service/model/ads/double_xp_rewarded_info.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/profile/player_stats.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PartidaPlayer, (), Player, Score);
FIELD_TABLE(Partida, (PlayerMissionMetaData), Id, Versus, Player, Oponente, RodadaJogavel, RodadaResultado,
            RewardDoubleXpInfo, Finalizada, Language, GameMode, Duracao);

Ref<Domain::PartidaPlayer> PartidaPlayer::ToDomain() const {
    return New<Domain::PartidaPlayer>(Player->ToDomain(), Score);
}

Ref<Domain::PartidaPlayer> PartidaPlayer::ToDomain(const Ref<Domain::PlayerLocal>& playerLocal) const {
    return New<Domain::PartidaPlayer>(playerLocal, Score);
}

Ref<Domain::Partida> Partida::ToDomain(const Ref<ILanguageService>& languageService,
                                       const Ref<Domain::PlayerLocal>& playerLocal,
                                       Domain::SceneAnalyticsIdentifier origin,
                                       Domain::TipoPartidaAnalyticsIdentifier tipoPartida,
                                       TimeSpan tempoRealDeJogo) const {
    return New<Domain::Partida>(Id, GameMode, languageService->GetLanguageByCode(Language),
                                Player->ToDomain(playerLocal), ToDomainOrNull(Oponente), ToDomainOrNull(RodadaJogavel),
                                ToDomainOrNull(RodadaResultado, tempoRealDeJogo), ToDomainOrNull(Versus), Duracao,
                                Finalizada, origin, tipoPartida, GetPlayerRefresh(),
                                ToDomainOrNull(RewardDoubleXpInfo));
}

}  // namespace Velkor::Quillo::Service::Model::Response
