/*
 * Runs the ranking tab, which shows the league to a ranked player and, to anyone else, a locked
 * view with a button for a new game. WillShow makes that choice every time it runs. For a ranked
 * player the league's result is asked for at once or, on a first visit, after the explanation
 * overlay has closed, which OnOverlayExit recognises by the type of the scene result. What opens
 * on arrival goes through the navigation's task handler. The clicks handled here push a scene or
 * an overlay, or switch to the home tab.
 */
#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/ranking/ranked_controller.h"
#include "quillo/controller/ranking/ranking_scene_data.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/home/screen_status.h"
#include "quillo/domain/liga/player_ranking.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/home/i_screen_status_service.h"
#include "quillo/view/ranking/ranking_tab_page_view.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::InfoOnboardingModalType;

/// The ranking tab of a player who is in no league yet.
class UnrankedController : public Component {
    REFLECTED(UnrankedController);

public:
    // The config is read during the call and not kept, so the text shows the minimum level as it
    // was at the last Init.
    void Init(Action<> onNewGameClick, const Handle<Engine::IAudioManager>& audioManager,
              const IConfigService& configService) {
        UnrakedDescription_->SetVariables({configService.Config()->Liga->MinLevel});
        StartNewGameButton_->Init(std::move(onNewGameClick), audioManager);
    }

private:
    Handle<Engine::TextController> UnrakedDescription_;
    Handle<Engine::ButtonController> StartNewGameButton_;
};

FIELD_TABLE(UnrankedController, (Component), UnrakedDescription_, StartNewGameButton_);

class RankingTabPageContext : public BaseQuilloTabPageContext {
public:
    explicit RankingTabPageContext(const Handle<NavigationScene>& scene)
        : BaseQuilloTabPageContext(scene, SceneId::Ranking) {}
};

class RankingTabPageController : public QuilloTabPageController<RankingTabPageContext> {
    REFLECTED(RankingTabPageController);

public:
    void WillShow() override {
        // Has to come before ShowRanked, which hands its own tasks to this same handler; clearing
        // afterwards could drop the explanation or the league's result.
        Navigation().TaskHandler()->Clear();
        // Set up for ranked and unranked players alike. The false marks an opening by hand, as
        // opposed to the automatic one on a first visit.
        RankingInfoButton_->Init(Bind(this, [this] { OnRankingInfoClick(false); }),
                                 GetManager<Engine::IAudioManager>());
        GetService<IQuilloAnalyticsService>()->ranking_entered();

        if (GetService<IAccountService>()->PlayerLocal()->Liga->IsRanked()) {
            ShowRanked();
        } else {
            RankingView_->SetupRanking(View::RankingTabPageView::ShowLeague::RankedLocked);
            UnrankedController_->Init(Bind(this, &RankingTabPageController::OpenNewGame),
                                      GetManager<Engine::IAudioManager>(), *GetService<IConfigService>());
        }
        DefaultHeader().Show();
    }

    // Other overlays, such as the league info, leave a different result or none, so closing them
    // does not ask for the league's result. The explanation does so however it was opened, by hand
    // or on a first visit.
    void OnOverlayExit() override {
        if (Navigation().TryGetSceneDataResult<RankingInfoSceneDataResult>()) CheckLeagueResult();
    }

private:
    void OnInit() override { Context()->TabBarController->HideNotification<RankingTabBarItemController>(); }

    void ShowRanked() {
        // On a first visit the league's result waits until the explanation has closed.
        const auto screens = GetService<IScreenStatusService>();
        if (screens->IsFirstTime(Domain::SceneType::Ranking)) {
            // Marked as seen before the explanation is on screen, so a later WillShow takes the
            // other branch even if the player leaves before it opens.
            screens->SetSeen(Domain::SceneType::Ranking);
            // The league's result is not requested in this branch. Its request follows from
            // OnOverlayExit, which keeps the two from competing for the screen.
            Navigation().TaskHandler()->Execute(Bind(this, &RankingTabPageController::ShowRankingInfoTutorial));
        } else {
            CheckLeagueResult();
        }

        RankingView_->SetupRanking(View::RankingTabPageView::ShowLeague::Ranked);
        // The home fetches the result of a period that has ended.
        const Action<> goHome =
            Bind(this, [this] { Context()->TabBarController->ForceClickTab<HomeTabBarItemController>(); });
        RankedController_->Init(Context()->Scene, Bind(this, &RankingTabPageController::OpenProfile),
                                Bind(this, &RankingTabPageController::OnLeagueInfoClicked), AnalyticsIdentifier(),
                                goHome, Bind(this, &RankingTabPageController::ShowConflict));
    }

    // Passes the call on as a task instead of making it directly, so that it takes its turn with
    // whatever else the handler runs.
    void CheckLeagueResult() {
        Navigation().TaskHandler()->Execute(Bind(&Navigation(), &NavigationScene::MostrarLigaResultadoSeHouver));
    }

    // Finishes as soon as the overlay has been pushed and does not wait for it to close. Anything
    // that must follow the explanation therefore belongs in OnOverlayExit, not after this task.
    Task<bool> ShowRankingInfoTutorial() {
        OnRankingInfoClick(true);
        co_return true;
    }

    // Shared by the info button and the first visit, so both record the same analytics event; only
    // the flag in the scene data tells them apart.
    void OnRankingInfoClick(bool isFirstTime) {
        GetService<IQuilloAnalyticsService>()->info_button_clicked(InfoOnboardingModalType::LigaGeral);
        Navigation().PushOverlay(New<RankingInfoSceneData>(isFirstTime), false);
    }

    // Only the tier goes into the scene data, so the overlay does not depend on the league object
    // that was clicked.
    void OnLeagueInfoClicked(Ref<Domain::PlayerLiga> ligaAtual) {
        GetService<IQuilloAnalyticsService>()->info_button_clicked(InfoOnboardingModalType::LigaAtual);
        Navigation().PushOverlay(New<LeagueInfoSceneData>(ligaAtual->Tier), false);
    }

    void OpenProfile(const Ref<Domain::PlayerRanking>& player) {
        Navigation().PushStack(New<ProfileSceneData>(player, Domain::TipoPartidaAnalyticsIdentifier::League,
                                                     Domain::TipoAmizadeAnalyticsIdentifier::FindViaLeague));
    }

    // No mode has been picked on this tab, hence Unknown.
    void OpenNewGame() { Navigation().PushStack(New<GameInitSceneData>(Domain::GameMode::Unknown)); }

    void ShowConflict(Ref<Domain::PlayerSocialConnect> conflictPlayer, Domain::LoginType loginType) {
        Navigation().PushOverlay(New<ConflictSceneData>(conflictPlayer, loginType), true);
    }

    Handle<RankedController> RankedController_;
    Handle<UnrankedController> UnrankedController_;
    Handle<Engine::ButtonController> RankingInfoButton_;
    Handle<View::RankingTabPageView> RankingView_;
};

FIELD_TABLE(RankingTabPageController, (BaseQuilloTabPageController), RankedController_, UnrankedController_,
            RankingInfoButton_, RankingView_);

}  // namespace Velkor::Quillo::Controller
