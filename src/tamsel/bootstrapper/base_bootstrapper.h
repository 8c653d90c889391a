#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/service/http_data.h"
#include "tamsel/service/service_utils.h"

namespace Velkor {
class Camera;
class EnumType;
}  // namespace Velkor

namespace Velkor::Tamsel::Core {
class AppSettings;
}
namespace Velkor::Tamsel::DataMapper {
class IDatabaseMigration;
}
namespace Velkor::Tamsel::DI {
class ServiceCollection;
class ServiceProvider;
}  // namespace Velkor::Tamsel::DI
namespace Velkor::Tamsel::Engine {
class BaseAlertController;
class BaseTooltipController;
class LoadingManager;
}  // namespace Velkor::Tamsel::Engine
namespace Velkor::Tamsel::Service {
class ICrypto;
}

namespace Velkor::Tamsel::Bootstrapper {

/// The one component of the first scene. It builds the whole running program in a fixed order, asking the game's
/// subclass for its parts, and opens the first screen. A reset loads its scene again.
class BaseBootstrapper : public Component {
    REFLECTED(BaseBootstrapper);

public:
    /// Throws when two of the game's enumerations of service codes share a value.
    void VerifyServiceCodeEnums() const;

protected:
    // The hooks, in the order in which the boot calls them.

    /// A new component of the game's application class.
    virtual Ref<Engine::BaseApplication> ApplicationType() const = 0;
    /// A new component of the class of the persistent scene.
    virtual Ref<Engine::BaseScene> DdolSceneType() const = 0;
    /// The settings and the persistent scene exist by now.
    virtual void Setup() = 0;
    virtual Ref<Service::ICrypto> GetCrypto() const = 0;
    virtual Service::HttpData::Names GetApiCallerFixedHeaders() const { return {}; }
    virtual std::vector<Ref<DataMapper::IDatabaseMigration>> GetDatabaseMigrations() const = 0;
    virtual Service::PluginManagerMap GetPluginManagers() = 0;
    /// Gives the application service. Services cannot look each other up until this has returned.
    virtual Ref<Service::IBaseApplicationService> RegisterServices(const Service::ServiceUtils& serviceUtils) = 0;
    virtual void SetupConcreteManagers() = 0;
    virtual void SetupDIContainer(DI::ServiceCollection& serviceCollection) = 0;
    virtual void RegisterAlertControllers() = 0;
    virtual void RegisterTooltipControllers() {}
    virtual void SetupPersistentObjects(const Handle<Engine::BaseScene>& dontDestroyScene) = 0;
    virtual Ref<Engine::ISceneData> GetFirstSceneData() const = 0;
    virtual std::vector<const EnumType*> GetServiceCodeEnumTypes() const = 0;

    template <class T>
    void RegisterService(const Ref<Core::IService>& service) {
        BaseApplication->RegisterService<T>(service);
    }
    void RegistertAlertControllerTemplate(const Handle<Engine::BaseAlertController>& alertTemplate);
    void RegisterTooltipControllerTemplate(const Handle<Engine::BaseTooltipController>& tooltipTemplate);

    Ref<Core::AppSettings> AppSettings;
    Ref<Core::ITamselSettings> TamselSettings;
    Handle<Engine::BaseApplication> BaseApplication;
    Handle<Engine::BaseScene> DdolScene;

private:
    void OnCreate() override;
    void OnStart() override { Boot(); }

    Task<> Boot();
    void CreateApplication();
    Task<> LoadSettings();
    void CreateDdolScene();
    Task<Service::ServiceUtils> CreateServiceUtils();
    void CreateDIContainer();
    void SetupFrameworkManagers();

    Handle<Engine::LoadingManager> LoadingManagerTemplate_;
    Handle<Engine::SceneManager> SceneManagerTemplate_;
    Handle<Camera> MainCameraTemplate_;

    Handle<Camera> MainCamera_;
    Engine::CultureHandler CultureHandler_;
    Ref<DI::ServiceProvider> ServiceProvider_;
};

}  // namespace Velkor::Tamsel::Bootstrapper
