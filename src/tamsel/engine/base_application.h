#pragma once

#include <source_location>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/i_service.h"
#include "tamsel/core/tamsel_settings.h"
#include "tamsel/core/type_map.h"
#include "tamsel/engine/back_manager.h"
#include "tamsel/engine/boot/boot_object.h"
#include "tamsel/engine/boot/culture_handler.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Tamsel::Engine {

class BaseScene;
class ISceneData;
class SceneManager;

/// How a boot phase treats a step.
enum class BootForm {
    Action,        ///< Calls it; a task that it returns runs on beside the later steps.
    Awaited,       ///< Waits for its task, whatever the result.
    WithResponse,  ///< Waits for its response, and runs it again until that is ok.
};

/// The root of the running program. It outlives scene loads, and holds the services, the managers and the boot phases.
class BaseApplication : public Component,
                        public IBackListener,
                        public virtual Core::IServiceProvider,
                        public virtual Core::IManagerProvider,
                        public Service::IBaseApplicationServiceHandler {
public:
    static constexpr int EventSystemMinPixelDragThreshold = 10;
    static constexpr float EventSystemThresholdInInches = 0.1f;
    static constexpr const char* ApplicationObjectName = "VelkorApplication";
    static constexpr const char* DdolSceneRootName = "Ddol";

    /// Null before the first boot.
    static Handle<BaseApplication> Instance();

    /// Opens service registration.
    void Init(const CultureHandler& cultureHandler);
    void SetSceneManager(const Handle<SceneManager>& sceneManager) { SceneManager_ = sceneManager; }
    void SetTamselSettings(Ref<Core::ITamselSettings> settings) { TamselSettings = std::move(settings); }
    /// Fills the boot phases and opens the first scene.
    Task<> StartApp(Ref<ISceneData> sceneData);

    /// T is the interface by which the service will be asked for.
    template <class T>
    void RegisterService(const Ref<Core::IService>& service) {
        AddService(typeid(T), service, service.Is<T>());
    }
    /// From here on services can be looked up, and no longer registered.
    void ServicesRegistrationFinished() { AllServicesRegistered_ = true; }

    template <class T>
    void RegisterManager(std::type_identity_t<T*> manager) {
        AddManager(typeid(T), manager);
    }
    template <class T>
    void RegisterPersistentObject(const Handle<T>& component) {
        PersistentObjects_.Add(typeid(T), component.Lock());
    }

    // These throw KeyNotFoundError for what is not registered.
    template <class T>
    Handle<T> GetPersistentObject() const {
        return ResolvePersistentObject(typeid(T)).template Cast<T>();
    }
    template <class T>
    Ref<T> GetBootable() const {
        return Bootables_.At(typeid(T)).template Cast<T>();
    }
    Ref<Core::IService> ResolveService(const std::type_info& type, bool isInterface) const override;
    Ref<Core::IManager> ResolveManager(const std::type_info& type) const override;
    Ref<Object> ResolvePersistentObject(const std::type_info& type) const { return PersistentObjects_.At(type); }

    int LaunchBootablesSize() const { return static_cast<int>(LaunchBootables_.size()); }
    int PreConsentBootablesSize() const { return static_cast<int>(PreConsentBootables_.size()); }
    int PosConsentBootablesSize() const { return static_cast<int>(PosConsentBootables_.size()); }
    // Each ends when all its steps have succeeded, or early when the application is destroyed.
    Task<> StartBootLaunch(Handle<IBootListener> bootListener);
    Task<> StartBootPreConsent(Handle<IBootListener> bootListener);
    Task<> StartBootPosConsent(Handle<IBootListener> bootListener);

    void OnBackClick() override {}
    /// Shuts the services down and boots again from the first scene.
    void ResetApp() override;
    /// The pause that opening the address causes is not passed on.
    void OpenUrl(const std::string& url) override;
    void RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) override;
    void UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) override;
    Ref<Core::ISkipPauseKey> SkipPause(std::source_location caller = std::source_location::current()) override;
    void SkipPauseOnce(std::source_location caller = std::source_location::current()) override;

    // The scene manager waits for each of these.
    virtual Task<> SceneWillLoad(Handle<BaseScene> scene);
    virtual Task<> SceneWillAppear(Handle<BaseScene> scene);
    virtual Task<> SceneDidAppear(Handle<BaseScene> scene);
    virtual Task<> SceneWillDisappear(Handle<BaseScene> scene);
    virtual Task<> SceneDidDisappear(Handle<BaseScene> scene);

    Ref<Core::ITamselSettings> TamselSettings;

protected:
    /// `CreateBootObject<IConfigService, &IConfigService::LoadConfig, BootForm::Action>()`
    template <class Bootable, auto Method, BootForm Form>
    BootObject CreateBootObject() const {
        const Ref<Bootable> bootable = GetBootable<Bootable>();
        BootObject step(*bootable, LastTemplateArgumentName(Signature<Method>()));
        const auto call = Bind(bootable, Method);
        if constexpr (Form == BootForm::Action) {
            step.BootAction = call;
        } else if constexpr (Form == BootForm::Awaited) {
            step.BootAsyncFunc = call;
        } else {
            step.BootAsyncFuncWithResponse = Bind(bootable, [call] { return AsCallbackResponse(call.Function()); });
        }
        return step;
    }
    void AddLaunchBootable(BootObject bootObject) { LaunchBootables_.push_back(std::move(bootObject)); }
    void AddPreConsentBootable(BootObject bootObject) { PreConsentBootables_.push_back(std::move(bootObject)); }
    void AddPosConsentBootable(BootObject bootObject) { PosConsentBootables_.push_back(std::move(bootObject)); }

    virtual bool UseInvariantCulture() const { return true; }
    /// Fills the three boot phases.
    virtual void SetupBoot() = 0;
    /// The failed step runs again when this task ends.
    virtual Task<> OnBootError(Core::CallbackResponse<> callbackResponse, BootState bootState) = 0;
    virtual Task<> DidPause() = 0;
    virtual Task<> DidResume() = 0;
    virtual Task<> WillDestroyApp() = 0;

    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    class SkipPauseKey;

    template <auto Method>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    static std::string LastTemplateArgumentName(std::string_view signature);
    template <class Response>
    static Task<Core::CallbackResponse<>> AsCallbackResponse(Task<Response> task) {
        co_return co_await task;
    }

    void AddService(const std::type_info& type, const Ref<Core::IService>& service, bool implementsType);
    void AddManager(const std::type_info& type, const Ref<Core::IManager>& manager);
    Task<> StartBoot(std::vector<BootObject> steps, Handle<IBootListener> listener, BootState state);
    Task<bool> BootStep(BootObject step, Handle<IBootListener> listener, BootState state);
    Task<> PassOnPause(bool paused);
    Task<> Reset();
    Task<> Shutdown();

    bool ResettingApp_ = false;
    bool AllServicesRegistered_ = false;
    Core::TypeMap Services_;
    Core::TypeMap Managers_;
    Core::TypeMap PersistentObjects_;
    Core::TypeMap Bootables_;
    int LiveSkipPauseKeys_ = 0;
    std::vector<Ref<Core::ISkipPauseKey>> SkipOnceKeys_;
    Ref<Core::ISkipPauseKey> InitialSkipPauseKey_;
    std::vector<Weak<Core::IPauseListener>> PauseListeners_;
    Handle<SceneManager> SceneManager_;
    std::vector<BootObject> LaunchBootables_;
    std::vector<BootObject> PreConsentBootables_;
    std::vector<BootObject> PosConsentBootables_;
    CultureHandler CultureHandler_;
};

}  // namespace Velkor::Tamsel::Engine
