#pragma once

#include "tamsel/engine/base_application.h"

namespace Velkor::Quillo::Engine {

/// The game's application: what its boot consists of, and what it does when the server takes over.
class Application : public Tamsel::Engine::BaseApplication {
public:
    Task<> SceneWillAppear(Handle<Tamsel::Engine::BaseScene> scene) override;

    /// What a server answer says in words is for developers, and is not shown.
    void OnMessageReceived(const std::string&) override {}
    void OnNeedToUpdateApp() override;
    void AppInMaintenance() override;
    void InvalidPlayer() override;

private:
    bool UseInvariantCulture() const override { return false; }
    void SetupBoot() override;
    Task<> OnBootError(Tamsel::Core::CallbackResponse<> callbackResponse, Tamsel::Engine::BootState bootState) override;
    Task<> DidPause() override { return CompletedTask(); }
    Task<> DidResume() override { return CompletedTask(); }
    Task<> WillDestroyApp() override { return CompletedTask(); }

    void SetupLaunchPhase();
    void SetupPreConsentPhase();
    void SetupPosConsentPhase();
    template <class Alert>
    void BlockWith();

    /// An alert that cannot be closed is up. Every call in flight brings the same status, and one alert is enough.
    bool IsBlocked_ = false;
    bool IsForgettingPlayer_ = false;
};

}  // namespace Velkor::Quillo::Engine
