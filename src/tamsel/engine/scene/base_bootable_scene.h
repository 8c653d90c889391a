#pragma once

#include "tamsel/engine/boot/boot_object.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Tamsel::Engine {

/// The base of the screen that runs the application's boot phases and shows how far they are.
class BaseBootableScene : public BaseScene, public IBootListener {
public:
    Task<> OnBootableStarted(BootObject bootObject, BootState bootState) override;
    Task<> OnBootableCompleted(BootObject bootObject, BootState bootState, bool success) override;

protected:
    Task<> StartBootLaunch();
    Task<> StartBootPreConsent();
    Task<> StartBootPosConsent();

    /// `posLaunchProgress` is the share of the steps after the launch phase that this scene has seen succeed.
    virtual Task<> OnBootableLoadCompleted(BootObject bootObject, BootState bootState, bool success,
                                           float posLaunchProgress) = 0;

private:
    int& BootedIn(BootState bootState);

    int LaunchBootablesBooted_ = 0;
    int PreConsentBootablesBooted_ = 0;
    int PosConsentBootablesBooted_ = 0;
};

}  // namespace Velkor::Tamsel::Engine
