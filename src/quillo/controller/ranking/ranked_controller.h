/*
 * Two components make up the league tab: one fills the pages and answers the toggles, the other
 * listens to a countdown. Init on the tab stores the scene, the callbacks and the league, which
 * the toggle handlers read later. The banner's Init stores its league and action before it starts
 * the timer, because both listener methods depend on them.
 */
#pragma once

#include "quillo/controller/ranking/ranking_list_controllers.h"
#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/domain/liga/player_liga.h"

namespace Velkor {
class Toggle;
}
namespace Velkor::Quillo::Engine {
class ButtonController;
}
namespace Velkor::Quillo::View {
class RankingTabPageView;
}

namespace Velkor::Quillo::Controller {

class RemainingTimeController;
class TierSelectorController;

/// The time left in the league's period.
class LeagueCountdownBannerController : public Component, public ICountdownListener {
    REFLECTED(LeagueCountdownBannerController);

public:
    /// A period that has already ended gets no countdown, and so no call.
    void Init(const Ref<Domain::PlayerLiga>& playerLiga, Action<> onTimerEndAction);

    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) override;
    void OnTimerStopped() override { OnTimerEndAction_(); }

private:
    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<RemainingTimeController> RemainingTime_;

    // Kept so that OnTimePassed can ask the league for the remaining time again.
    Ref<Domain::PlayerLiga> PlayerLiga_;
    Action<> OnTimerEndAction_;
};

/// The ranking tab of a player who is in a league. It is inactive until Init.
class RankedController : public Component {
    REFLECTED(RankedController);

public:
    void Init(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile,
              Action<Ref<Domain::PlayerLiga>> openLeagueInfo, SceneId sceneAnalyticsIdentifier,
              Action<> onTimerEndAction, ShowConflictAction showConflict);

private:
    // Both page methods take the toggle's value and do nothing on false. Their common signature
    // lets OnToggled accept either one as a member pointer.
    void ShowMyLeague(bool active);
    void ShowMyFriends(bool active);
    void OnToggled(const Handle<Toggle>& toggle, void (RankedController::*show)(bool));

    Handle<LeagueCountdownBannerController> LeagueCountdownBannerController_;
    Handle<TierSelectorController> TierSelectorController_;
    Handle<Engine::TextController> CurrentTierTextController_;
    Handle<RankingItemHolderController> RankingItemHolderController_;
    Handle<FriendsRankingController> FriendsRankingController_;
    Handle<Engine::ButtonController> LeagueInfoButton_;
    Handle<Toggle> MyLeagueToggle_;
    Handle<Toggle> MyFriendsToggle_;
    Handle<View::RankingTabPageView> RankingView_;

    // This and the next three fields are held for the toggle handlers, which run after Init has
    // returned and pass them on to the friends list.
    Handle<NavigableScene> Scene_;
    OpenRankedProfile OpenProfile_;
    SceneId SceneIdentifier_ = SceneId::Unknown;
    ShowConflictAction ShowConflict_;
    // Read once at Init. Whether it is ranked decides between the open and the locked ranking
    // view.
    Ref<Domain::PlayerLiga> LigaAtual_;
};

}  // namespace Velkor::Quillo::Controller
