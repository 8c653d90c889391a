#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "tamsel/core/type_map.h"
#include "tamsel/engine/alert/base_alert_controller.h"

namespace Velkor {
class Camera;
}

namespace Velkor::Tamsel::Engine {

/// Makes alerts from templates that are registered by class. The application has one, whose alerts survive scene
/// changes, and each scene has its own, whose alerts go with it.
class AlertManager : public Component, public Core::IManager {
    REFLECTED(AlertManager);

public:
    /// Sets up the application's manager.
    void Init(const Handle<BackManager>& backManager, const Weak<Core::IServiceProvider>& serviceProvider,
              const Weak<Core::IManagerProvider>& managerProvider, const Handle<Camera>& mainCamera, int canvasWidth,
              int canvasHeight);
    /// Sets up a scene's manager, which shares the templates of the application's.
    void Init(const Handle<BackManager>& backManager, const Handle<Camera>& mainCamera, const AlertManager& main);

    /// Under the template's actual class. Throws ArgumentError for a second one.
    void RegisterAlertControllerTemplate(const Handle<BaseAlertController>& alertTemplate);

    /// A new alert, not shown yet. Throws KeyNotFoundError for a class without a template.
    template <class T>
    Handle<T> Create(BaseAlertController::BackCallback backCallback = nullptr) {
        return CreateAlert(typeid(T), CanvasNormal_, std::move(backCallback)).template Cast<T>();
    }
    template <class T>
    Handle<T> CreateAboveAll(BaseAlertController::BackCallback backCallback = nullptr) {
        return CreateAlert(typeid(T), CanvasHigh_, std::move(backCallback)).template Cast<T>();
    }

    /// Whether one of this manager's alerts is on the screen and not on its way out.
    bool IsShowingAlert() const;

private:
    Handle<Canvas> CreateCanvasTemplate(std::string name, const Handle<Camera>& camera, int sortingOrder);
    Ref<BaseAlertController> CreateAlert(const std::type_info& type, const Handle<Canvas>& canvasTemplate,
                                         BaseAlertController::BackCallback backCallback);

    Handle<Canvas> CanvasHigh_;
    Handle<Canvas> CanvasNormal_;
    Weak<Core::IManagerProvider> ManagerProvider_;
    Weak<Core::IServiceProvider> ServiceProvider_;
    Handle<BackManager> BackManager_;
    Ref<Core::TypeMap> AlertControllers_;
    std::vector<Handle<BaseAlertController>> Alerts_;
    int CanvasWidth_ = 0;
    int CanvasHeight_ = 0;
};

}  // namespace Velkor::Tamsel::Engine
