#pragma once

#include "base/enum.h"
#include "base/ref.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor::Quillo::Domain {

class PlayerLocal;

NAMED_ENUM(FeatureType, Unknown = 0, Classic, Arcade, AbaEventos, PalavraSecreta, Marathon, Consensus, Zen, Missoes,
           AbaRanking, Ranking, AllCategories, RewardedDoubleXp);

/// A game mode or a part of the interface that opens with the player's level, or by a purchase.
class Feature {
public:
    bool IsUnlocked(const Ref<PlayerLocal>& player) const;
    /// The level before the player's present one had opened it already.
    bool WasUnlockedLastLevel(const Ref<PlayerLocal>& player) const;
    bool ShouldShowPreview(const Ref<PlayerLocal>& player) const;
    bool ShowAsPreview() const { return LevelPreview != -1; }

    void UnlockFeature() { Unlocked = true; }

    FeatureType Type = FeatureType::Unknown;
    int LevelDesbloqueio = -1;
    int LevelPreview = -1;  ///< From this level on it is previewed while locked; -1 for never.
    bool Unlocked = false;  ///< Whatever the level.
    bool Purchased = false;
    bool ShowOnXpRoadScene = false;
};
using IFeature = Feature;

FeatureType ToFeatureType(GameMode gameMode);

}  // namespace Velkor::Quillo::Domain
