#pragma once

#include <string>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/i_service.h"
#include "tamsel/engine/back_manager.h"
#include "tamsel/engine/scene/scene_data.h"

namespace Velkor {
class Camera;
class Canvas;
class Image;
}  // namespace Velkor

namespace Velkor::Tamsel::DI {
class DIContainer;
class ServiceCollection;
class ServiceProvider;
}  // namespace Velkor::Tamsel::DI

namespace Velkor::Tamsel::Engine {

class AlertManager;
class BaseApplication;

NAMED_ENUM(SceneType, Scene = 0, Overlay = 1);

/// The controller of a screen, on a root object of its scene. The scene manager calls its hooks in the order in which
/// they are declared here, and waits for each.
class BaseScene : public Component,
                  public virtual IBackListener,
                  public virtual Core::IServiceProvider,
                  public virtual Core::IManagerProvider {
    REFLECTED(BaseScene);

public:
    /// What the scene manager hands a scene that it has loaded.
    struct Context {
        Engine::SceneType Type = Engine::SceneType::Scene;
        Handle<BaseApplication> Application;
        Ref<ISceneData> Data;
        Ref<ISceneDataResult> Result;
        Handle<Camera> MainCamera;
        Handle<AlertManager> Alerts;
        Ref<DI::ServiceProvider> Scope;
    };

    void Setup(const Context& context);
    bool DidInit() const { return DidInit_; }

    virtual Task<> Load();
    virtual Task<> DidLoad();
    virtual Task<> WillAppear();
    virtual Task<> DidAppear();
    virtual Task<> DidPause();
    virtual Task<> DidResume();
    virtual Task<> OnOverlayEnter();
    virtual Task<> OnOverlayExit();
    virtual Task<> WillDisappear();
    virtual Task<> DidDisappear();
    /// Stores the result of the overlay that has closed, then calls OnOverlayExit.
    Task<> FireOnOverlayExit(Ref<ISceneDataResult> result);

    void OnBackClick() override {}
    /// How much higher than this scene an overlay above it must be drawn.
    virtual int SortingOrderRequiredSpace() const { return 1; }

    /// Null for the persistent scene.
    const Ref<ISceneData>& GetSceneData() const { return SceneData_; }
    Engine::SceneType GetSceneType() const { return SceneType_; }
    Handle<Canvas> GetCanvas() const { return Canvas_; }
    Handle<Camera> MainCamera() const { return MainCamera_; }
    bool UseCustomCamera() const { return static_cast<bool>(CustomCamera_); }
    /// The backdrop behind an overlay that was opened with one.
    Handle<Image> CanvasBackgroundImage() const { return CanvasBackgroundImage_; }
    void SetCanvasBackgroundObject(const AnyObject& background);
    const Ref<DI::ServiceProvider>& ServiceProvider() const { return ServiceProvider_; }

    // Each gives null when there is no result, or one of another class.
    template <class T>
    Ref<T> TryGetSceneDataResult() const {
        return SceneDataResult_.As<T>();
    }
    template <class T>
    Ref<T> TryGetOverlaySceneDataResult() const {
        return OverlaySceneDataResult_.As<T>();
    }

    template <class T>
    Handle<T> GetPersistentObject() const {
        return ResolvePersistentObject(typeid(T)).template Cast<T>();
    }
    Ref<Core::IService> ResolveService(const std::type_info& type, bool isInterface) const override;
    /// The AlertManager is the scene's own; all other managers are the application's.
    Ref<Core::IManager> ResolveManager(const std::type_info& type) const override;
    void OpenUrl(const std::string& url) const;

protected:
    virtual void SetupDIContainer([[maybe_unused]] DI::ServiceCollection& services) {}

    /// Throws CancelledError once the application has been reset, which ends the asking task quietly.
    BaseApplication& Application() const;

private:
    Ref<Object> ResolvePersistentObject(const std::type_info& type) const;
    void FindRootCanvas();
    void FindRootCamera();
    void BuildServiceProvider(const DI::ServiceProvider& scope);

    Handle<Camera> CustomCamera_;
    Handle<DI::DIContainer> DIContainer_;

    Ref<ISceneData> SceneData_;
    Ref<ISceneDataResult> SceneDataResult_;
    Ref<ISceneDataResult> OverlaySceneDataResult_;
    Handle<AlertManager> AlertManager_;
    Handle<BaseApplication> Application_;
    bool DidInit_ = false;
    Engine::SceneType SceneType_ = Engine::SceneType::Scene;
    Handle<Canvas> Canvas_;
    Handle<Image> CanvasBackgroundImage_;
    Handle<Camera> MainCamera_;
    Ref<DI::ServiceProvider> ServiceProvider_;
};

/// Adds typed scene data to a scene class. It has no fields, so a FIELD_TABLE names `Base` as the base.
template <class T, class Base = BaseScene>
class WithSceneData : public Base {
public:
    /// Throws InvalidCastError for data of another class.
    Ref<T> SceneData() const { return this->GetSceneData().template Cast<T>(); }
};

}  // namespace Velkor::Tamsel::Engine
