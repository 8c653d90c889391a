#pragma once

#include <string>

#include "quillo/domain/partida/partida.h"
#include "quillo/service/model/partida/rodada.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Domain {
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class ILanguageService;
}

namespace Velkor::Quillo::Service::Model::Response {

struct DoubleXpRewardedInfo;
struct PlayerPublico;
struct PlayerVersus;

struct PartidaPlayer : IApiModel {
    REFLECTED(PartidaPlayer);
    /// The opponent's side.
    Ref<Domain::PartidaPlayer> ToDomain() const;
    /// The local player's side, which takes nothing but the score from the answer.
    Ref<Domain::PartidaPlayer> ToDomain(const Ref<Domain::PlayerLocal>& playerLocal) const;

    Ref<PlayerPublico> Player;
    int Score = 0;
};

struct Partida : PlayerMissionMetaData {
    REFLECTED(Partida);
    /// `tempoRealDeJogo` is the time of the round just sent, or zero when the match is merely opened.
    Ref<Domain::Partida> ToDomain(const Ref<ILanguageService>& languageService,
                                  const Ref<Domain::PlayerLocal>& playerLocal, Domain::SceneAnalyticsIdentifier origin,
                                  Domain::TipoPartidaAnalyticsIdentifier tipoPartida, TimeSpan tempoRealDeJogo) const;

    Guid Id;
    Ref<PlayerVersus> Versus;
    Ref<PartidaPlayer> Player;
    Ref<PartidaPlayer> Oponente;
    Ref<Response::RodadaJogavel> RodadaJogavel;
    Ref<Response::RodadaResultado> RodadaResultado;
    Ref<DoubleXpRewardedInfo> RewardDoubleXpInfo;
    bool Finalizada = false;
    std::string Language;
    Domain::GameMode GameMode{};
    TimeSpan Duracao;
};

}  // namespace Velkor::Quillo::Service::Model::Response
