/*
 * Validates the game-wide settings and decides whether the purchase offer modal is due. That
 * decision combines the settings held here with the offer's own creation and last-shown dates.
 */
#include "quillo/domain/config/global_config.h"

#include "quillo/domain/offer/offer_data.h"
#include "quillo/domain/util/date_time_extensions.h"

namespace Velkor::Quillo::Domain {

AttributionGameConfig::AttributionGameConfig(std::string installAppId)
    : InstallAppId(NotEmpty(std::move(installAppId), "installAppId")) {}

bool ModalIapConfig::ShouldShowNow(const Ref<OfferData>& offerData) const {
    using namespace DateTimeExtensions;
    // Read once, so that every test below uses the same moment.
    const DateTime now = DateTime::Now();
    if (!Enabled || DaysPassedFrom(now, offerData->DateCreated) < StartingDay) return false;
    const int daysSinceShown = DaysPassedFrom(now, offerData->LastTimeShow());
    // The first test blocks a second showing on day zero even when FrequencyToShow is 0. With a
    // frequency of 2, one day since the last showing is refused and two days pass.
    if (daysSinceShown <= 0 || daysSinceShown < FrequencyToShow) return false;
    // Without RepeatMonthly, the offer stops showing once the month it was created in is over.
    return RepeatMonthly || IsWithinCurrentMonth(offerData->DateCreated, now);
}

// ClassicMode is not a parameter: it is built here with unlock level 0, while ZenMode comes from
// the caller and must not be null.
GlobalConfig::GlobalConfig(int coinsIniciais, int minLevelCardsHome, int levelTutorialEventos,
                           Ref<Domain::VidasConfig> vidasConfig, Ref<Domain::PowerUpConfig> powerUpConfig,
                           Ref<RateAppConfig> rateApp, Ref<UnlockableGameMode> zenMode, Ref<HomeConfig> home,
                           Ref<Domain::AttributionGameConfig> attributionGameConfig,
                           Ref<Domain::ModalIapConfig> modalIapConfig)
    : CoinsIniciais(NotNegative(coinsIniciais, "coinsIniciais")),
      MinLevelCardsHome(NotNegative(minLevelCardsHome, "minLevelCardsHome")),
      LevelTutorialEventos(NotNegative(levelTutorialEventos, "levelTutorialEventos")),
      VidasConfig(NotNull(vidasConfig, "vidasConfig")),
      PowerUpConfig(NotNull(powerUpConfig, "powerUpConfig")),
      RateApp(NotNull(rateApp, "rateApp")),
      ClassicMode(New<UnlockableGameMode>(GameMode::Classic, 0)),
      ZenMode(NotNull(zenMode, "zenMode")),
      Home(NotNull(home, "home")),
      AttributionGameConfig(NotNull(attributionGameConfig, "attributionGameConfig")),
      ModalIapConfig(NotNull(modalIapConfig, "modalIapConfig")) {}

}  // namespace Velkor::Quillo::Domain
