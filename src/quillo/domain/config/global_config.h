#pragma once

#include <string>
#include <vector>

#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/config/vidas_config.h"

namespace Velkor::Quillo::Domain {

class OfferData;

/// When the player is asked to rate the game.
class RateAppConfig {
public:
    bool Enabled = false;
    /// The counts of rounds played at which to ask.
    std::vector<int> Rodadas;
};

NAMED_ENUM(HomeLayouts, Unknown = 0, Default, Variante);

/// The layout of the home tab. This version shows the default one, whichever the server names.
class HomeConfig {
public:
    HomeLayouts ModeloAtual = HomeLayouts::Default;
};

/// What invitation links need to know of the game.
class AttributionGameConfig {
public:
    explicit AttributionGameConfig(std::string installAppId);

    std::string InstallAppId;
};

/// The schedule of the purchase-offer modal.
class ModalIapConfig {
public:
    bool ShouldShowNow(const Ref<OfferData>& offerData) const;

    bool Enabled = false;
    /// The offer goes on after the month in which its record was made.
    bool RepeatMonthly = false;
    /// The least number of days between two showings.
    int FrequencyToShow = 0;
    /// The days from the making of the record to the first showing.
    int StartingDay = 0;
};

/// The part of the configuration that belongs to no single feature.
class GlobalConfig {
public:
    GlobalConfig(int coinsIniciais, int minLevelCardsHome, int levelTutorialEventos,
                 Ref<Domain::VidasConfig> vidasConfig, Ref<Domain::PowerUpConfig> powerUpConfig,
                 Ref<RateAppConfig> rateApp, Ref<UnlockableGameMode> zenMode, Ref<HomeConfig> home,
                 Ref<Domain::AttributionGameConfig> attributionGameConfig, Ref<Domain::ModalIapConfig> modalIapConfig);

    int CoinsIniciais;
    int MinLevelCardsHome;
    int LevelTutorialEventos;
    Ref<Domain::VidasConfig> VidasConfig;
    Ref<Domain::PowerUpConfig> PowerUpConfig;
    Ref<RateAppConfig> RateApp;
    Ref<UnlockableGameMode> ClassicMode;
    Ref<UnlockableGameMode> ZenMode;
    Ref<HomeConfig> Home;
    Ref<Domain::AttributionGameConfig> AttributionGameConfig;
    Ref<Domain::ModalIapConfig> ModalIapConfig;
};

using IRateAppConfig = RateAppConfig;
using IHomeConfig = HomeConfig;
using IAttributionGameConfig = AttributionGameConfig;
using IModalIapConfig = ModalIapConfig;
using IGlobalConfig = GlobalConfig;

}  // namespace Velkor::Quillo::Domain
