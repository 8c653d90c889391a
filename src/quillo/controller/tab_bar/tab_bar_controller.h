#pragma once

#include <vector>

#include "quillo/controller/tab_bar/tab_bar_item_controllers.h"
#include "tamsel/tab_system/base_tab_bar_controller.h"

namespace Velkor::Quillo::Engine {
class IAudioManager;
}

namespace Velkor::Quillo::Controller {

/// The five tabs at the bottom of the navigation scene.
class TabBarController : public Tamsel::TabSystem::BaseTabBarController {
    REFLECTED(TabBarController);

public:
    Handle<TabBarController> Init(const Handle<NavigationScene>& navigationScene,
                                  const Handle<GameObject>& tabPageContainer);

    /// Null before the first tab has opened.
    const Ref<Tamsel::TabSystem::ActiveTab>& CurrentTab() const { return CurrentActiveTab(); }
    /// Opens the tab without a click sound. Throws ArgumentError for an intent that names none.
    void ForceClickTab(NavigationIntent intent);
    using BaseTabBarController::ForceClickTab;

    /// Null when no item is a T.
    template <class T>
    Handle<T> GetTabByType() const {
        for (const auto& item : Items()) {
            if (const auto found = item.template As<T>()) return found;
        }
        return nullptr;
    }
    /// The badge of the item that is a T; it hides for an amount below 1.
    template <class T>
    void ShowNotifications(int amount) {
        GetTab<T>()->ShowNotifications(amount);
    }

    /// The pages that the enabled tabs other than the selected one ask to have copied ahead, in the order of the bar.
    std::vector<Handle<Tamsel::TabSystem::BaseTabPageController>> PagesToPrepare() const;

    // Whether flying rewards may aim at the tabs. Taps are taken either way.
    void EnableTabBar();
    void DisableTabBar();

    Handle<CollectibleTabBarItemController> CollectiblesTabBarItemController;
    Handle<Controller::EventsHallTabBarItemController> EventsHallTabBarItemController;
    Handle<Controller::HomeTabBarItemController> HomeTabBarItemController;
    Handle<Controller::RankingTabBarItemController> RankingTabBarItemController;
    Handle<Controller::ShopTabBarItemController> ShopTabBarItemController;

private:
    std::vector<Handle<BaseQuilloTabBarItemController>> Items() const;
    std::vector<Handle<Tamsel::TabSystem::BaseTabBarItemController>> ItemControllers() const override;
    AnyObject TabPageParent() const override { return TabPageParent_; }
    void TabClicked(const Handle<Tamsel::TabSystem::BaseTabBarItemController>& item, bool forced) override;

    Handle<GameObject> TabPageParent_;
    Handle<Engine::IAudioManager> AudioManager_;
};

}  // namespace Velkor::Quillo::Controller
