#include "quillo/domain/config/config.h"

#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

LigaConfig::LigaConfig(int minLevel, int levelTutorialLiga)
    : MinLevel(AtLeast(minLevel, 1, "minLevel")),
      LevelTutorialLiga(NotNegative(levelTutorialLiga, "levelTutorialLiga")) {}

EnvironmentConfig::EnvironmentConfig(std::string faqUrl, std::string manageDataUrl)
    : FaqUrl(NotEmpty(std::move(faqUrl), "faqUrl")),
      ManageDataUrl(NotEmpty(std::move(manageDataUrl), "manageDataUrl")) {}

bool BotConfig::PossuiBot() const {
    return !PlayerBot->Id.IsEmpty();
}

void Config::UpdateNoAdsConfig(const Ref<NoAdsConfigResumo>& noAdsConfig) {
    NoAdsConfig->Update(NotNull(noAdsConfig, "noAdsConfig"));
}

}  // namespace Velkor::Quillo::Domain
