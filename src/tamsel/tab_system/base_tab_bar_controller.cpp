/*
 * Runs a change of tab as a chain of callbacks, since a page may take time to be made, hidden or
 * shown. A click passes through BeginChange, the factory, OpenPage and HideActiveTab to EndChange,
 * and a forced unselect takes the same way without a new page. CurrentActiveTab_ keeps the old tab
 * until EndChange, so the steps before it work on that one. Setup must come first, as it supplies
 * the factory and the page contexts.
 */
#include "tamsel/tab_system/base_tab_bar_controller.h"

#include <utility>

#include "base/field_table.h"

namespace Velkor::Tamsel::TabSystem {

FIELD_TABLE(BaseTabBarController, (Component));

ActiveTab::ActiveTab(Handle<BaseTabBarItemController> barItemController, Handle<BaseTabPageController> pageController)
    : BarItemController(NotNull(barItemController, "barItemController")),
      PageController(NotNull(pageController, "pageController")) {}

void BaseTabBarController::Setup(Handle<ITabPageFactory> pageFactory,
                                 const Handle<ITabBarItemContextProvider>& itemContextProvider,
                                 Handle<ITabPageContextProvider> pageContextProvider,
                                 Handle<ITabBarControllerListener> listener) {
    TabPageContextProvider_ = std::move(pageContextProvider);
    TabBarControllerListener_ = std::move(listener);
    TabPageFactory_ = std::move(pageFactory);
    CurrentActiveTab_ = nullptr;
    for (const auto& item : ItemControllers()) item->Init(this, itemContextProvider->GetContextForTab(item));
    Showing_ = false;
    // Called directly, because Hide would return at once with Showing_ already false.
    OnHide();
}

void BaseTabBarController::ForEachTab(const Action<Handle<BaseTabBarItemController>>& action) const {
    for (const auto& item : ItemControllers()) action(item);
}

void BaseTabBarController::ShowTabs(void (BaseTabBarItemController::*showItem)()) {
    // A bar already shown ignores the call, so ShowAndEnableTabs after Show enables nothing until
    // the bar has been hidden.
    if (Showing_) return;
    for (const auto& item : ItemControllers()) ((*item).*showItem)();
    OnShow();
    Showing_ = true;
}

void BaseTabBarController::Hide() {
    if (!Showing_) return;
    Showing_ = false;
    OnHide();
    for (const auto& item : ItemControllers()) item->Hide();
}

void BaseTabBarController::OnTabClick(const Handle<BaseTabBarItemController>& item,
                                      const Handle<BaseTabPageController>& pageTemplate, bool forced) {
    // The hook hears even a click that CanChangeActiveTab then refuses.
    TabClicked(item, forced);
    if (!CanChangeActiveTab()) return;
    BeginChange(item);
    TabPageFactory_->Create(pageTemplate, TabPageParent(),
                            Bind(this, [this, item](Handle<BaseTabPageController> page) { OpenPage(item, page); }));
}

void BaseTabBarController::ForceUnselectTab(Action<> onComplete) {
    if (!CurrentActiveTab_) return onComplete();
    BeginChange(nullptr);
    HideActiveTab(Bind(this, [this, onComplete] {
        EndChange(nullptr);
        onComplete();
    }));
}

void BaseTabBarController::BeginChange(const Handle<BaseTabBarItemController>& newItem) {
    ActiveTabWillChange(newItem);
    if (TabBarControllerListener_) TabBarControllerListener_->OnActiveTabWillChange(CurrentActiveTab_);
    if (CurrentActiveTab_) CurrentActiveTab_->PageController->WillHide();
}

void BaseTabBarController::OpenPage(const Handle<BaseTabBarItemController>& item,
                                    const Handle<BaseTabPageController>& page) {
    page->Init(TabPageContextProvider_->GetContextForTabPage(page));
    page->WillShow();
    // Select waits until the old item is unselected and its page hidden; it throws if the new item
    // is disabled or hidden by then.
    HideActiveTab(Bind(this, [this, item, page] {
        item->Select();
        page->Show(Bind(this, [this, item, page] { EndChange(New<ActiveTab>(item, page)); }));
    }));
}

void BaseTabBarController::HideActiveTab(Action<> onHidden) {
    // A copy, because a page that hides at once runs onHidden within this call, and EndChange then
    // replaces CurrentActiveTab_.
    const Ref<ActiveTab> tab = CurrentActiveTab_;
    if (!tab) return onHidden();
    tab->BarItemController->Unselect();
    tab->PageController->Hide(std::move(onHidden));
}

void BaseTabBarController::EndChange(const Ref<ActiveTab>& newTab) {
    const Ref<ActiveTab> previous = CurrentActiveTab_;
    if (previous) {
        previous->PageController->WillDestroy();
        TabPageFactory_->Destroy(previous->PageController);
    }
    CurrentActiveTab_ = newTab;
    if (TabBarControllerListener_) TabBarControllerListener_->OnActiveTabChanged(newTab);
    // The previous page has already gone to the factory's Destroy here, so an override should rely
    // only on the bar item of that tab.
    ActiveTabChanged(previous);
}

}  // namespace Velkor::Tamsel::TabSystem
