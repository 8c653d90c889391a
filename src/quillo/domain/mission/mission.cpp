/*
 * Translates the mission modes into game modes and builds missions with their expiry and their
 * text keys. The expiry is fixed at construction, and the analytics id extends the private name
 * with it.
 */
#include "quillo/domain/mission/mission.h"

#include "base/format.h"

namespace Velkor::Quillo::Domain {

GameMode ToGameMode(MissionGameMode missionGameMode) {
    switch (missionGameMode) {
        case MissionGameMode::Unknown:
            return GameMode::Unknown;
        // The two enums name this mode differently: Arcade becomes Ladder.
        case MissionGameMode::Arcade:
            return GameMode::Ladder;
        case MissionGameMode::Marathon:
            return GameMode::Marathon;
        case MissionGameMode::Zen:
            return GameMode::Zen;
        case MissionGameMode::Consensus:
            return GameMode::Consensus;
        case MissionGameMode::SecretWord:
            return GameMode::SecretWord;
        // Versus lands here along with numbers that the enum lacks; Unknown has its own case and
        // stays Unknown.
        default:
            return GameMode::Classic;
    }
}

Mission::Mission(int poolNumero, GameMode modoJogo, int numeroIdentificador, std::string titulo, int progresso,
                 int total, Ref<Domain::Premio> premio, bool completed, bool premiacaoRetirada, int slotNumber,
                 PeriodoType tipoDePeriodo, TimeSpan tempoRestante)
    : PoolNumero(poolNumero),
      ModoJogo(modoJogo),
      NumeroIdentificador(numeroIdentificador),
      SlotNumber(slotNumber),
      Titulo(std::move(titulo)),
      Premio(std::move(premio)),
      Progresso(progresso),
      Total(total),
      Completed(completed),
      PremiacaoRetirada(premiacaoRetirada),
      TipoDePeriodo(tipoDePeriodo),
      TempoRestante(tempoRestante),
      DataExpiracao(DateTime::Now() + tempoRestante) {}

// The identifier comes before the pool, so mission 7 of pool 3 gives "7_3_Daily". Changing the
// order or the separator breaks the match with MissionProgresso.
std::string Mission::PrivateName() const {
    return Strings::Format("{0}_{1}_{2}", NumeroIdentificador, PoolNumero, TipoDePeriodo);
}

std::string Mission::IdAnalytics() const {
    // The expiry is written as a short date in the current culture, so the text differs between
    // cultures.
    return Strings::Format(Culture::Current(), "{0}_{1:d}", PrivateName(), DataExpiracao);
}

}  // namespace Velkor::Quillo::Domain
