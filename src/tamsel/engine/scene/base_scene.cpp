/*
 * Connects a loaded screen to its application, camera, canvas, alerts and services, and gives its
 * subclasses empty hooks to override. Setup has to come first, since it fills the handles that the
 * lookups use. Afterwards services, persistent objects and most managers are resolved through the
 * application, while alerts stay with the scene.
 */
#include "tamsel/engine/scene/base_scene.h"

#include "base/field_table.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "tamsel/di/di_container.h"
#include "tamsel/di/service_provider.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Tamsel::Engine {

FIELD_TABLE(BaseScene, (Component), (CustomCamera_, Optional), (DIContainer_, Optional));

void BaseScene::Setup(const Context& context) {
    SceneType_ = context.Type;
    Application_ = context.Application;
    SceneData_ = context.Data;
    SceneDataResult_ = context.Result;
    AlertManager_ = context.Alerts;
    AlertManager_->SetParent(Parent());
    MainCamera_ = context.MainCamera;

    FindRootCanvas();
    FindRootCamera();
    if (Canvas_) Canvas_->SetWorldCamera(UseCustomCamera() ? CustomCamera_ : MainCamera_);
    BuildServiceProvider(*context.Scope);
    // From here on a null application or alert manager means that it has gone, and the accessors
    // answer with CancelledError.
    DidInit_ = true;
}

void BaseScene::FindRootCanvas() {
    const Handle<GameObject> parent = Parent();
    // Under a parent the search covers the controller's siblings and stops at the first canvas.
    // Among the roots it runs to the end, so that a second canvas is detected.
    for (const Handle<GameObject>& object : parent ? parent->Children() : GetScene()->Roots()) {
        const Handle<Canvas> canvas = object->GetComponent<Canvas>();
        if (!canvas) continue;
        if (Canvas_) throw InvalidOperationError("Não pode haver mais de um canvas no root da cena");
        Canvas_ = canvas;
        if (parent) return;
    }
}

void BaseScene::FindRootCamera() {
    if (UseCustomCamera()) return;
    // Without a custom camera the canvas uses the shared main camera, so cameras on the scene's
    // own roots are destroyed. Cameras deeper in the hierarchy are not searched for.
    for (const Handle<GameObject>& root : GetScene()->Roots()) Destroy(root->GetComponent<Camera>());
}

void BaseScene::BuildServiceProvider(const DI::ServiceProvider& scope) {
    DI::ServiceCollection services = scope.Extend(this);
    if (DIContainer_) {
        for (const DI::DIElement& element : DIContainer_->Elements) {
            services.AddInstance(element.Behaviour.Lock(), element.Lifetime);
        }
    }
    SetupDIContainer(services);
    // Built after SetupDIContainer, so that the subclass's registrations are part of it.
    ServiceProvider_ = New<DI::ServiceProvider>(services);

    // With an empty collection the walk over all components of the scene is skipped.
    if (services.ServiceDescriptors().empty()) return;
    for (const Handle<GameObject>& root : GetScene()->Roots()) {
        for (const Handle<Component>& component : root->GetComponentsInChildren<Component>()) {
            ServiceProvider_->AutoInit(*component);
        }
    }
}

// The default hooks return a finished task, so the manager's wait ends at once where a subclass
// has nothing to do.
Task<> BaseScene::Load() {
    return CompletedTask();
}
Task<> BaseScene::DidLoad() {
    return CompletedTask();
}
Task<> BaseScene::WillAppear() {
    return CompletedTask();
}
Task<> BaseScene::DidAppear() {
    return CompletedTask();
}
Task<> BaseScene::DidPause() {
    return CompletedTask();
}
Task<> BaseScene::DidResume() {
    return CompletedTask();
}
Task<> BaseScene::OnOverlayEnter() {
    return CompletedTask();
}
Task<> BaseScene::OnOverlayExit() {
    return CompletedTask();
}
Task<> BaseScene::WillDisappear() {
    return CompletedTask();
}
Task<> BaseScene::DidDisappear() {
    return CompletedTask();
}

Task<> BaseScene::FireOnOverlayExit(Ref<ISceneDataResult> result) {
    // Stored before the hook runs, so that OnOverlayExit can read it through
    // TryGetOverlaySceneDataResult.
    OverlaySceneDataResult_ = std::move(result);
    return OnOverlayExit();
}

void BaseScene::SetCanvasBackgroundObject(const AnyObject& background) {
    CanvasBackgroundImage_ = background->GetComponent<Image>();
}

BaseApplication& BaseScene::Application() const {
    if (DidInit_ && !Application_) throw CancelledError();
    return *Application_;
}

Ref<Core::IService> BaseScene::ResolveService(const std::type_info& type, bool isInterface) const {
    return Application().ResolveService(type, isInterface);
}

Ref<Core::IManager> BaseScene::ResolveManager(const std::type_info& type) const {
    // The types are compared exactly: a class derived from AlertManager is looked up in the
    // application.
    if (type != typeid(AlertManager)) return Application().ResolveManager(type);
    // A screen that has closed has nowhere to show an alert.
    if (DidInit_ && !AlertManager_) throw CancelledError();
    return AlertManager_.Lock();
}

Ref<Object> BaseScene::ResolvePersistentObject(const std::type_info& type) const {
    return Application().ResolvePersistentObject(type);
}

void BaseScene::OpenUrl(const std::string& url) const {
    Application().OpenUrl(url);
}

}  // namespace Velkor::Tamsel::Engine
