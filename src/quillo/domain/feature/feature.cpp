/*
 * Decides from the player's level whether a feature is open or previewed, and maps game modes to
 * features.
 */
#include "quillo/domain/feature/feature.h"

#include "quillo/domain/player/player_local.h"

namespace Velkor::Quillo::Domain {

bool Feature::IsUnlocked(const Ref<PlayerLocal>& player) const {
    return Unlocked || player->Level->CurrentLevel >= LevelDesbloqueio;
}

bool Feature::WasUnlockedLastLevel(const Ref<PlayerLocal>& player) const {
    // With LevelDesbloqueio 5, level 5 gives false and level 6 true. The Unlocked flag plays no
    // part here.
    return player->Level->CurrentLevel > LevelDesbloqueio;
}

bool Feature::ShouldShowPreview(const Ref<PlayerLocal>& player) const {
    // ShowAsPreview is needed because a LevelPreview of -1 would pass the level test. With a
    // preview at 3 and opening at 5, levels 3 and 4 qualify.
    return ShowAsPreview() && !IsUnlocked(player) && player->Level->CurrentLevel >= LevelPreview;
}

// The enums are numbered differently, so a cast would not do: 2 is Zen as a mode but Arcade as a
// feature.
FeatureType ToFeatureType(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Unknown:
            return FeatureType::Unknown;
        case GameMode::Classic:
            return FeatureType::Classic;
        case GameMode::Zen:
            return FeatureType::Zen;
        case GameMode::Marathon:
            return FeatureType::Marathon;
        case GameMode::Ladder:
            return FeatureType::Arcade;
        case GameMode::SecretWord:
            return FeatureType::PalavraSecreta;
        case GameMode::Consensus:
            return FeatureType::Consensus;
        default:
            throw ArgumentOutOfRangeError("gameMode");
    }
}

}  // namespace Velkor::Quillo::Domain
