/*
 * Shows and hides the loading overlay by switching its canvas, writing the optional labels first
 * so that they are current when it appears.
 */
#include "tamsel/engine/load/base_loading_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"

namespace Velkor::Tamsel::Engine {

FIELD_TABLE(BaseLoadingController, (Component), Canvas_);
FIELD_TABLE(CanvasLoadingController, (BaseLoadingController), (PlayerIdTextController_, Optional),
            (VersionTextController_, Optional));

void CanvasLoadingController::Show(Action<> onShown) {
    SetInformationText();
    Canvas_->SetActive(true);
    // There is no fade to wait for, so the callback runs before Show returns.
    onShown();
}

void CanvasLoadingController::Hide() {
    Canvas_->SetActive(false);
}

void CanvasLoadingController::SetInformationText() {
    if (PlayerIdTextController_) PlayerIdTextController_->SetText(GetPlayerId());
    if (VersionTextController_) VersionTextController_->SetText(GetVersion());
}

}  // namespace Velkor::Tamsel::Engine
