/*
 * Runs the tutorial overlays for the events tab, the collectibles tab, lightning, a newly unlocked
 * feature and reporting. Those with a popup view hide it first and pop the overlay from the
 * callback of the hide, with Closing_ recording that the hide has begun. The other two have no
 * such step and pop at once, guarded by CanNavigate. The feature modal takes its layout and texts
 * from a table searched by feature.
 */
#include "quillo/controller/home/tutorial/tutorial_modal_scenes.h"

#include <algorithm>
#include <array>

#include "base/field_table.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

using Domain::FeatureType;
using Engine::IAudioManager;
using Service::IQuilloAnalyticsService;
using Service::TextKey;

namespace {

using ModalLayout = View::NewFeatureInviteView::ModalLayout;

// One row of the table: Feature is the key, and the rest is what the modal shows for it.
struct Announcement {
    FeatureType Feature;
    ModalLayout Layout;
    TextKey Title;
    TextKey Body;
    TextKey Button;
};

// The size is written out, so a new row needs it raised from 6 to 7. Raising it without adding a
// row would leave a zeroed entry that matches the feature whose value is zero. The search stops at
// the first match, so a second row for a feature would have no effect.
constexpr std::array<Announcement, 6> Announcements{{
    {FeatureType::Arcade, ModalLayout::Arcade, TextKey::arcade_onboarding_home_title,
     TextKey::arcade_onboarding_home_body, TextKey::arcade_onboarding_home_button},
    {FeatureType::PalavraSecreta, ModalLayout::SecretWord, TextKey::secret_word_cta_modal_title,
     TextKey::secret_word_cta_modal_body, TextKey::secret_word_cta_modal_button},
    {FeatureType::Marathon, ModalLayout::Marathon, TextKey::marathon_onboarding_home_title,
     TextKey::marathon_onboarding_home_body, TextKey::marathon_onboarding_home_button},
    {FeatureType::Consensus, ModalLayout::Consensus, TextKey::consensus_cta_modal_title,
     TextKey::consensus_cta_modal_body, TextKey::consensus_cta_modal_button},
    {FeatureType::Zen, ModalLayout::ZenMedium, TextKey::Title_Zen_mode_unlock_modal,
     TextKey::Text_Zen_mode_unlock_modal, TextKey::Button_Zen_mode_unlock_modal},
    {FeatureType::Missoes, ModalLayout::Missions, TextKey::missions_onboarding_home_title,
     TextKey::missions_onboarding_home_body, TextKey::missions_onboarding_home_button},
}};

// Searches the rows in order, so Zen yields the fifth one with the ZenMedium layout. The reference
// points into a constant table and stays valid after the call.
const Announcement& AnnouncementOf(FeatureType feature) {
    const auto found = std::ranges::find(Announcements, feature, &Announcement::Feature);
    if (found == Announcements.end())
        throw ArgumentOutOfRangeError("FeatureInválida (FeatureType: " + EnumName(feature) + ")");
    return *found;
}

}  // namespace

FIELD_TABLE(EventsTabTutorialScene, (QuilloOverlayScene), ConfirmButton_, PopupView_);
FIELD_TABLE(CollectiblesTabTutorialScene, (QuilloOverlayScene), ConfirmButton_, CloseButton_, PopupView_);
FIELD_TABLE(LightningTutorialModalScene, (QuilloOverlayScene), PopupView_, CloseButton_);
FIELD_TABLE(FeatureUnlockedTutorialScene, (QuilloOverlayScene), PrimaryButton_, CloseButton_, ModalView_, TitleText_,
            BodyText_);
FIELD_TABLE(ReportTutorialScene, (QuilloOverlayScene), PrimaryButton_, CloseButton_);

Task<> EventsTabTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    ConfirmButton_->Init(Bind(this, &EventsTabTutorialScene::OnConfirm), GetManager<IAudioManager>());
    PopupView_->ShowPopup();
    GetService<IQuilloAnalyticsService>()->onboarding_events_appear();
}

// A second tap while the popup is still hiding returns here, so the finished event is reported
// once.
void EventsTabTutorialScene::OnConfirm() {
    if (std::exchange(Closing_, true)) return;
    GetService<IQuilloAnalyticsService>()->onboarding_events_finished();
    // The data is captured now because OnClose runs after the overlay has been popped.
    PopupView_->HidePopup(Bind(this, [this, data = SceneData()] {
        PopOverlay();
        data->OnClose();
    }));
}

Task<> CollectiblesTabTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    // Confirming and closing mean the same here, and the back button ends in the same handler.
    for (const auto& button : {ConfirmButton_, CloseButton_})
        button->Init(Bind(this, &CollectiblesTabTutorialScene::OnConfirm), GetManager<IAudioManager>());
    PopupView_->ShowPopup();
    GetService<IQuilloAnalyticsService>()->onboarding_custom_appear();
}

// Only reads Closing_; Close sets it, and needs its old value to tell whether the finished event
// is still to be reported.
void CollectiblesTabTutorialScene::OnConfirm() {
    if (!Closing_) Close(Bind(this, [this] { PopOverlay(); }));
}

// Does not stop at Closing_, so a deeplink that arrives during a hide still asks for its own way
// of closing, without a second finished event.
void CollectiblesTabTutorialScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    Close(Bind(this, [this, result] { QuilloBaseOverlayScene::DeeplinkForceClose(result); }));
}

// Shared by the button and the deeplink, which differ only in `pop`. The lambda captures no scene
// itself: `pop` comes already bound, and the data is fetched before the hide begins.
void CollectiblesTabTutorialScene::Close(Action<> pop) {
    if (!std::exchange(Closing_, true)) GetService<IQuilloAnalyticsService>()->onboarding_custom_finished();
    PopupView_->HidePopup([pop, data = SceneData()] {
        pop();
        data->OnClose();
    });
}

Task<> LightningTutorialModalScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    CloseButton_->Init(Bind(this, &LightningTutorialModalScene::OnBackClick), GetManager<IAudioManager>());
    PopupView_->ShowPopup();
}

// The callback runs once the popup is hidden but before the pop, so the scene's data can still be
// read there.
void LightningTutorialModalScene::OnBackClick() {
    if (std::exchange(Closing_, true)) return;
    PopupView_->HidePopup(Bind(this, [this] {
        SceneData()->CloseCallback();
        PopOverlay();
    }));
}

// CloseCallback is left out on this path. Setting Closing_ makes a later back click return at
// once, so it cannot run the callback after all.
void LightningTutorialModalScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    Closing_ = true;
    PopupView_->HidePopup(Bind(this, [this, result] { QuilloBaseOverlayScene::DeeplinkForceClose(result); }));
}

Task<> FeatureUnlockedTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    // Looked up before the texts, the layout and the buttons are touched, so a feature without a
    // row ends the load with none of them set.
    const Announcement& announcement = AnnouncementOf(SceneData()->FeatureType);
    TitleText_->SetTextKey(announcement.Title);
    BodyText_->SetTextKey(announcement.Body);
    PrimaryButton_->SetTextKey(announcement.Button);
    ModalView_->ShowModal(announcement.Layout);
    PrimaryButton_->Init(Bind(this, &FeatureUnlockedTutorialScene::OnLetsGoClicked), GetManager<IAudioManager>());
    CloseButton_->Init(Bind(this, &FeatureUnlockedTutorialScene::OnBackClick), GetManager<IAudioManager>());
}

// The call on the local player belongs to this button alone and comes before the close callback
// and the overlay's result are handed out.
void FeatureUnlockedTutorialScene::OnLetsGoClicked() {
    GetService<Service::IAccountService>()->PlayerLocal()->BloqueiaProximaExibicaoModalDeSemVidas();
    CloseModal(/*letsGoClicked=*/true);
}

// The flag goes both to analytics and into the result: accepting Arcade gives a result of true and
// Arcade, closing it gives false and Arcade. A close that CanNavigate refuses reports nothing.
void FeatureUnlockedTutorialScene::CloseModal(bool letsGoClicked) {
    if (!CanNavigate()) return;
    const auto data = SceneData();
    GetService<IQuilloAnalyticsService>()->modal_feature_unlocked(data->FeatureType, letsGoClicked);
    data->CloseCallback();
    PopOverlay(New<FeatureUnlockedTutorialSceneDataResult>(letsGoClicked, data->FeatureType));
}

// The overlay ends with the deeplink's result instead of a FeatureUnlockedTutorialSceneDataResult,
// and modal_feature_unlocked is not reported.
void FeatureUnlockedTutorialScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    SceneData()->CloseCallback();
    QuilloBaseOverlayScene::DeeplinkForceClose(result);
}

Task<> ReportTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    for (const auto& button : {PrimaryButton_, CloseButton_})
        button->Init(Bind(this, &ReportTutorialScene::CloseModal), GetManager<IAudioManager>());
}

// Both buttons and the back button end here, so the scene does not tell its callback which one was
// used.
void ReportTutorialScene::CloseModal() {
    if (!CanNavigate()) return;
    SceneData()->CloseCallback();
    PopOverlay();
}

}  // namespace Velkor::Quillo::Controller
