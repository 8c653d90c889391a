#pragma once

#include <vector>

#include "base/lists.h"
#include "tamsel/tab_system/base_tab_bar_item_controller.h"

namespace Velkor::Tamsel::TabSystem {

/// The selected item and its live page.
struct ActiveTab {
    /// Throws ArgumentNullError when either is missing.
    ActiveTab(Handle<BaseTabBarItemController> barItemController, Handle<BaseTabPageController> pageController);

    const Handle<BaseTabBarItemController> BarItemController;
    const Handle<BaseTabPageController> PageController;
};

/// Hears of each change of tab. A null tab means that none is active.
class ITabBarControllerListener : public virtual Object {
public:
    virtual void OnActiveTabWillChange(const Ref<ActiveTab>& oldTab) = 0;
    virtual void OnActiveTabChanged(const Ref<ActiveTab>& newTab) = 0;
};

class ITabPageFactory : public virtual Object {
public:
    /// Hands over the page at once or later.
    virtual void Create(const Handle<BaseTabPageController>& pageTemplate, const AnyObject& parent,
                        Action<Handle<BaseTabPageController>> onComplete) = 0;
    virtual void Destroy(const Handle<BaseTabPageController>& page) = 0;
};

class ITabBarItemContextProvider : public virtual Object {
public:
    virtual Ref<ITabBarItemContext> GetContextForTab(const Handle<BaseTabBarItemController>& item) = 0;
};

class ITabPageContextProvider : public virtual Object {
public:
    virtual Ref<ITabPageContext> GetContextForTabPage(const Handle<BaseTabPageController>& page) = 0;
};

/// A bar of items that each open a page. At a change the new page is made and told WillShow, the old one hides, the
/// new one shows, and only then is the old one destroyed.
class BaseTabBarController : public Component, public ITabBarItemControllerListener {
    REFLECTED(BaseTabBarController);

public:
    bool Showing() const { return Showing_; }
    void ShowAndEnableTabs() { ShowTabs(&BaseTabBarItemController::ShowAndEnable); }
    /// Enables no item.
    void Show() { ShowTabs(&BaseTabBarItemController::Show); }
    void Hide();

    void SetListener(Handle<ITabBarControllerListener> listener) { TabBarControllerListener_ = std::move(listener); }
    /// Closes the active tab and leaves none.
    void ForceUnselectTab(Action<> onComplete = nullptr);

    // By the class of the item.
    template <class T>
    void ForceClickTab() {
        GetTab<T>()->ForceClick();
    }
    template <class T>
    void ShowTab() {
        GetTab<T>()->Show();
    }
    template <class T>
    void HideTab() {
        GetTab<T>()->Hide();
    }
    template <class T>
    void EnableTab() {
        GetTab<T>()->Enable();
    }
    template <class T>
    void DisableTab() {
        GetTab<T>()->Disable();
    }
    template <class T>
    void ShowNotification(int amount) {
        GetTab<T>()->ShowNotification(amount);
    }
    template <class T>
    void HideNotification() {
        GetTab<T>()->HideNotification();
    }

    void OnTabClick(const Handle<BaseTabBarItemController>& item, const Handle<BaseTabPageController>& pageTemplate,
                    bool forced) final;

protected:
    /// Call it once. The bar holds all four weakly, and the listener may be null.
    void Setup(Handle<ITabPageFactory> pageFactory, const Handle<ITabBarItemContextProvider>& itemContextProvider,
               Handle<ITabPageContextProvider> pageContextProvider, Handle<ITabBarControllerListener> listener);

    /// Null while none is active.
    const Ref<ActiveTab>& CurrentActiveTab() const { return CurrentActiveTab_; }

    /// Throws InvalidOperationError when the bar has no such item.
    template <class T>
    Handle<T> GetTab() const {
        return Lists::First(ItemControllers(), &Handle<BaseTabBarItemController>::Is<T>).template As<T>();
    }
    void ForEachTab(const Action<Handle<BaseTabBarItemController>>& action) const;

    /// In the order of the bar.
    virtual std::vector<Handle<BaseTabBarItemController>> ItemControllers() const = 0;
    virtual AnyObject TabPageParent() const = 0;

    /// The place to refuse a click while another change is under way.
    virtual bool CanChangeActiveTab() { return true; }
    /// The item is null at a forced unselect.
    virtual void ActiveTabWillChange([[maybe_unused]] const Handle<BaseTabBarItemController>& newItem) {}
    virtual void ActiveTabChanged([[maybe_unused]] const Ref<ActiveTab>& previousTab) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void TabClicked([[maybe_unused]] const Handle<BaseTabBarItemController>& item,
                            [[maybe_unused]] bool forced) {}

private:
    void ShowTabs(void (BaseTabBarItemController::*showItem)());
    void BeginChange(const Handle<BaseTabBarItemController>& newItem);
    void OpenPage(const Handle<BaseTabBarItemController>& item, const Handle<BaseTabPageController>& page);
    void HideActiveTab(Action<> onHidden);
    void EndChange(const Ref<ActiveTab>& newTab);

    Ref<ActiveTab> CurrentActiveTab_;
    Handle<ITabPageFactory> TabPageFactory_;
    Handle<ITabBarControllerListener> TabBarControllerListener_;
    Handle<ITabPageContextProvider> TabPageContextProvider_;
    bool Showing_ = false;
};

}  // namespace Velkor::Tamsel::TabSystem
