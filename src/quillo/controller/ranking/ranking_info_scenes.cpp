/*
 * Two overlay scenes explain the leagues: one loads a single tier's details, the other leads
 * through a carousel of pages. Both wire their buttons in DidLoad, and their close buttons hide
 * the popup view first and pop the overlay from its callback. The carousel scene also reports its
 * steps to analytics, and its scene data decides whether the player gets a close button. A small
 * component fills in the points on one carousel page.
 */
#include "base/field_table.h"
#include "quillo/controller/ranking/ranking_scene_data.h"
#include "quillo/controller/ranking/tier_selector_controller.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/text/i_text_service.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

/// One tier's emblem, name and prizes.
class LeagueInfoScene : public QuilloBaseOverlayScene<LeagueInfoSceneData> {
    REFLECTED(LeagueInfoScene);

public:
    Task<> DidLoad() override {
        TierInfoController_->Init(this);
        // Both buttons share one handler, so continuing and closing leave the scene in the same
        // way.
        for (const auto& button : {ContinueButton_, CloseButton_}) {
            button->Init(Bind(this, &LeagueInfoScene::OnBackButtonClicked), GetManager<Engine::IAudioManager>());
        }
        // The popup waits for the first load attempt, so it opens on either the tier's details or
        // the failure. The buttons are already wired by then.
        co_await LoadTierInfo();
        // The scene can be destroyed during the wait above, and its popup must not be touched
        // after that.
        if (!SceneDestroyed()) PopupView_->ShowPopup();
    }

private:
    /// Ends after the first attempt; a failure stays on show with its retry button.
    Task<> LoadTierInfo() { return TierInfoController_->Show(SceneData()->TierAtual); }

    void OnBackButtonClicked() {
        PopupView_->HidePopup(Bind(this, [this] { PopOverlay(); }));
    }

    Handle<TierInfoController> TierInfoController_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<View::PopupView> PopupView_;
};

FIELD_TABLE(LeagueInfoScene, (QuilloOverlayScene), TierInfoController_, ContinueButton_, CloseButton_, PopupView_);

/// The page that lists the league points of a round.
class PopUpRankingInfo2Controller : public Component {
    REFLECTED(PopUpRankingInfo2Controller);

public:
    void Init(const ITextService& textService) {
        // The number goes along with the plural key, so that the wording can follow it: 1 may need
        // a different form from 5.
        const auto points = [&](int number) {
            return textService.GetString(PluralVariationTextKey::ranking_info_modal_points_number, number);
        };
        // The four values are literals and come from no service, so a change to the points shown
        // has to be made here.
        RoundVictoryPoints_->SetText(points(5));
        RareWordPoints_->SetText(points(3));
        RightWordPoints_->SetText(points(2));
        HalfRightWordPoints_->SetText(points(1));
    }

private:
    Handle<Engine::TextController> RoundVictoryPoints_;
    Handle<Engine::TextController> RareWordPoints_;
    Handle<Engine::TextController> RightWordPoints_;
    Handle<Engine::TextController> HalfRightWordPoints_;
};

FIELD_TABLE(PopUpRankingInfo2Controller, (Component), RoundVictoryPoints_, RareWordPoints_, RightWordPoints_,
            HalfRightWordPoints_);

/// Explains the leagues. The first time it has no close button, and holds deeplinks off until its last page.
class RankingInfoScene : public QuilloBaseOverlayScene<RankingInfoSceneData> {
    REFLECTED(RankingInfoScene);

public:
    Task<> DidLoad() override {
        const auto audio = GetManager<Engine::IAudioManager>();
        SecondPopUpController_->Init(*GetService<ITextService>());
        PopUpCarrousselView_->ShowPopUp();
        ContinueButton_->Init(Bind(this, &RankingInfoScene::OnContinueButtonClicked), audio);
        CloseButton_->Init(Bind(this, &RankingInfoScene::OnBackButtonClicked), audio);

        const bool isFirstTime = SceneData()->IsFirstTimeShowing;
        CloseButton_->SetActive(!isFirstTime);
        CanBeClosedByDeeplink = !isFirstTime;
        // A first showing sends this event and then the carousel one; a later showing sends just
        // the carousel one.
        if (isFirstTime) Tracker()->onboarding_ranking_appear();
        Tracker()->onboarding_ranking_carousel_appear();
        return CompletedTask();
    }

    void OnBackClick() override { OnBackButtonClicked(); }

private:
    Ref<IQuilloAnalyticsService> Tracker() const { return GetService<IQuilloAnalyticsService>(); }

    void OnContinueButtonClicked() {
        // The count starts at 1, so the first click reports clicked_1 and the second clicked_2. At
        // 3 neither test matches, and clicked_3 is left to Finish.
        if (CurrentStep_ == 1) Tracker()->onboarding_ranking_carousel_clicked_1();
        if (CurrentStep_ == 2) Tracker()->onboarding_ranking_carousel_clicked_2();
        ++CurrentStep_;
        // The view decides when the last page is reached and when the carousel is over, and runs
        // the matching callback. CurrentStep_ has no part in that.
        PopUpCarrousselView_->ShowNextStep(Bind(this, &RankingInfoScene::OnLastPage),
                                           Bind(this, &RankingInfoScene::Finish));
    }

    void OnLastPage() {
        // Lifts the block that DidLoad sets on a first showing. On later showings the flag is
        // already true.
        CanBeClosedByDeeplink = true;
        ButtonTextController_->SetTextKey(TextKey::ranking_info_modal_ok);
    }

    void Finish() {
        Tracker()->onboarding_ranking_carousel_clicked_3();
        // Sent only on a first showing, as the counterpart of onboarding_ranking_appear in
        // DidLoad.
        if (SceneData()->IsFirstTimeShowing) Tracker()->onboarding_ranking_finished();
        Close();
    }

    void OnBackButtonClicked() { PopUpCarrousselView_->HidePopUp(Bind(this, &RankingInfoScene::Close)); }
    void Close() { PopOverlay(New<RankingInfoSceneDataResult>()); }

    void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) override {
        // The popup is hidden before the base class closes the scene. The lambda captures `result`
        // by value, so the reference is still held when the callback runs, and the base class
        // receives the deeplink's own result instead of the one that Close creates.
        PopUpCarrousselView_->HidePopUp(Bind(this, [this, result] { QuilloOverlayScene::DeeplinkForceClose(result); }));
    }

    Handle<View::PopUpCarrousselView> PopUpCarrousselView_;
    Handle<PopUpRankingInfo2Controller> SecondPopUpController_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> ContinueButton_;
    Handle<Engine::TextController> ButtonTextController_;

    // Counts from 1 and serves only to choose the analytics event of a click.
    int CurrentStep_ = 1;
};

FIELD_TABLE(RankingInfoScene, (QuilloOverlayScene), PopUpCarrousselView_, SecondPopUpController_, CloseButton_,
            ContinueButton_, ButtonTextController_);

}  // namespace Velkor::Quillo::Controller
