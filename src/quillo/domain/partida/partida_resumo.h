#pragma once

#include <vector>

#include "base/date_time.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/partida/partida_identificavel.h"

namespace Velkor::Quillo::Domain {

class PlayerResumo;

/// The local player's turn, a result to see, waiting for the opponent, or finished.
NAMED_ENUM(PartidaStatus, Unknown = 0, SeuTurno, VerResultado, Aguardando, Finalizada);

NAMED_ENUM(TipoDesafio, Unknown = 0, SimilarAverageScore, PlaysAtYourPace, ToughChallenge, OnlineNow, Rematch);

/// One side of a match in the match list.
class PartidaPlayerResumo {
public:
    PartidaPlayerResumo(Ref<Domain::PlayerResumo> playerResumo, int score);

    Ref<Domain::PlayerResumo> PlayerResumo;
    int Score;
};

/// One entry of the match list.
class PartidaResumo : public PartidaIdentificavel {
public:
    PartidaResumo(Guid id, Domain::GameMode gameMode, Ref<PartidaPlayerResumo> player,
                  Ref<PartidaPlayerResumo> oponente, TimeSpan expiraEm, PartidaStatus status, bool nudgeLiberado,
                  Ref<ILanguage> language, int numeroRodadas);

    /// Negative once the match has expired.
    TimeSpan ExpiraEm() const { return DataExpiracao - DateTime::Now(); }
    /// The entry offers the player something to do.
    bool PodeAgir() const;
    /// Uses up the nudge, which must be allowed.
    void Cutucar();

    Domain::GameMode GameMode;
    Ref<PartidaPlayerResumo> Player;
    /// May be null.
    Ref<PartidaPlayerResumo> Oponente;
    PartidaStatus Status;
    bool NudgeLiberado;
    int NumeroRodadas;
    /// Local time.
    DateTime DataExpiracao;
};

/// An opponent that the server suggests, and why.
class Desafio {
public:
    Desafio(Ref<PlayerResumo> player, Domain::TipoDesafio tipoDesafio);

    Ref<PlayerResumo> Player;
    Domain::TipoDesafio TipoDesafio;
};

/// The matches and players that the server suggests playing next.
class SugestaoPartida {
public:
    std::vector<Ref<PartidaResumo>> Partidas;
    std::vector<Ref<PlayerResumo>> Players;
};

using IPartidaPlayerResumo = PartidaPlayerResumo;
using IPartidaResumo = PartidaResumo;
using IDesafio = Desafio;
using ISugestaoPartida = SugestaoPartida;

}  // namespace Velkor::Quillo::Domain
