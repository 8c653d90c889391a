/*
 * Assembles the server's tuning into one object and checks it on the way in. The small sections
 * check their own numbers and addresses, and the root then refuses any section that is null, so
 * readers can follow its Refs without testing them. After that, the no-ads section is updated
 * through the root.
 */
#include "quillo/domain/config/config.h"

#include "base/errors.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/config/notification_config.h"
#include "quillo/domain/config/timed_reward_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

// A minLevel of 1 is the lowest accepted, whereas levelTutorialLiga may be 0.
LigaConfig::LigaConfig(int minLevel, int levelTutorialLiga)
    : MinLevel(AtLeast(minLevel, 1, "minLevel")),
      LevelTutorialLiga(NotNegative(levelTutorialLiga, "levelTutorialLiga")) {}

EnvironmentConfig::EnvironmentConfig(std::string faqUrl, std::string manageDataUrl)
    : FaqUrl(NotEmpty(std::move(faqUrl), "faqUrl")),
      ManageDataUrl(NotEmpty(std::move(manageDataUrl), "manageDataUrl")) {}

// An empty id stands for having no bot. PlayerBot itself must be set, since it is dereferenced
// without a test.
bool BotConfig::PossuiBot() const {
    return !PlayerBot->Id.IsEmpty();
}

// Several members share their type's name, and inside the class the plain name finds the member,
// hence the Domain:: prefix on those parameter types.
Config::Config(Ref<Domain::GlobalConfig> globalConfig, Ref<Domain::AdsConfig> adsConfig,
               Ref<Domain::NoAdsConfig> noAdsConfig, Ref<EnvironmentConfig> envConfig, Ref<LigaConfig> liga,
               Ref<TimedRewardConfig> timedReward, Ref<NotificationConfig> notification, Ref<ToolsConfig> tools,
               Ref<Domain::MarathonConfig> marathonConfig, Ref<Domain::BotConfig> botConfig,
               Ref<Domain::MissionConfig> missionConfig, Ref<SecretWordGameMode> secretWord,
               Ref<ConsensusGameMode> consensus, Ref<Domain::XpRoadConfig> xpRoadConfig)
    : GlobalConfig(NotNull(std::move(globalConfig), "globalConfig")),
      AdsConfig(NotNull(std::move(adsConfig), "adsConfig")),
      NoAdsConfig(NotNull(std::move(noAdsConfig), "noAdsConfig")),
      EnvConfig(NotNull(std::move(envConfig), "envConfig")),
      Liga(NotNull(std::move(liga), "liga")),
      TimedReward(NotNull(std::move(timedReward), "timedReward")),
      Notification(NotNull(std::move(notification), "notification")),
      Tools(NotNull(std::move(tools), "tools")),
      MarathonConfig(NotNull(std::move(marathonConfig), "marathonConfig")),
      BotConfig(NotNull(std::move(botConfig), "botConfig")),
      MissionConfig(NotNull(std::move(missionConfig), "missionConfig")),
      SecretWord(NotNull(std::move(secretWord), "secretWord")),
      Consensus(NotNull(std::move(consensus), "consensus")),
      XpRoadConfig(NotNull(std::move(xpRoadConfig), "xpRoadConfig")) {}

// Changes the existing section in place instead of swapping the Ref, so whoever already holds that
// section sees the new state.
void Config::UpdateNoAdsConfig(const Ref<NoAdsConfigResumo>& noAdsConfig) {
    NoAdsConfig->Update(NotNull(noAdsConfig, "noAdsConfig"));
}

}  // namespace Velkor::Quillo::Domain
