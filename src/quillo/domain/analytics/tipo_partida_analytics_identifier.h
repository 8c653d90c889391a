#pragma once

#include "base/enum.h"

namespace Velkor::Quillo::Domain {

/// How a match or a run was started.
NAMED_ENUM(TipoPartidaAnalyticsIdentifier, Unknown = 0, SimilarAverageScore, PlaysAtYourPace, ToughChallenge, OnlineNow,
           RematchCard, HomeRandomMatch, SuggestionRandomMatch, SuggestionChallenge, EndOfGameRematch,
           FriendListChallengeFriend, ChooseOpponentChallengeFriend, ChooseOpponentRandomMatch,
           ChooseOpponentSuggestedUnknown, League, Deeplink, HomeMatchCard, CardHome, MarathonLobby, MarathonPlayAgain,
           LadderLobby, TelaDeModosDeJogo, SecretWordPlayAgain, ConsensusPlayAgain);

}  // namespace Velkor::Quillo::Domain
