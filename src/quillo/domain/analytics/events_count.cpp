/*
 * Counts what a player has done and remembers friends and missions by id, so that a repeat changes
 * nothing. A mission dropped from the list counts as new if it is viewed again.
 */
#include "quillo/domain/analytics/events_count.h"

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(EventsCount, (), Id, AdsCount, AdsRwdCount, GamesAgainstFriends, Partidas, Rounds, Gameplays,
            GameplaysSecretWord, GameplaysConsensus, RoundsLadder, ChallangedFacebookFriends,
            GamesCompletedAgainstFacebookFriends, MissionsViewed);

std::optional<int> EventsCount::TryAddGameCompletedAgainstFacebookFriend(const Guid& friendId) {
    // Checked before either field changes: from zero, friends A, A, B give 1, nothing, 2.
    if (Lists::Contains(ChallangedFacebookFriends, friendId)) return std::nullopt;
    ChallangedFacebookFriends.push_back(friendId);
    return ++GamesCompletedAgainstFacebookFriends;
}

bool EventsCount::TryAddMissionViewed(const std::string& missionId) {
    if (Lists::Contains(MissionsViewed, missionId)) return false;
    MissionsViewed.push_back(missionId);
    return true;
}

void EventsCount::RemoveOldMissionsViewed(const std::vector<std::string>& newMissionsId) {
    std::erase_if(MissionsViewed, [&](const std::string& id) { return !Lists::Contains(newMissionsId, id); });
}

}  // namespace Velkor::Quillo::Domain
