/*
 * Lets a tab page borrow services, managers and the header from the navigation scene that its
 * context refers to. Nearly everything goes through Navigation(), which throws once the scene is
 * gone.
 */
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(BaseQuilloTabPageController, (Tamsel::TabSystem::BaseTabPageController));

// Dereferences the scene at once, so the scene must be alive and already have its tab bar and
// canvas.
BaseQuilloTabPageContext::BaseQuilloTabPageContext(const Handle<NavigationScene>& scene, SceneId analyticsIdentifier)
    : Scene(scene),
      AnalyticsIdentifier(analyticsIdentifier),
      TabBarController(scene->TabBarController()),
      Canvas(scene->GetCanvas()) {}

// Pages that do not override this report SceneId::Unknown as their analytics identifier.
Ref<BaseQuilloTabPageContext> BaseQuilloTabPageController::CreateContext(const Handle<NavigationScene>& scene) const {
    return New<BaseQuilloTabPageContext>(scene, SceneId::Unknown);
}

SceneId BaseQuilloTabPageController::AnalyticsIdentifier() const {
    // The cast requires the page's context to derive from BaseQuilloTabPageContext.
    return Context().Cast<BaseQuilloTabPageContext>()->AnalyticsIdentifier;
}

Ref<Tamsel::Core::IService> BaseQuilloTabPageController::ResolveService(const std::type_info& type,
                                                                        bool isInterface) const {
    return Navigation().ResolveService(type, isInterface);
}

Ref<Tamsel::Core::IManager> BaseQuilloTabPageController::ResolveManager(const std::type_info& type) const {
    return Navigation().ResolveManager(type);
}

// Code that resumes after the scene has gone ends in CancelledError here. The result is a plain
// reference that does not keep the scene alive, so fetch it again after a co_await instead of
// storing it.
NavigationScene& BaseQuilloTabPageController::Navigation() const {
    const auto scene = Context().Cast<BaseQuilloTabPageContext>()->Scene.Lock();
    if (!scene) throw CancelledError();
    return *scene;
}

Handle<HeaderController> BaseQuilloTabPageController::HeaderController() const {
    return Navigation().HeaderController();
}

void BaseQuilloTabPageController::RestoreHeader() {
    DefaultHeader().Show();
}

// Only prepares the header; nothing is displayed until the caller uses Show on the result.
HeaderSetupDefault& BaseQuilloTabPageController::DefaultHeader() const {
    return HeaderController()->Setup<HeaderSetupDefault>().WithDefaultButtons(&Navigation());
}

}  // namespace Velkor::Quillo::Controller
