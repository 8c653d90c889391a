/*
 * Opens a hint through its view and hands HideTooltip to both the touch controller and the view's
 * ShowAndHide, so either can close it. Showing_ records whether a hint is open. Init must run
 * first, as it connects the touch side.
 */
#include "quillo/controller/tooltip/gameplay_tool_tip_controller.h"

#include "base/field_table.h"
#include "quillo/controller/widgets/touch_action_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/tooltip/gameplay_tool_tip_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GameplayToolTipController, (Component), GameplayToolTipView_, TouchActionController_, TextController_);

void GameplayToolTipController::Init() {
    if (!TouchActionController_)
        throw InvalidOperationError("GameplayToolTipController missing reference to the TouchActionController");
    TouchActionController_->Init(Bind(this, &GameplayToolTipController::HideTooltip));
    DidInit_ = true;
}

void GameplayToolTipController::ShowTooltip(const AnyObject& objectToFocus, bool isOneWord, bool showSimple) {
    if (!DidInit_) throw InvalidOperationError("Trying to open tooltip without initializing the tooltip controller");
    Showing_ = true;
    GameplayToolTipView_->Setup(isOneWord);
    GameplayToolTipView_->SetDialogBoxFocusedObj(objectToFocus);
    GameplayToolTipView_->ShowAndHide(showSimple, Bind(this, &GameplayToolTipController::HideTooltip));
}

void GameplayToolTipController::ShowWithCustomTextKey(const AnyObject& objectToFocus, Service::TextKey textKey,
                                                      std::vector<FormatArgument> variables) {
    // The text goes in before the hint opens. It stays changed even if ShowTooltip then throws for
    // want of Init.
    TextController_->SetTextKey(textKey, std::move(variables));
    ShowTooltip(objectToFocus, /*isOneWord=*/false, /*showSimple=*/true);
}

void GameplayToolTipController::HideTooltip() {
    // Whichever trigger comes second finds the flag down, so the view is not told to hide twice
    // for one showing.
    if (!Showing_) return;
    Showing_ = false;
    GameplayToolTipView_->Hide();
}

}  // namespace Velkor::Quillo::Controller
