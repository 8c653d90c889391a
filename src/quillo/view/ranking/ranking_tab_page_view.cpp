/*
 * Shows and hides the parts of the ranking tab. SetupRanking and ShowTab both go through
 * ShowLeagueContent, so whichever runs last decides whether the league is visible.
 */
#include "quillo/view/ranking/ranking_tab_page_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RankingTabPageView, (Component), LeagueCountDown_, RankingContent_, FriendsContent_, Unranked_);

void RankingTabPageView::SetupRanking(ShowLeague showLeague) {
    ShowLeagueContent(showLeague == ShowLeague::Ranked);
    Unranked_->SetActive(showLeague == ShowLeague::RankedLocked);
}

void RankingTabPageView::ShowTab(Tab tab) {
    ShowLeagueContent(tab == Tab::Ranking);
    FriendsContent_->SetActive(tab == Tab::Friends);
}

// The countdown belongs to the league's list, so the two are switched together and nowhere else.
void RankingTabPageView::ShowLeagueContent(bool shown) {
    RankingContent_->SetActive(shown);
    LeagueCountDown_->SetActive(shown);
}

}  // namespace Velkor::Quillo::View
