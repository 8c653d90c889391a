#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// Switches the ranking tab between the league, the friends and the page of a player without a league.
class RankingTabPageView : public Component {
    REFLECTED(RankingTabPageView);

public:
    NESTED_ENUM(ShowLeague, Ranked = 0, RankedLocked = 1);
    NESTED_ENUM(Tab, Ranking = 0, Friends = 1);

    void SetupRanking(ShowLeague showLeague);
    void ShowTab(Tab tab);

private:
    void ShowLeagueContent(bool shown);

    Handle<GameObject> LeagueCountDown_;
    Handle<GameObject> RankingContent_;
    Handle<GameObject> FriendsContent_;
    Handle<GameObject> Unranked_;
};

}  // namespace Velkor::Quillo::View
