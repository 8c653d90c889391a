#pragma once

#include <string>

#include "base/guid.h"
#include "quillo/domain/config/config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

// Only Ref members name these types here, so a declaration is enough. Code that converts or reads
// one of these sections must include that section's own header.
struct AdsConfig;
struct ConsensusGameModeConfig;
struct Custo;
struct GlobalConfig;
struct MarathonConfig;
struct NoAdsConfig;
struct NotificationConfig;
struct SecretWordGameModeConfig;
struct TimedRewardConfig;
struct XpRoadConfig;

struct EnvironmentConfig : IApiModel {
    REFLECTED(EnvironmentConfig);
    Ref<Domain::EnvironmentConfig> ToDomain() const;

    std::string FaqUrl;
    std::string ManageDataUrl;
};

struct LigaConfig : IApiModel {
    REFLECTED(LigaConfig);
    Ref<Domain::LigaConfig> ToDomain() const;

    int MinLevel = 0;
    int LevelTutorialLiga = 0;
};

struct ToolsConfig : IApiModel {
    REFLECTED(ToolsConfig);
    Ref<Domain::ToolsConfig> ToDomain() const;

    bool MonitorBootEvents = false;
};

struct BotConfig : IApiModel {
    REFLECTED(BotConfig);
    Ref<Domain::BotConfig> ToDomain() const;

    Guid PlayerBot;
};

struct MissionConfig : IApiModel {
    REFLECTED(MissionConfig);
    Ref<Domain::MissionConfig> ToDomain() const;

    Ref<Custo> CustoTroca;
};

/// The remote configuration. Nothing is defaulted: one null section or refused value fails the whole conversion.
struct Config : IApiModel {
    REFLECTED(Config);
    Ref<Domain::Config> ToDomain() const;

    Ref<GlobalConfig> Global;
    Ref<AdsConfig> Ads;
    Ref<LigaConfig> Liga;
    Ref<NoAdsConfig> NoAds;
    Ref<EnvironmentConfig> Env;
    Ref<TimedRewardConfig> TimedReward;
    Ref<NotificationConfig> Notification;
    Ref<ToolsConfig> Tools;
    Ref<MarathonConfig> Marathon;
    // The member has the same name as its type. The Response:: qualifier keeps the type reachable,
    // as the plain name means the member inside this struct.
    Ref<Response::BotConfig> BotConfig;
    Ref<MissionConfig> MissaoConfig;
    // Unlike Marathon, this section and the next convert with a GameMode argument, which the
    // caller has to supply.
    Ref<SecretWordGameModeConfig> PalavraSecretaConfig;
    Ref<ConsensusGameModeConfig> PalavraConsensus;
    Ref<XpRoadConfig> XpRoad;
};

}  // namespace Velkor::Quillo::Service::Model::Response
