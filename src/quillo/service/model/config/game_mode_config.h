/*
 * Declares the received settings of the game modes. Two modes extend a common base that holds the
 * unlock level, while the marathon stands alone.
 */
#pragma once

#include "quillo/domain/config/game_mode_config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct Custo;

struct UnlockableGameModeConfig : IApiModel {
    REFLECTED(UnlockableGameModeConfig);
    Ref<Domain::UnlockableGameMode> ToDomain(Domain::GameMode gameMode) const;

    int LevelDesbloqueio = 0;
};

struct SecretWordGameModeConfig : UnlockableGameModeConfig {
    REFLECTED(SecretWordGameModeConfig);
    Ref<Domain::SecretWordGameMode> ToDomain(Domain::GameMode gameMode) const;

    float PercentualAcertoMuitoProximo = 0;
    float PercentualAcertoProximo = 0;
    Ref<Custo> CustoChute;
    int SomatorioCustoChute = 0;
};

struct ConsensusGameModeConfig : UnlockableGameModeConfig {
    REFLECTED(ConsensusGameModeConfig);
    Ref<Domain::ConsensusGameMode> ToDomain(Domain::GameMode gameMode) const;

    int QuantidadeTentativas = 0;
};

// Has no unlock level of its own; XpRoadConfig carries LevelDesbloqueioMarathon.
struct MarathonConfig : IApiModel {
    REFLECTED(MarathonConfig);
    Ref<Domain::MarathonConfig> ToDomain() const;

    Ref<Custo> CustoRetry;
    TimeSpan TempoContinuar;
    TimeSpan TempoMaximo;
    Ref<Custo> CustoPular;
    int MultiplicadorCustoPular = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
