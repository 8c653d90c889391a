#pragma once

#include "engine/controls/button.h"
#include "tamsel/tab_system/base_tab_page_controller.h"

namespace Velkor::Tamsel::TabSystem {

class BaseTabBarItemController;

class ITabBarItemControllerListener : public virtual Object {
public:
    /// A click on an item that is not selected.
    virtual void OnTabClick(const Handle<BaseTabBarItemController>& item,
                            const Handle<BaseTabPageController>& pageTemplate, bool forced) = 0;
};

/// One item of a tab bar. While it is disabled a second button stands in for its own.
class BaseTabBarItemController : public Component {
    REFLECTED(BaseTabBarItemController);

public:
    /// Leaves the item unselected, disabled and hidden.
    Handle<BaseTabBarItemController> Init(Handle<ITabBarItemControllerListener> listener,
                                          Ref<ITabBarItemContext> context);

    const Ref<ITabBarItemContext>& Context() const { return Context_; }
    bool Selected() const { return Selected_; }
    bool Enabled() const { return TabEnabled_; }
    bool Showing() const { return Showing_; }

    void ShowAndEnable();
    void Show();
    void Hide();
    void Enable();
    void Disable();
    // These throw InvalidOperationError for an item that is disabled or hidden.
    void Select();
    void Unselect();

    void ShowNotification(int amount) { OnShowNotification(amount); }
    void HideNotification() { OnHideNotification(); }
    void ForceClick() { Click(true); }

protected:
    virtual Handle<BaseTabPageController> TabPageControllerTemplate() const = 0;
    // The two buttons are objects of their own, which the item switches on and off.
    virtual Handle<Button> TabButton() const = 0;
    virtual Handle<Button> TabDisabledButton() const = 0;

    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnSelect() {}
    virtual void OnUnselect() {}
    virtual void OnDisabledTabClick() {}
    virtual void OnSelectedTabClick() {}
    virtual bool CanShow() { return true; }
    virtual bool CanEnable() { return true; }
    virtual void OnShowNotification([[maybe_unused]] int amount) {}
    virtual void OnHideNotification() {}

private:
    void Click(bool forced);
    void SwitchButtons(bool enabled);

    Ref<ITabBarItemContext> Context_;
    Handle<ITabBarItemControllerListener> Listener_;
    bool Selected_ = false;
    bool TabEnabled_ = false;
    bool Showing_ = false;
};

}  // namespace Velkor::Tamsel::TabSystem
