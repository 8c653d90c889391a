#pragma once

#include "quillo/controller/navigation/navigation_scene.h"
#include "tamsel/tab_system/base_tab_page_controller.h"

namespace Velkor::Quillo::Controller {

class HeaderSetupDefault;

/// What a tab page is given. A page's own context is made from the scene, and takes from it what else the page needs.
class BaseQuilloTabPageContext : public Tamsel::TabSystem::ITabPageContext {
public:
    BaseQuilloTabPageContext(const Handle<NavigationScene>& scene, SceneId analyticsIdentifier);

    const Handle<NavigationScene> Scene;
    const SceneId AnalyticsIdentifier;
    const Handle<Controller::TabBarController> TabBarController;
    const Handle<Velkor::Canvas> Canvas;
};

/// A page of the navigation scene. It is no screen of its own: services, results and navigation are the scene's.
class BaseQuilloTabPageController : public Tamsel::TabSystem::BaseTabPageController,
                                    public virtual Tamsel::Core::IServiceProvider,
                                    public virtual Tamsel::Core::IManagerProvider {
    REFLECTED(BaseQuilloTabPageController);

public:
    virtual Ref<BaseQuilloTabPageContext> CreateContext(const Handle<NavigationScene>& scene) const;
    SceneId AnalyticsIdentifier() const;

    // The navigation scene passes these on to the active page.
    virtual void DidPause() {}
    virtual void DidResume() {}
    virtual void SceneDidDisappear() {}
    virtual void OnOverlayExit() {}
    /// Puts the page's header back after an overlay has dressed it otherwise.
    virtual void RestoreHeader();

    Ref<Tamsel::Core::IService> ResolveService(const std::type_info& type, bool isInterface) const override;
    Ref<Tamsel::Core::IManager> ResolveManager(const std::type_info& type) const override;

protected:
    /// `Navigation().PushOverlay(data, true)`, `Navigation().TryGetSceneDataResult<T>()`, `Navigation().TaskHandler()`
    NavigationScene& Navigation() const;
    Handle<Controller::HeaderController> HeaderController() const;
    /// The header of the tab pages with its buttons wired, ready to be shown.
    HeaderSetupDefault& DefaultHeader() const;
};

/// A page whose context is a T, which is constructed from the scene. Its FIELD_TABLE names BaseQuilloTabPageController
/// as the base.
template <class T>
class QuilloTabPageController : public Tamsel::TabSystem::WithContext<T, BaseQuilloTabPageController> {
public:
    Ref<BaseQuilloTabPageContext> CreateContext(const Handle<NavigationScene>& scene) const override {
        return New<T>(scene);
    }
};

/// What the back button and the home tab need of the home page, in either of its layouts.
class IHomeTabPage : public virtual Object {
public:
    virtual bool ShowingMissionsContent() const = 0;
    virtual void ReloadHomePage() = 0;
    virtual void OpenQuitApplicationAlert() = 0;
};

}  // namespace Velkor::Quillo::Controller
