/*
 * Builds configuration objects for tests, with zeros and defaults wherever a test is unlikely to
 * look. Configuration joins the sections into one Config and gets its reminders from Reminders
 * and, unless the caller passes a section, its global part from Global, which in turn calls
 * PowerUps. Nothing is kept between calls: each one makes new objects, so two configurations built
 * here share no section unless the caller passes the same one to both.
 */
#pragma once

#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/game_mode_config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/config/notification_config.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/config/timed_reward_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/player/player_identificavel.h"
#include "quillo/domain/player/player_refresh.h"

namespace Velkor::Quillo::Domain::Samples {

/// Every reminder present and switched off.
inline Ref<NotificationConfig> Reminders() {
    // A function and not one shared object, so that every slot gets an element of its own.
    const auto plain = [] { return New<Tamsel::Plugins::NotificationElement>(); };
    const Tamsel::Plugins::BaseNotificationElement base;
    return New<NotificationConfig>(
        Tamsel::Plugins::BaseNotificationConfig(),
        New<NotificationElementDailyGoalReset>(base, "Play", "Play today", "Ready", "Collect"), plain(), plain(),
        plain(), plain(), plain(), New<NotificationElementLadderAgendada>(base), plain(), plain(), plain());
}

/// Every power-up at ten coins.
inline Ref<PowerUpConfig> PowerUps() {
    // Each power-up also gets its own Custo, so changing one price leaves the others at 10.
    const auto priced = [](PowerupType tipo) { return New<PowerUp>(New<Custo>(CustoType::Coins, 10), tipo); };
    // The slots go by position and all have the same type, so the compiler cannot catch two that
    // are swapped. The order has to follow the constructor's parameters, and the type given to
    // each has to match its slot.
    return New<PowerUpConfig>(priced(PowerupType::SortearTodasCategorias), priced(PowerupType::SortearCategoria),
                              priced(PowerupType::GirarRoleta), priced(PowerupType::Dica),
                              priced(PowerupType::RevelarResposta), priced(PowerupType::OrdenarPalavras),
                              priced(PowerupType::PowerupConsensusHint), priced(PowerupType::PowerupConsensusSize),
                              priced(PowerupType::SortearCategoriaPalavraSecreta), priced(PowerupType::DicaMarathon));
}

/// No coins to start with, five lives, and the home cards and events tab at the given levels.
inline Ref<GlobalConfig> Global(int minLevelCardsHome = 3, int levelTutorialEventos = 6) {
    // The two levels are neighbouring ints, so mind their order: Global(1) puts the home cards at
    // level 1 and leaves the events tab at 6.
    return New<GlobalConfig>(0, minLevelCardsHome, levelTutorialEventos, New<VidasConfig>(TimeSpan(), 5, 5), PowerUps(),
                             New<RateAppConfig>(), New<UnlockableGameMode>(), New<HomeConfig>(),
                             New<AttributionGameConfig>("app"), New<ModalIapConfig>());
}

/// A whole configuration around the two sections that a test cares about; the rest hold next to nothing.
inline Ref<Config> Configuration(Ref<GlobalConfig> global = Global(), Ref<XpRoadConfig> road = New<XpRoadConfig>()) {
    // Called three times below, for three separate timers.
    const auto timer = [] { return New<TimedReward>(); };
    return New<Config>(std::move(global), New<AdsConfig>(), New<NoAdsConfig>(0, 0, TimeSpan(), DateTimeOffset(), false),
                       New<EnvironmentConfig>("https://example.com/faq", "https://example.com/data"),
                       New<LigaConfig>(1, 0), New<TimedRewardConfig>(timer(), timer(), timer(), New<PlayerRefresh>()),
                       Reminders(), New<ToolsConfig>(), New<MarathonConfig>(New<Custo>(CustoType::Coins, 10)),
                       New<BotConfig>(New<PlayerIdentificavel>(Guid())), New<MissionConfig>(),
                       New<SecretWordGameMode>(GameMode::SecretWord, 0, 10, 30, nullptr),
                       New<ConsensusGameMode>(GameMode::Consensus, 0, 3), std::move(road));
}

}  // namespace Velkor::Quillo::Domain::Samples
