#pragma once

#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class Feature;
class XpRoadConfig;

/// The order of the pop-ups that are due together on the home screen: the lowest number first. With the XP road on,
/// most numbers are levels, so features are announced in the order in which they unlock.
class HomeModalsPriority {
public:
    NESTED_ENUM(HomeModal, OngoingGames = 0, OpponentChallenge, ResultCard, SuggestionCards, GameModesCarousel,
                ProfileTutorial, EventsTabTutorial, CollectiblesTabTutorial, ConsensusUnlocked, SecretWordUnlocked,
                ZenModeUnlocked, ArcadeUnlocked, MarathonUnlocked, MissionsUnlocked, TimedTutorial, LightningInfo,
                LifeTimeIapOffer);

    /// Throws InvalidOperationError unless every feature that has a pop-up is listed.
    HomeModalsPriority(const std::vector<Ref<Feature>>& features, const Ref<XpRoadConfig>& xpRoadConfig);

    int GetPriority(HomeModal homeModal) const { return ModalsPriorityDict.At(homeModal); }

    OrderedMap<HomeModal, int> ModalsPriorityDict;
};
using IHomeModalsPriority = HomeModalsPriority;

}  // namespace Velkor::Quillo::Domain
