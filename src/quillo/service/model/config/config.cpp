/*
 * Converts the whole configuration by letting each section convert itself and then building one
 * domain object from the results. Small sections are converted here, the larger ones in their own
 * models. A section that is bad stops the whole, so a Config is built either from all its sections
 * or not at all.
 */
#include "quillo/service/model/config/config.h"

#include "base/field_table.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/service/model/config/ads_config.h"
#include "quillo/service/model/config/game_mode_config.h"
#include "quillo/service/model/config/global_config.h"
#include "quillo/service/model/config/no_ads_config.h"
#include "quillo/service/model/config/notification_config.h"
#include "quillo/service/model/config/timed_reward_config.h"
#include "quillo/service/model/config/xp_road_config.h"
#include "quillo/service/model/custo/custo.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(EnvironmentConfig, (), FaqUrl, ManageDataUrl);
FIELD_TABLE(LigaConfig, (), MinLevel, LevelTutorialLiga);
FIELD_TABLE(ToolsConfig, (), MonitorBootEvents);
FIELD_TABLE(BotConfig, (), PlayerBot);
FIELD_TABLE(MissionConfig, (), CustoTroca);
FIELD_TABLE(Config, (), Global, Ads, Liga, NoAds, Env, TimedReward, Notification, Tools, Marathon, BotConfig,
            MissaoConfig, PalavraSecretaConfig, PalavraConsensus, XpRoad);

Ref<Domain::EnvironmentConfig> EnvironmentConfig::ToDomain() const {
    return New<Domain::EnvironmentConfig>(FaqUrl, ManageDataUrl);
}

Ref<Domain::LigaConfig> LigaConfig::ToDomain() const {
    return New<Domain::LigaConfig>(MinLevel, LevelTutorialLiga);
}

Ref<Domain::ToolsConfig> ToolsConfig::ToDomain() const {
    return New<Domain::ToolsConfig>(MonitorBootEvents);
}

// The bot's value is wrapped as a player identity, so that the domain does not handle it raw.
Ref<Domain::BotConfig> BotConfig::ToDomain() const {
    return New<Domain::BotConfig>(New<Domain::PlayerIdentificavel>(PlayerBot));
}

// The swap cost is a model of its own and is converted in turn.
Ref<Domain::MissionConfig> MissionConfig::ToDomain() const {
    return New<Domain::MissionConfig>(CustoTroca->ToDomain());
}

Ref<Domain::Config> Config::ToDomain() const {
    // The sections are converted in this order, so that the first bad one is the one reported.
    auto global = Global->ToDomain();
    // Each result gets its own local, because C++ does not fix the order in which the arguments of
    // one call are evaluated.
    auto ads = Ads->ToDomain();
    auto noAds = NoAds->ToDomain();
    auto env = Env->ToDomain();
    // If Liga and Tools were both bad, Liga would be reported, as it is converted first. This
    // order differs from that of the field table.
    auto liga = Liga->ToDomain();
    auto timedReward = TimedReward->ToDomain();
    auto notification = Notification->ToDomain();
    auto tools = Tools->ToDomain();
    auto marathon = Marathon->ToDomain();
    auto bot = BotConfig->ToDomain();
    auto mission = MissaoConfig->ToDomain();
    // The game mode is supplied here and not read from the section, so each section must be paired
    // with its own mode.
    auto secretWord = PalavraSecretaConfig->ToDomain(Domain::GameMode::SecretWord);
    auto consensus = PalavraConsensus->ToDomain(Domain::GameMode::Consensus);
    auto xpRoad = XpRoad->ToDomain();
    // The arguments follow the order of the locals above, which are moved from and must not be
    // used afterwards.
    return New<Domain::Config>(std::move(global), std::move(ads), std::move(noAds), std::move(env), std::move(liga),
                               std::move(timedReward), std::move(notification), std::move(tools), std::move(marathon),
                               std::move(bot), std::move(mission), std::move(secretWord), std::move(consensus),
                               std::move(xpRoad));
}

}  // namespace Velkor::Quillo::Service::Model::Response
