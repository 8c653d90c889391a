/*
 * Declares the global section of the configuration and the parts nested in it. GlobalConfig refers
 * to its parts through Ref, and its conversion reaches them in turn. Plain values start at zero or
 * false until they are filled in.
 */
#pragma once

#include <string>

#include "quillo/domain/config/global_config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct Custo;
struct UnlockableGameModeConfig;

struct VidasConfig : IApiModel {
    REFLECTED(VidasConfig);
    Ref<Domain::VidasConfig> ToDomain() const;

    TimeSpan Cooldown;
    int Maximo = 0;
    int ValorInicial = 0;
};

struct PowerUp : IApiModel {
    REFLECTED(PowerUp);
    // The model has no field for its type, so the caller must pass the one that fits the entry.
    Ref<Domain::PowerUp> ToDomain(Domain::PowerupType tipo) const;

    // Qualified because the member shares the name of its type.
    Ref<Response::Custo> Custo;
};

struct PowerUpConfig : IApiModel {
    REFLECTED(PowerUpConfig);
    Ref<Domain::PowerUpConfig> ToDomain() const;

    Ref<PowerUp> SortearTodasCategorias;
    Ref<PowerUp> SortearCategoria;
    Ref<PowerUp> GirarRoleta;
    /// Also the price of the marathon's hint.
    Ref<PowerUp> Dica;
    Ref<PowerUp> SortearCategoriaPalavraSecreta;
    Ref<PowerUp> RevelarResposta;
    Ref<PowerUp> OrdenacaoPalavras;
    Ref<PowerUp> DicaConsensus;
    Ref<PowerUp> TamanhoResposta;
};

struct RateAppConfig : IApiModel {
    REFLECTED(RateAppConfig);
    Ref<Domain::RateAppConfig> ToDomain() const;

    bool Enabled = false;
    // Optional, so that a list that was not received differs from an empty one. The conversion
    // requires it to be present.
    std::optional<std::vector<int>> Rodadas;
};

struct HomeConfig : IApiModel {
    REFLECTED(HomeConfig);
    Ref<Domain::HomeConfig> ToDomain() const;

    int Home = 0;
};

struct AttributionGameConfig : IApiModel {
    REFLECTED(AttributionGameConfig);
    Ref<Domain::AttributionGameConfig> ToDomain() const;

    std::string InstallAppId;
};

struct ModalIapConfig : IApiModel {
    REFLECTED(ModalIapConfig);
    Ref<Domain::ModalIapConfig> ToDomain() const;

    bool Enabled = false;
    bool RepeteMes = false;
    int FrequenciaEmDias = 0;
    int DiaInicial = 0;
};

struct GlobalConfig : IApiModel {
    REFLECTED(GlobalConfig);
    Ref<Domain::GlobalConfig> ToDomain() const;

    int CoinsIniciais = 0;
    int MinLevelCardsHome = 0;
    int LevelTutorialEventos = 0;
    Ref<VidasConfig> Vidas;
    // Within GlobalConfig the name PowerUp means this member, the whole set of prices, and not the
    // struct PowerUp that holds a single one.
    Ref<PowerUpConfig> PowerUp;
    Ref<RateAppConfig> RateApp;
    // Only an unlock level is received for this mode, so the base model is enough.
    Ref<UnlockableGameModeConfig> ZenMode;
    Ref<HomeConfig> Home;
    Ref<AttributionGameConfig> AttributionGame;
    Ref<ModalIapConfig> ModalIap;
};

}  // namespace Velkor::Quillo::Service::Model::Response
