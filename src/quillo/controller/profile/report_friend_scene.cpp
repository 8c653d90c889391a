/*
 * Runs the report dialog as an overlay, from the list of reasons to the final thanks. Confirming
 * sends the chosen reason to the profile service, and the answer decides the next step. A failure
 * offers a retry, a player who is already blocked leads straight to the thanks, and otherwise the
 * block overlay opens and the thanks follow when it exits. The continue button serves both stages,
 * first to send and then to close.
 */
#include "base/field_table.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/controller/profile/report_list_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "quillo/view/report/report_pop_up_view.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// Reports a player, offers to block them as well, and then thanks the reporter.
class ReportFriendScene : public QuilloBaseOverlayScene<ReportFriendSceneData> {
    REFLECTED(ReportFriendScene);

public:
    Task<> DidLoad() override {
        PopUpView_->SetLayout(View::ReportPreset::ReportShort);
        ContinueButtonText_->SetTextKey(TextKey::profile_report_friend_popup_confirm_button);
        // Creates the options and disables the submit button until one is chosen.
        ReportListController_->Init();

        const auto audio = GetManager<Engine::IAudioManager>();
        ContinueButton_->Init(Bind(this, &ReportFriendScene::OnConfirmReportClick), audio);
        CancelReportButton_->Init(Bind(this, &ReportFriendScene::OnBackClick), audio);
        CloseButton_->Init(Bind(this, &ReportFriendScene::OnBackClick), audio);
        TitleText_->SetTextKey(TextKey::profile_report_friend_popup_tittle);
        return QuilloOverlayScene::DidLoad();
    }

    /// The offer to block has closed, whatever the player made of it.
    Task<> OnOverlayExit() override {
        // The base finishes its own exit work before the layout changes.
        co_await QuilloOverlayScene::OnOverlayExit();
        OnFinishedReport();
    }

    // Shared by the cancel and close buttons and, once the report is done, by the continue button.
    void OnBackClick() override { PopOverlay(); }

private:
    Task<> OnConfirmReportClick() {
        const Domain::ReportReason reason = ReportListController_->SelectedReportReason();
        // Nothing is logged or sent without a chosen reason.
        if (reason == Domain::ReportReason::Unknown) co_return;
        // Kept in a local, as it is needed again after the await.
        const auto data = SceneData();
        // Logged on confirmation, before the outcome is known. A retry runs this method from the
        // top, so it logs again.
        GetService<IQuilloAnalyticsService>()->report_user(data->Player, reason);

        auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<IProfileService>()->ReportPlayer(data->Player, reason, data->Partida);
        // Released by hand rather than at the end of the scope, so that the loading indicator is
        // gone before an alert or another overlay opens.
        loading.Release();
        // The scene can be destroyed while the request is pending; its members must not be used
        // after that.
        if (SceneDestroyed()) co_return;

        // Follows the outcome: false while a failed report is being offered for retry, true once
        // it has been accepted.
        CanBeClosedByDeeplink = response.Ok;
        if (!response.Ok)
            co_return co_await Engine::OfferRetry(*this, response,
                                                  Bind(this, &ReportFriendScene::OnConfirmReportClick));
        // Blocking is pointless here, so the offer is skipped.
        if (response.Data->Status == Domain::FollowStatus::Blocked) co_return OnFinishedReport();
        // The method ends here; OnOverlayExit continues with the thanks.
        PushOverlay(New<BlockFriendSceneData>(data->Player, /*afterReport=*/true), true);
    }

    // Reached either directly from the confirmation or through OnOverlayExit.
    void OnFinishedReport() {
        PopUpView_->SetLayout(View::ReportPreset::ReportSuccesful);
        ContinueButtonText_->SetTextKey(TextKey::profile_report_friend_popup_ok_button);
        // The button that sent the report now gets the back action, to go with its new text.
        ContinueButton_->Init(Bind(this, &ReportFriendScene::OnBackClick), GetManager<Engine::IAudioManager>());
        TitleText_->SetTextKey(TextKey::profile_report_friend_popup_success_tittle);
        MainText_->SetTextKey(TextKey::profile_report_friend_popup_success_text);
    }

    Handle<View::ReportPlayerPopUpView> PopUpView_;
    Handle<ReportListController> ReportListController_;
    Handle<Engine::ButtonController> CancelReportButton_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::TextController> ContinueButtonText_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::TextController> TitleText_;
    // Gets a text key only in OnFinishedReport.
    Handle<Engine::TextController> MainText_;
};

FIELD_TABLE(ReportFriendScene, (QuilloOverlayScene), PopUpView_, ReportListController_, CancelReportButton_,
            ContinueButton_, ContinueButtonText_, CloseButton_, TitleText_, MainText_);

}  // namespace Velkor::Quillo::Controller
