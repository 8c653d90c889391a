#include "quillo/service/model/config/game_mode_config.h"

#include "base/field_table.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(UnlockableGameModeConfig, (), LevelDesbloqueio);
// The parentheses name the base, whose table already lists LevelDesbloqueio, so it is not repeated
// here.
FIELD_TABLE(SecretWordGameModeConfig, (UnlockableGameModeConfig), PercentualAcertoMuitoProximo, PercentualAcertoProximo,
            CustoChute, SomatorioCustoChute);
FIELD_TABLE(ConsensusGameModeConfig, (UnlockableGameModeConfig), QuantidadeTentativas);
FIELD_TABLE(MarathonConfig, (), CustoRetry, TempoContinuar, TempoMaximo, CustoPular, MultiplicadorCustoPular);

Ref<Domain::UnlockableGameMode> UnlockableGameModeConfig::ToDomain(Domain::GameMode gameMode) const {
    return New<Domain::UnlockableGameMode>(gameMode, LevelDesbloqueio);
}

Ref<Domain::SecretWordGameMode> SecretWordGameModeConfig::ToDomain(Domain::GameMode gameMode) const {
    // The guess price and its increment travel as a letter-reveal power-up of type
    // DicaPalavraSecreta, not as separate arguments. CustoChute has to be set.
    const auto letterReveal = New<Domain::PowerUpLetterRevealConfig>(CustoChute->ToDomain(), SomatorioCustoChute,
                                                                     Domain::PowerupType::DicaPalavraSecreta);
    return New<Domain::SecretWordGameMode>(gameMode, LevelDesbloqueio, PercentualAcertoMuitoProximo,
                                           PercentualAcertoProximo, letterReveal);
}

Ref<Domain::ConsensusGameMode> ConsensusGameModeConfig::ToDomain(Domain::GameMode gameMode) const {
    return New<Domain::ConsensusGameMode>(gameMode, LevelDesbloqueio, QuantidadeTentativas);
}

Ref<Domain::MarathonConfig> MarathonConfig::ToDomain() const {
    // TempoMaximo goes before TempoContinuar, the reverse of the declaration order. Both are
    // TimeSpan, so the compiler would accept them swapped.
    return New<Domain::MarathonConfig>(CustoRetry->ToDomain(), TempoMaximo, TempoContinuar, CustoPular->ToDomain(),
                                       MultiplicadorCustoPular);
}

}  // namespace Velkor::Quillo::Service::Model::Response
