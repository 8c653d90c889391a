/*
 * Starts each boot phase on the application with this scene as the listener, and turns finished
 * steps into a progress value for the derived screen.
 */
#include "tamsel/engine/scene/base_bootable_scene.h"

#include "base/logging.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Tamsel::Engine {

Task<> BaseBootableScene::StartBootLaunch() {
    Log::I(this, "Starting launch boot");
    return Application().StartBootLaunch(this);
}

Task<> BaseBootableScene::StartBootPreConsent() {
    Log::I(this, "Starting pre consent boot");
    return Application().StartBootPreConsent(this);
}

Task<> BaseBootableScene::StartBootPosConsent() {
    Log::I(this, "Starting pos consent boot");
    return Application().StartBootPosConsent(this);
}

Task<> BaseBootableScene::OnBootableStarted(BootObject, BootState) {
    return CompletedTask();
}

Task<> BaseBootableScene::OnBootableCompleted(BootObject bootObject, BootState bootState, bool success) {
    // A failed step is still reported below, but adds nothing to the progress.
    if (success) ++BootedIn(bootState);
    // Launch steps are left out of both sums. With 3 steps before consent and 5 after it, 2
    // successes give 2 / 8 = 0.25.
    const int booted = PreConsentBootablesBooted_ + PosConsentBootablesBooted_;
    const int total = Application().PreConsentBootablesSize() + Application().PosConsentBootablesSize();
    // The lower bound of 1 avoids a division by zero when neither phase has steps.
    const float progress = static_cast<float>(booted) / static_cast<float>(std::max(total, 1));
    return OnBootableLoadCompleted(std::move(bootObject), bootState, success, progress);
}

int& BaseBootableScene::BootedIn(BootState bootState) {
    if (bootState == BootState::Launch) return LaunchBootablesBooted_;
    if (bootState == BootState::PreConsent) return PreConsentBootablesBooted_;
    if (bootState == BootState::PosConsent) return PosConsentBootablesBooted_;
    throw ArgumentOutOfRangeError("bootState");
}

}  // namespace Velkor::Tamsel::Engine
