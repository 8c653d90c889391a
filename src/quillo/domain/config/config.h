#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class AdsConfig;
class ConsensusGameMode;
class Custo;
class GlobalConfig;
class MarathonConfig;
class NoAdsConfig;
class NoAdsConfigResumo;
class NotificationConfig;
class PlayerIdentificavel;
class SecretWordGameMode;
class TimedRewardConfig;
class XpRoadConfig;

/// When leagues open to a player.
class LigaConfig {
public:
    LigaConfig(int minLevel, int levelTutorialLiga);

    int MinLevel;
    int LevelTutorialLiga;
};

/// The pages that the settings screen opens.
class EnvironmentConfig {
public:
    EnvironmentConfig(std::string faqUrl, std::string manageDataUrl);

    std::string FaqUrl;
    std::string ManageDataUrl;
};

/// Switches for diagnostics.
class ToolsConfig {
public:
    bool MonitorBootEvents = false;
};

/// The opponent of a new player's first match.
class BotConfig {
public:
    bool PossuiBot() const;

    Ref<PlayerIdentificavel> PlayerBot;
};

/// What swapping a mission costs.
class MissionConfig {
public:
    Ref<Custo> CustoTrocar;
};

/// Everything about the game that the server tunes. Every section is present, and only the no-ads state and the timed
/// rewards change after it is loaded.
class Config {
public:
    /// Refuses a missing section.
    Config(Ref<Domain::GlobalConfig> globalConfig, Ref<Domain::AdsConfig> adsConfig,
           Ref<Domain::NoAdsConfig> noAdsConfig, Ref<EnvironmentConfig> envConfig, Ref<LigaConfig> liga,
           Ref<TimedRewardConfig> timedReward, Ref<NotificationConfig> notification, Ref<ToolsConfig> tools,
           Ref<Domain::MarathonConfig> marathonConfig, Ref<Domain::BotConfig> botConfig,
           Ref<Domain::MissionConfig> missionConfig, Ref<SecretWordGameMode> secretWord,
           Ref<ConsensusGameMode> consensus, Ref<Domain::XpRoadConfig> xpRoadConfig);

    /// Keeps the counts of matches granted and played.
    void UpdateNoAdsConfig(const Ref<NoAdsConfigResumo>& noAdsConfig);

    Ref<Domain::GlobalConfig> GlobalConfig;
    Ref<Domain::AdsConfig> AdsConfig;
    Ref<Domain::NoAdsConfig> NoAdsConfig;
    Ref<EnvironmentConfig> EnvConfig;
    Ref<LigaConfig> Liga;
    Ref<TimedRewardConfig> TimedReward;
    Ref<NotificationConfig> Notification;
    Ref<ToolsConfig> Tools;
    Ref<Domain::MarathonConfig> MarathonConfig;
    Ref<Domain::BotConfig> BotConfig;
    Ref<Domain::MissionConfig> MissionConfig;
    Ref<SecretWordGameMode> SecretWord;
    Ref<ConsensusGameMode> Consensus;
    Ref<Domain::XpRoadConfig> XpRoadConfig;
};

using ILigaConfig = LigaConfig;
using IEnvironmentConfig = EnvironmentConfig;
using IToolsConfig = ToolsConfig;
using IBotConfig = BotConfig;
using IMissionConfig = MissionConfig;
using IConfig = Config;

}  // namespace Velkor::Quillo::Domain
