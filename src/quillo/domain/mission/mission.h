#pragma once

#include <string>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor::Quillo::Domain {

class MissionResumo;
class PremiacaoRecebida;
class Premio;

NAMED_ENUM(PeriodoType, Unknown = 0, Daily = 10, Weekly = 20);

/// The modes as the server numbers them in missions.
NAMED_ENUM(MissionGameMode, Unknown = 0, Versus, Arcade, Marathon, Zen, Consensus, SecretWord);

/// A mode that this version does not know counts as classic.
GameMode ToGameMode(MissionGameMode missionGameMode);

/// A goal of the day or of the week, worth a prize that the player collects by hand.
class Mission {
public:
    NESTED_ENUM(MissionType, Daily = 0, Weekly);

    Mission(int poolNumero, GameMode modoJogo, int numeroIdentificador, std::string titulo, int progresso, int total,
            Ref<Domain::Premio> premio, bool completed, bool premiacaoRetirada, int slotNumber,
            PeriodoType tipoDePeriodo, TimeSpan tempoRestante);

    /// The key that the mission shares with its MissionProgresso: "7_3_Daily".
    std::string PrivateName() const;
    /// Tells this appearance of the mission from those of other days and weeks.
    std::string IdAnalytics() const;

    void SetDoubleRewardCollected() { DoubleRewardCollected = true; }

    int PoolNumero;
    GameMode ModoJogo;
    int NumeroIdentificador;
    int SlotNumber;  ///< The index of its card within the period.
    std::string Titulo;
    Ref<Domain::Premio> Premio;
    int Progresso;
    int Total;
    bool Completed;
    bool PremiacaoRetirada;
    PeriodoType TipoDePeriodo;
    TimeSpan TempoRestante;  ///< As it was received; it does not run down.
    DateTime DataExpiracao;
    bool DoubleRewardCollected = false;
};
using IMission = Mission;

/// What collecting a mission brought.
class MissionPrize {
public:
    Ref<Domain::Mission> Mission;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<Domain::PremiacaoRecebida> PremiacaoMarco;  ///< Null unless the collection reached a milestone.
    Ref<Domain::MissionResumo> MissionResumo;       ///< May be null.
};
using IMissionPrize = MissionPrize;

/// What swapping a mission brought.
class MissionTroca {
public:
    Ref<Domain::Mission> Mission;
    Ref<Domain::MissionResumo> MissionResumo;
};
using IMissionTroca = MissionTroca;

}  // namespace Velkor::Quillo::Domain
