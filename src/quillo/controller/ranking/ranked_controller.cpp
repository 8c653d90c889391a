/*
 * Fills the ranking tab for the player's current league: countdown banner, tier selector, league
 * rows, and a friends page behind a toggle. RankedController::Init reads the league from the local
 * player and keeps it, sets up the children and opens the league page before it hooks up the
 * toggles. The friends list is set up only once its toggle turns on. The banner turns the timer's
 * seconds into text and the timer's stop into a call of the action given at Init.
 */
#include "quillo/controller/ranking/ranked_controller.h"

#include "base/field_table.h"
#include "engine/controls/toggle.h"
#include "quillo/controller/ranking/ranking_extensions.h"
#include "quillo/controller/ranking/tier_selector_controller.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/view/ranking/ranking_tab_page_view.h"

namespace Velkor::Quillo::Controller {

using View::RankingTabPageView;

FIELD_TABLE(LeagueCountdownBannerController, (Component), CountdownTimerController_, RemainingTime_);

void LeagueCountdownBannerController::Init(const Ref<Domain::PlayerLiga>& playerLiga, Action<> onTimerEndAction) {
    PlayerLiga_ = playerLiga;
    OnTimerEndAction_ = std::move(onTimerEndAction);
    SetActive(playerLiga->IsRanked());
    // An unranked player and an ended league both stop here, before any timer starts. The banner
    // still shows for an ended league, because its visibility depends on IsRanked alone.
    if (!playerLiga->IsRanked() || playerLiga->HasLeagueEnded()) return;

    RemainingTime_->Init(playerLiga->TempoRestante(), /*usesPrefix=*/true);
    RemainingTime_->SetPrefixText(Service::TextKey::ladder_remaining_time_prefix);
    CountdownTimerController_->Init(playerLiga->TempoRestante(), this);
    CountdownTimerController_->StartTimer();
}

void LeagueCountdownBannerController::OnTimePassed(TimeSpan, bool isNextSecond, TimeSpan) {
    // The text is read afresh from the league once a second. The timer's own two spans are
    // ignored, and ticks within a second change nothing.
    if (isNextSecond) RemainingTime_->Init(PlayerLiga_->TempoRestante(), /*usesPrefix=*/true);
}

FIELD_TABLE(RankedController, (Component), LeagueCountdownBannerController_, TierSelectorController_,
            CurrentTierTextController_, RankingItemHolderController_, FriendsRankingController_, LeagueInfoButton_,
            MyLeagueToggle_, MyFriendsToggle_, RankingView_);

void RankedController::Init(const Handle<NavigableScene>& scene, OpenRankedProfile openProfile,
                            Action<Ref<Domain::PlayerLiga>> openLeagueInfo, SceneId sceneAnalyticsIdentifier,
                            Action<> onTimerEndAction, ShowConflictAction showConflict) {
    SetActive(true);
    Scene_ = scene;
    OpenProfile_ = std::move(openProfile);
    ShowConflict_ = std::move(showConflict);
    SceneIdentifier_ = sceneAnalyticsIdentifier;
    LigaAtual_ = scene->GetService<Service::IAccountService>()->PlayerLocal()->Liga;

    // The lambda holds its own copy of the league reference, so the button opens the league that
    // was read at Init.
    LeagueInfoButton_->Init([openLeagueInfo, liga = LigaAtual_] { openLeagueInfo(liga); },
                            scene->GetManager<Engine::IAudioManager>());
    CurrentTierTextController_->SetTextKey(RankingExtensions::ToTextKey(LigaAtual_->Tier));
    LeagueCountdownBannerController_->Init(LigaAtual_, std::move(onTimerEndAction));
    TierSelectorController_->Init(LigaAtual_->Tier, scene);
    RankingItemHolderController_->Init(scene, OpenProfile_);
    // Called directly so that the first page appears without waiting for a toggle event, and
    // without the click sound that the toggle handler plays.
    ShowMyLeague(true);
    OnToggled(MyLeagueToggle_, &RankedController::ShowMyLeague);
    OnToggled(MyFriendsToggle_, &RankedController::ShowMyFriends);
}

void RankedController::OnToggled(const Handle<Toggle>& toggle, void (RankedController::*show)(bool)) {
    // The handler runs for both on and off. The sound is kept to on, while `show` receives either
    // value and returns at once on false.
    toggle->OnValueChanged.Add(Bind(this, [this, show](bool on) {
        if (on) Scene_->GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        (this->*show)(on);
    }));
}

void RankedController::ShowMyLeague(bool active) {
    if (!active) return;
    using enum RankingTabPageView::ShowLeague;
    RankingView_->ShowTab(RankingTabPageView::Tab::Ranking);
    RankingView_->SetupRanking(LigaAtual_->IsRanked() ? Ranked : RankedLocked);
}

void RankedController::ShowMyFriends(bool active) {
    if (!active) return;
    RankingView_->ShowTab(RankingTabPageView::Tab::Friends);
    // Reached whenever the friends toggle turns on. FriendsRankingController ignores repeated
    // calls, so coming back to this page does not load the list again.
    FriendsRankingController_->Init(Scene_, OpenProfile_, SceneIdentifier_, ShowConflict_);
}

}  // namespace Velkor::Quillo::Controller
