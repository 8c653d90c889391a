/*
 * Declares the game's bootstrapper, whose overrides are called by its base class and pass their
 * results along in private fields. The fields fall into two groups: templates and the skins
 * manager, which are filled in through the field table, and three objects that the overrides
 * create during start-up.
 */
#pragma once

#include "tamsel/bootstrapper/base_bootstrapper.h"

namespace Velkor::Tamsel::Plugins {
// Declared rather than included, since the class holds these types only through Ref or Handle. A
// source file that calls their members has to include their headers.
class IAttributionManager;
class ICloudPlatformManager;
}  // namespace Velkor::Tamsel::Plugins
namespace Velkor::Tamsel::Util {
class SafeArea;
}
namespace Velkor::Quillo::Controller {
class HeaderController;
}
namespace Velkor::Quillo::Engine {
class AudioManager;
class BannerNotificationController;
}  // namespace Velkor::Quillo::Engine
namespace Velkor::Quillo::Service {
class BannerNotificationService;
}
namespace Velkor::Quillo::View {
class SkinsManager;
}

namespace Velkor::Quillo::Bootstrapper {

/// The one place where the whole game is wired together. Its templates are named in scenes/bootstrapper.yaml.
class Bootstrapper : public Tamsel::Bootstrapper::BaseBootstrapper {
    REFLECTED(Bootstrapper);

private:
    Ref<Tamsel::Engine::BaseApplication> ApplicationType() const override;
    Ref<Tamsel::Engine::BaseScene> DdolSceneType() const override;
    void Setup() override;
    Ref<Tamsel::Service::ICrypto> GetCrypto() const override;
    std::vector<Ref<Tamsel::DataMapper::IDatabaseMigration>> GetDatabaseMigrations() const override;
    Tamsel::Service::PluginManagerMap GetPluginManagers() override;
    // Defined in bootstrapper_services.cpp, which keeps the long list of service headers apart
    // from the other overrides.
    Ref<Tamsel::Service::IBaseApplicationService> RegisterServices(const Tamsel::Service::ServiceUtils& utils) override;
    void SetupConcreteManagers() override;
    /// Screens find all that they need in the application's registries.
    void SetupDIContainer(Tamsel::DI::ServiceCollection&) override {}
    void RegisterAlertControllers() override;
    void SetupPersistentObjects(const Handle<Tamsel::Engine::BaseScene>& dontDestroyScene) override;
    Ref<Tamsel::Engine::ISceneData> GetFirstSceneData() const override;
    std::vector<const EnumType*> GetServiceCodeEnumTypes() const override;

    // RegisterServices reads the ids of the collectibles from it.
    Ref<View::SkinsManager> SkinsManager_;
    std::vector<Handle<Tamsel::Engine::BaseAlertController>> AlertControllerTemplates_;
    Handle<Engine::AudioManager> AudioManagerTemplate_;
    // Its instance becomes the parent of the banner and the header.
    Handle<Tamsel::Util::SafeArea> SafeAreaTemplate_;
    Handle<Engine::BannerNotificationController> BannerNotificationControllerTemplate_;
    Handle<Controller::HeaderController> HeaderControllerTemplate_;

    // Null until Setup. The same object serves as a plugin manager and as an analytics sink.
    Ref<Tamsel::Plugins::IAttributionManager> AttributionManager_;
    Ref<Tamsel::Plugins::ICloudPlatformManager> CloudPlatformManager_;
    // Null until RegisterServices; SetupPersistentObjects then gives it its controller.
    Ref<Service::BannerNotificationService> BannerNotificationService_;
};

}  // namespace Velkor::Quillo::Bootstrapper
