#pragma once

#include "base/errors.h"
#include "base/ref.h"
#include "base/time_span.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor::Quillo::Domain {

class Custo;
class PowerUpLetterRevealConfig;

/// A game mode with the level at which it opens.
class UnlockableGameMode : public virtual Object {
public:
    UnlockableGameMode() = default;
    UnlockableGameMode(Domain::GameMode gameMode, int levelDesbloqueio)
        : GameMode(gameMode), LevelDesbloqueio(levelDesbloqueio) {}

    Domain::GameMode GameMode = Domain::GameMode::Unknown;
    int LevelDesbloqueio = -1;
};

/// The tuning of the secret word.
class SecretWordGameMode : public UnlockableGameMode {
public:
    SecretWordGameMode(Domain::GameMode gameMode, int levelDesbloqueio, float percentualAcertoNear,
                       float percentualAcertoOnTheWay, Ref<Domain::PowerUpLetterRevealConfig> powerUpLetterRevealConfig)
        : UnlockableGameMode(gameMode, levelDesbloqueio),
          PercentualAcertoNear(percentualAcertoNear),
          PercentualAcertoOnTheWay(percentualAcertoOnTheWay),
          PowerUpLetterRevealConfig(std::move(powerUpLetterRevealConfig)) {}

    // The distances up to which a guess is near or on the way, as percentages of the category's word count.
    float PercentualAcertoNear;
    float PercentualAcertoOnTheWay;
    Ref<Domain::PowerUpLetterRevealConfig> PowerUpLetterRevealConfig;
};

/// The tuning of the consensus mode.
class ConsensusGameMode : public UnlockableGameMode {
public:
    ConsensusGameMode(Domain::GameMode gameMode, int levelDesbloqueio, int vidasIniciais)
        : UnlockableGameMode(gameMode, levelDesbloqueio), VidasIniciais(vidasIniciais) {}

    /// The tries that a match starts with.
    int VidasIniciais;
};

/// The tuning of the marathon.
class MarathonConfig {
public:
    /// Refuses a missing retry cost; the skip cost may be missing.
    explicit MarathonConfig(Ref<Custo> custoRetry, TimeSpan tempoMaximo = {}, TimeSpan tempoContinuar = {},
                            Ref<Custo> custoPular = nullptr, int multiplicadorCustoPular = 0)
        : CustoRetry(NotNull(std::move(custoRetry), "custoRetry")),
          TempoMaximo(tempoMaximo),
          TempoContinuar(tempoContinuar),
          CustoPular(std::move(custoPular)),
          MultiplicadorCustoPular(multiplicadorCustoPular) {}

    /// For entering again before the free entry is due.
    Ref<Custo> CustoRetry;
    TimeSpan TempoMaximo;
    /// Granted by the one continue.
    TimeSpan TempoContinuar;
    Ref<Custo> CustoPular;
    int MultiplicadorCustoPular = 0;
};

using IUnlockableGameMode = UnlockableGameMode;
using ISecretWordGameMode = SecretWordGameMode;
using IConsensusGameMode = ConsensusGameMode;
using IMarathonConfig = MarathonConfig;

}  // namespace Velkor::Quillo::Domain
