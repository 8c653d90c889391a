#pragma once

#include <vector>

#include "base/time_span.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/gameplay/powerup_type.h"
#include "quillo/domain/partida/partida_identificavel.h"

namespace Velkor::Quillo::Domain {

class DoubleXpRewardedInfo;
class Hint;
class PlayerPublico;
class PlayerRefresh;
class PlayerVersus;
class RodadaJogavel;
class RodadaResultado;
class RodadaSetup;

/// One side of a match.
class PartidaPlayer {
public:
    PartidaPlayer(Ref<Domain::PlayerPublico> playerPublico, int score);

    Ref<Domain::PlayerPublico> PlayerPublico;
    int Score;
};

/// A classic or zen match. Each answer of the server replaces it with a new one, so its counters tell only what was
/// used since then.
class Partida : public PartidaIdentificavel {
public:
    /// A match made on the device, whose first round is still to be set up.
    Partida(Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player, Ref<PartidaPlayer> oponente,
            Ref<RodadaSetup> rodadaCreator, SceneAnalyticsIdentifier origin,
            TipoPartidaAnalyticsIdentifier tipoPartida);
    /// A match from the server, which has a round to play, a result, or both.
    Partida(Guid id, Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player,
            Ref<PartidaPlayer> oponente, Ref<RodadaJogavel> rodadaJogavel, Ref<Domain::RodadaResultado> rodadaResultado,
            Ref<PlayerVersus> versus, TimeSpan duracao, bool finalizada, SceneAnalyticsIdentifier origin,
            TipoPartidaAnalyticsIdentifier tipoPartida, Ref<Domain::PlayerRefresh> playerRefresh,
            Ref<Domain::DoubleXpRewardedInfo> doubleXpRewardedInfo);

    virtual Domain::GameMode GameMode() const { return GameMode_; }
    virtual bool ShouldShowReward() const { return !Finalizada; }

    bool IsPrimeiraRodada() const { return !RodadaResultado; }
    /// The match exists only on the device.
    bool RecemCriada() const { return Id.IsEmpty(); }
    bool CriandoRodada() const { return RodadaCreator != nullptr; }
    bool PodeJogar() const { return RodadaAtual || RodadaCreator; }

    /// Concludes the set-up into the round to play.
    void CriarRodada(const std::vector<Ref<Hint>>& hints);
    void UsouPowerUp(PowerupType type);

    Ref<PartidaPlayer> Player;
    /// Null while a random match has no opponent.
    Ref<PartidaPlayer> Oponente;
    // Each of these is null when the match has none.
    Ref<RodadaJogavel> RodadaAtual;
    Ref<Domain::RodadaResultado> RodadaResultado;
    Ref<RodadaSetup> RodadaCreator;
    Ref<PlayerVersus> Versus;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo;

    TimeSpan Duracao;
    bool Finalizada = false;
    SceneAnalyticsIdentifier Origin = SceneAnalyticsIdentifier::Unknown;
    TipoPartidaAnalyticsIdentifier TipoPartida = TipoPartidaAnalyticsIdentifier::Unknown;
    int PowerUpsUsados = 0;
    int LetrasTrocadas = 0;
    int CategoriasTrocadas = 0;
    int HintsUtilizadas = 0;

protected:
    Partida(Domain::GameMode gameMode, Ref<ILanguage> language, Ref<PartidaPlayer> player, Ref<PartidaPlayer> oponente,
            Guid id);

private:
    Domain::GameMode GameMode_;
};

using IPartidaPlayer = PartidaPlayer;
using IPartida = Partida;

}  // namespace Velkor::Quillo::Domain
