#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "quillo/domain/premio/premiacao.h"

namespace Velkor::Quillo::Domain {

/// One level of the XP road: what it takes and what it gives.
class LevelInfo {
public:
    int Level = -1;
    int RequiredExpFromPreviousLevel = -1;
    /// The XP of all entries up to and including this one.
    int TotalExp = 0;
    Ref<Domain::Premiacao> Premiacao;
    std::vector<Ref<AvatarIdentificavel>> Avatares;
};

/// The rules from which the level table is built. Levels are keyed by their number in decimal.
class LevelTableRules {
public:
    /// One entry for each level but the first, in the order of LevelExpTable's keys.
    std::vector<Ref<LevelInfo>> BuildLevelTable() const;

    Ref<Premio> PremioBaseLevelUp;
    Ref<Premio> PremioBaseLevelUpMultiplosDe5;
    std::vector<int> ExcecoesPremioLevelUpMultiplosDe5;
    /// The XP that leads to each level from the one before.
    OrderedMap<std::string, int> LevelExpTable;
    OrderedMap<std::string, Ref<PremiacaoLevel>> PremioPorLevel;

private:
    Ref<PremiacaoLevel> PrizesOf(const std::string& key, int level) const;
};

/// What the player has whatever the level.
class FeatureState {
public:
    bool AllCategoriesUnlocked = false;
    bool LadderUnlocked = false;
    bool ConsensusUnlocked = false;
    bool MarathonUnlocked = false;
    bool ZenUnlocked = false;
    bool SecretWordUnlocked = false;
};

/// The levels of the game, and those at which features unlock. The server awards them; this only describes them.
class XpRoadConfig {
public:
    /// Modes, features and categories are gated by level.
    bool Enabled = false;
    std::vector<Ref<LevelInfo>> LevelInfoList;
    Ref<FeatureState> FeaturesUnlocked;

    // From these levels on the player is reminded of collectibles and of the profile.
    int LevelReinforcementCollectibles = 0;
    int LevelReinforcementProfile = 0;

    int LevelUnlockMissions = 0;
    int LevelUnlockLadder = 0;
    int LevelUnlockMarathon = 0;
    int LevelDesbloqueioRwdDoubleXp = 0;

    // From these levels on a locked feature is previewed; -1 for never.
    int LevelPreviewArcade = -1;
    int LevelPreviewMarathon = -1;
    int LevelPreviewPalavraSecreta = -1;
    int LevelPreviewConsensus = -1;
    int LevelPreviewZen = -1;
    int LevelPreviewMissoes = -1;
};

using ILevelInfo = LevelInfo;
using IFeatureState = FeatureState;
using IXpRoadConfig = XpRoadConfig;

}  // namespace Velkor::Quillo::Domain
