/*
 * Passes a tutorial step's settings to the overlay view, the two texts and the button, and lets
 * one step show at a time. ShowingTutorial_ is the gate: ShowTutorial raises it, CloseTutorial
 * lowers it, and SetupNewTutorial leaves it alone, so a step must be closed before the next can
 * show.
 */
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"

#include "base/field_table.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(TutorialOverlayController, (Component), TutorialOverlayView_, HeaderText_, ContentText_, ButtonController_);

void TutorialOverlayController::SetupNewTutorial(int layerOrder, const Handle<Engine::IAudioManager>& audioManager) {
    Overlay().SetupNewTutorial(layerOrder);
    AudioManager_ = audioManager;
}

void TutorialOverlayController::ShowTutorial(Action<> onFinish, bool showShadow) {
    if (ShowingTutorial_) return;
    ShowingTutorial_ = true;
    Overlay().ShowTutorial(std::move(onFinish), showShadow);
}

void TutorialOverlayController::CloseTutorial(Action<> onComplete) {
    if (!ShowingTutorial_) return;
    // Lowered before the view closes, so onComplete can already open the next step with
    // ShowTutorial.
    ShowingTutorial_ = false;
    Overlay().CloseTutorial(std::move(onComplete));
}

void TutorialOverlayController::SetHeaderText(Service::TextKey textKey) {
    HeaderText_->SetTextKey(textKey);
}

void TutorialOverlayController::SetContentText(Service::TextKey textKey) {
    ContentText_->SetTextKey(textKey);
}

void TutorialOverlayController::SetContentText(Service::TextKey textKey, std::vector<FormatArgument> variables) {
    ContentText_->SetTextKey(textKey, std::move(variables));
}

void TutorialOverlayController::SetContentText(const std::string& text) {
    ContentText_->SetMarkup(text);
}

void TutorialOverlayController::SetOkButton(Action<> callBack) {
    Overlay().ShowOkButton();
    // The button takes the audio manager held at this moment, so SetupNewTutorial has to come
    // before SetOkButton.
    ButtonController_->Init(std::move(callBack), AudioManager_);
}

void TutorialOverlayController::SetButtonText(Service::TextKey textKey) {
    ButtonController_->SetTextKey(textKey);
}

}  // namespace Velkor::Quillo::Controller
