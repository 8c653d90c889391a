#pragma once

#include <optional>

#include "base/date_time.h"
#include "tamsel/engine/scene/base_bootable_scene.h"

namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class LogoView;
}

namespace Velkor::Quillo::Controller {

class ProgressBarController;
class TipsController;

/// The first screen. It runs the boot, with the consent screen between its second and third phase, and then hands over
/// to the home or to where the opened notification leads.
class LaunchScene : public Tamsel::Engine::BaseBootableScene {
    REFLECTED(LaunchScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;

private:
    Task<> OnBootableLoadCompleted(Tamsel::Engine::BootObject bootable, Tamsel::Engine::BootState bootState,
                                   bool success, float progress) override;
    // Blot shows once on a screen: an alert over the launch brings its own.
    void OnUpdate() override;

    Task<> StartPreConsentBoot();
    Task<> ShowConsentOrContinueBoot();
    Task<> FinishBoot();
    Task<> OnPosConsentBootFinished();
    Task<> LeaveForFirstScreen();
    void SetupLogoTipsAndVersionInfo();
    void SetupPlayerId();

    Handle<GameObject> SplashScreen_;
    Handle<GameObject> Mascot_;
    Handle<GameObject> SplashMascot_;
    Handle<View::LogoView> LogoView_;
    Handle<ProgressBarController> ProgressBarController_;
    Handle<TipsController> TipsController_;
    Handle<Engine::TextController> VersionInfoTextController_;
    Handle<Engine::TextController> PlayerIdTextController_;

    DateTime LoadStarted_;
    /// The home's scene, with its tab bar, is built in the frames after this screen first shows, so that it opens
    /// without a pause.
    std::optional<Task<>> NavigationPrepared_;
};

}  // namespace Velkor::Quillo::Controller
