/*
 * Opens an explanation of the collectibles and plays it as a carousel of three steps. The trigger
 * controller passes its finishing action to the opener, and the scene turns pages through NextStep
 * until the last one leads to Completed. Closing_ is shared by the continue, close and deeplink
 * paths and is not cleared again here, so taps that come after an exit has begun do nothing.
 */
#include "quillo/controller/collectibles/collectibles_tutorial.h"

#include "base/field_table.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

using Service::IQuilloAnalyticsService;
using Service::TextKey;

FIELD_TABLE(CollectiblesTriggerTutorialController, (BaseTriggerTutorialController));

Handle<CollectiblesTriggerTutorialController> CollectiblesTriggerTutorialController::Init(
    OpenAction openCollectibleTutorial, const Handle<Engine::IAudioManager>& audioManager,
    const Ref<Service::ITutorialService>& tutorialService, int sortingOrder) {
    OpenCollectibleTutorial_ = std::move(openCollectibleTutorial);
    if (TutorialOverlayController) TutorialOverlayController->SetActive(false);
    BaseTutorialController::Init(tutorialService, sortingOrder, audioManager);
    return this;
}

bool CollectiblesTriggerTutorialController::CanShow() {
    return TriggerTutorials()->CanShowCollectiblesInfo();
}

void CollectiblesTriggerTutorialController::ShowTutorialStep() {
    // Tested here as well as in CanShow, so a step requested after the info was finished opens
    // nothing. Opening does not mark the info as finished; that waits until the opener runs the
    // action it is given.
    if (!TriggerTutorials()->CanShowCollectiblesInfo()) return;
    OpenCollectibleTutorial_(Bind(this, &CollectiblesTriggerTutorialController::FinishCollectiblesInfo));
}

void CollectiblesTriggerTutorialController::FinishCollectiblesInfo() {
    TriggerTutorials()->FinishCollectiblesInfo();
}

FIELD_TABLE(CollectibleTutorialScene, (QuilloOverlayScene), PopUpCarrousselView_, ContinueButton_, CloseButton_);

Task<> CollectibleTutorialScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    CurrentStep_ = 1;
    ContinueButton_->SetTextKey(TextKey::collectibles_carousel_1_continue_button);
    GetService<IQuilloAnalyticsService>()->onboarding_custom_carousel_appear();
    PopUpCarrousselView_->ShowPopUp();
    const auto audio = GetManager<Engine::IAudioManager>();
    ContinueButton_->Init(Bind(this, &CollectibleTutorialScene::NextStep), audio);
    CloseButton_->Init(Bind(this, &CollectibleTutorialScene::OnClose), audio);
}

// CurrentStep_ is the page being left. Leaving page 1 reports the first click and labels the
// button for page 2, and leaving page 2 does the same for page 3. The third click has no branch
// here because Completed reports it.
void CollectibleTutorialScene::NextStep() {
    if (Closing_) return;
    const auto tracker = GetService<IQuilloAnalyticsService>();
    if (CurrentStep_ == 1) {
        tracker->onboarding_custom_carousel_clicked_1();
        ContinueButton_->SetTextKey(TextKey::collectibles_carousel_2_continue_button);
    } else if (CurrentStep_ == 2) {
        tracker->onboarding_custom_carousel_clicked_2();
        ContinueButton_->SetTextKey(TextKey::collectibles_carousel_3_ok_button);
    }
    // From the last page the pop-up leaves, and nothing may turn it further.
    if (PopUpCarrousselView_->IsOnLastPage()) Closing_ = true;
    ++CurrentStep_;
    PopUpCarrousselView_->ShowNextStep([] {}, Bind(this, &CollectibleTutorialScene::Completed));
}

void CollectibleTutorialScene::Completed() {
    GetService<IQuilloAnalyticsService>()->onboarding_custom_carousel_clicked_3();
    Close();
}

void CollectibleTutorialScene::OnClose() {
    if (Closing_) return;
    Closing_ = true;
    Close();
}

void CollectibleTutorialScene::Close() {
    // Closing_ is not tested here, since OnClose and the step from the last page have set it
    // already. The opener is told after the exit has played and before the overlay is popped.
    PopUpCarrousselView_->HidePopUp(Bind(this, [this] {
        if (SceneData()->OnClose) SceneData()->OnClose();
        PopOverlay();
    }));
}

void CollectibleTutorialScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    Closing_ = true;
    PopUpCarrousselView_->HidePopUp(Bind(this, [this, result] {
        // The opener is told only if the step counter stands at 3, so a forced close from page 1
        // or 2 does not run OnClose.
        if (CurrentStep_ == 3 && SceneData()->OnClose) SceneData()->OnClose();
        QuilloOverlayScene::DeeplinkForceClose(result);
    }));
}

}  // namespace Velkor::Quillo::Controller
