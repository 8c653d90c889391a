/*
 * Builds the priority table of the home pop-ups once, in the constructor, and GetPriority then
 * only reads it. Each pop-up has one number for play without the XP road and one for play with it,
 * and the config's Enabled switch picks the column for all of them.
 */
#include "quillo/domain/tutorial/home_modals_priority.h"

#include "base/lists.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"

namespace Velkor::Quillo::Domain {

HomeModalsPriority::HomeModalsPriority(const std::vector<Ref<Feature>>& features,
                                       const Ref<XpRoadConfig>& xpRoadConfig) {
    // Both checks come first because the table below reads the features and the config, even when
    // the XP road is off.
    if (features.empty()) {
        throw InvalidOperationError(
            "Dict de features necessario pra criar a lista de prioridades de tutoriais da home");
    }
    if (!xpRoadConfig) {
        throw InvalidOperationError(
            "Config da XpRoad necessario pra criar a lista de prioridades de tutoriais da home");
    }
    // First throws if the feature is not listed.
    const auto levelOf = [&](FeatureType type) {
        return Lists::First(features, [type](const auto& feature) { return feature->Type == type; })->LevelDesbloqueio;
    };

    struct Row {
        HomeModal Modal;
        int WithoutXpRoad;
        int WithXpRoad;
    };
    // Both columns are computed whichever is used, so a missing feature fails the constructor in
    // either case. A new HomeModal value needs a row here, as the map is filled from nothing else.
    // Numbers may repeat: three pop-ups share 13.
    const Row rows[] = {
        {HomeModal::OngoingGames, 2, 13},
        {HomeModal::OpponentChallenge, 3, 13},
        {HomeModal::ResultCard, 7, 13},
        {HomeModal::SuggestionCards, 6, 14},
        {HomeModal::GameModesCarousel, 6, 14},
        {HomeModal::ProfileTutorial, 5, xpRoadConfig->LevelReinforcementProfile},
        {HomeModal::MissionsUnlocked, levelOf(FeatureType::Missoes), levelOf(FeatureType::Missoes)},
        {HomeModal::TimedTutorial, 6, 14},
        {HomeModal::LightningInfo, 15, 15},
        {HomeModal::EventsTabTutorial, 1, levelOf(FeatureType::AbaEventos)},
        {HomeModal::CollectiblesTabTutorial, 10, xpRoadConfig->LevelReinforcementCollectibles},
        {HomeModal::ArcadeUnlocked, levelOf(FeatureType::Arcade), levelOf(FeatureType::Arcade)},
        {HomeModal::MarathonUnlocked, levelOf(FeatureType::Marathon), levelOf(FeatureType::Marathon)},
        {HomeModal::ConsensusUnlocked, 7, levelOf(FeatureType::Consensus)},
        {HomeModal::SecretWordUnlocked, 8, levelOf(FeatureType::PalavraSecreta)},
        {HomeModal::ZenModeUnlocked, 11, levelOf(FeatureType::Zen)},
        {HomeModal::LifeTimeIapOffer, 16, 16},
    };
    for (const Row& row : rows) {
        // OpponentChallenge, for example, gets 13 with the XP road on and 3 with it off.
        ModalsPriorityDict.Add(row.Modal, xpRoadConfig->Enabled ? row.WithXpRoad : row.WithoutXpRoad);
    }
}

}  // namespace Velkor::Quillo::Domain
