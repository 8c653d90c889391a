#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

/// The device's tally of what the player has done. The analytics tracker keeps it for its milestones; tutorials, the
/// first match's difficulty and ad offers read it too.
class EventsCount : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(EventsCount);

    // Each answers the new count.
    int AddAd() { return ++AdsCount; }
    int AddAdRwd() { return ++AdsRwdCount; }
    int AddGameAgainstFriend() { return ++GamesAgainstFriends; }
    int AddPartida() { return ++Partidas; }
    int AddRound() { return ++Rounds; }
    int AddGameplay() { return ++Gameplays; }
    int AddGameplaySecretWord() { return ++GameplaysSecretWord; }
    int AddGameplayConsensus() { return ++GameplaysConsensus; }
    int AddRoundLadder() { return ++RoundsLadder; }

    /// The new count, or nothing for a friend who has been counted before.
    std::optional<int> TryAddGameCompletedAgainstFacebookFriend(const Guid& friendId);
    /// False for a mission that has been seen before.
    bool TryAddMissionViewed(const std::string& missionId);
    /// Forgets every mission but these.
    void RemoveOldMissionsViewed(const std::vector<std::string>& newMissionsId);

    int AdsCount = 0;             ///< Full-screen ads shown.
    int AdsRwdCount = 0;          ///< Rewarded ads watched to the end.
    int GamesAgainstFriends = 0;  ///< Matches created against a friend.
    int Partidas = 0;             ///< Matches created outside the onboarding.
    int Rounds = 0;               ///< Classic, zen and ladder rounds completed.
    int Gameplays = 0;            ///< Rounds and runs completed, in any mode.
    int GameplaysSecretWord = 0;  ///< Secret-word matches opened.
    int GameplaysConsensus = 0;   ///< Consensus matches opened.
    int RoundsLadder = 0;
    std::vector<Guid> ChallangedFacebookFriends;
    int GamesCompletedAgainstFacebookFriends = 0;
    std::vector<std::string> MissionsViewed;
};

using IEventsCount = EventsCount;

}  // namespace Velkor::Quillo::Domain
