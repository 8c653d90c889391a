#pragma once

#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/navigation/task_handler.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "tamsel/tab_system/base_tab_bar_controller.h"

namespace Velkor::Quillo::Controller {

class BaseQuilloTabPageController;
class GameplayToolTipController;
class TabBarController;

/// The main screen: the tab bar, the page of the active tab, the pages' tutorials and their queue of pop-ups.
class NavigationScene : public QuilloBaseScene<NavigationSceneData>,
                        public Tamsel::TabSystem::ITabBarControllerListener,
                        public Tamsel::TabSystem::ITabPageFactory,
                        public Tamsel::TabSystem::ITabBarItemContextProvider,
                        public Tamsel::TabSystem::ITabPageContextProvider {
    REFLECTED(NavigationScene);

public:
    int SortingOrderRequiredSpace() const override { return 10; }
    Task<> Load() override;
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> DidPause() override;
    Task<> DidResume() override;
    Task<> WillDisappear() override;
    Task<> DidDisappear() override;
    Task<> OnOverlayExit() override;
    void OnBackClick() override;

    /// The shop reports the active page as the origin of its purchases.
    void GoToShop();
    void OpenSearchFriendsScene();
    void OpenSettingsScene();
    void OpenNoLifesAlert();
    /// A pop-up task: opens the league's result, if there is one to see, in place of the pop-ups that wait.
    Task<bool> MostrarLigaResultadoSeHouver();
    void OpenLeagueResultScene();
    /// Has every tab ask again whether it is unlocked.
    void UpdateTabBar();

    bool SceneNavigable() const { return CanNavigate(); }
    Handle<Controller::TabBarController> TabBarController() const { return TabBarController_; }
    Handle<GameplayToolTipController> ToolTipController() const { return ToolTipController_; }
    const Ref<Controller::TaskHandler>& TaskHandler() const { return TaskHandler_; }
    /// One of the tutorials of the tab pages, by its class; null when the scene has none.
    template <class T>
    Handle<T> GetTutorial() const {
        return Tutorials_->template GetComponentInChildren<T>();
    }

    /// What the opener asked of the page. It is set once the first tab has opened.
    Ref<NavigationIntentInfo> CurrentIntentInfo;

private:
    using TabItem = Handle<Tamsel::TabSystem::BaseTabBarItemController>;
    using TabPage = Handle<Tamsel::TabSystem::BaseTabPageController>;

    void OnActiveTabWillChange(const Ref<Tamsel::TabSystem::ActiveTab>& oldTab) override;
    void OnActiveTabChanged(const Ref<Tamsel::TabSystem::ActiveTab>& newTab) override;
    void Create(const TabPage& pageTemplate, const AnyObject& parent, Action<TabPage> onComplete) override;
    void Destroy(const TabPage& page) override;
    Ref<Tamsel::TabSystem::ITabBarItemContext> GetContextForTab(const TabItem& item) override;
    Ref<Tamsel::TabSystem::ITabPageContext> GetContextForTabPage(const TabPage& page) override;

    /// Null before the first tab has opened.
    Handle<BaseQuilloTabPageController> ActivePage() const;
    /// Copies, in quiet frames, the pages that the enabled tabs ask to have ready, but for the page on show: a page
    /// that goes is destroyed, so its tab needs a new copy once it has gone.
    Task<> PreparePages();
    /// Null when every page asked for is ready.
    TabPage NextPageToPrepare();
    /// Null when none is ready.
    TabPage TakePreparedPage(const TabPage& pageTemplate);
    void PlayTheme() const;
    Task<bool> ShowNoLifesAlert();

    Handle<Controller::TabBarController> TabBarTemplate_;
    Handle<GameObject> TabPageContainer_;
    Handle<GameObject> Content_;
    Handle<GameObject> Tutorials_;
    Handle<GameplayToolTipController> ToolTipController_;

    Handle<Controller::TabBarController> TabBarController_;
    Ref<Tamsel::TabSystem::ActiveTab> CurrentActiveTab_;
    /// Holds the pages made ahead; it is not active, so nothing in them runs before they are taken.
    Handle<GameObject> PageShelf_;
    /// Each with the template that it was copied from.
    using PreparedPage = std::pair<TabPage, TabPage>;
    std::vector<PreparedPage> PreparedPages_;
    bool PreparingPages_ = false;
    int TabChanges_ = 0;
    Ref<Controller::TaskHandler> TaskHandler_;
};

}  // namespace Velkor::Quillo::Controller
