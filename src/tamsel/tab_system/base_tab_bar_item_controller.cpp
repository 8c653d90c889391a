/*
 * Keeps an item's selected, enabled and showing states and turns button clicks into calls on the
 * bar. Init must run first, because it stores the listener that Click calls and hooks up both
 * buttons. The bar answers a click through Select and Unselect; Click itself leaves Selected_
 * alone.
 */
#include "tamsel/tab_system/base_tab_bar_item_controller.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::TabSystem {

FIELD_TABLE(BaseTabBarItemController, (Component));

Handle<BaseTabBarItemController> BaseTabBarItemController::Init(Handle<ITabBarItemControllerListener> listener,
                                                                Ref<ITabBarItemContext> context) {
    Listener_ = std::move(listener);
    Context_ = std::move(context);
    TabButton()->OnClick.Add(Bind(this, [this] { Click(false); }));
    TabDisabledButton()->OnClick.Add(Bind(this, &BaseTabBarItemController::OnDisabledTabClick));
    // The states are reset directly, because Unselect would throw for a hidden item, while Disable
    // and Hide do nothing when their flag is already false.
    Selected_ = false;
    OnUnselect();
    SwitchButtons(false);
    Showing_ = false;
    OnHide();
    OnInit();
    return this;
}

void BaseTabBarItemController::ShowAndEnable() {
    Show();
    Enable();
}

void BaseTabBarItemController::Show() {
    if (!CanShow() || Showing_) return;
    OnShow();
    Showing_ = true;
}

void BaseTabBarItemController::Hide() {
    if (!Showing_) return;
    Showing_ = false;
    OnHide();
}

void BaseTabBarItemController::Enable() {
    if (CanEnable() && !TabEnabled_) SwitchButtons(true);
}

void BaseTabBarItemController::Disable() {
    if (TabEnabled_) SwitchButtons(false);
}

void BaseTabBarItemController::SwitchButtons(bool enabled) {
    TabEnabled_ = enabled;
    TabButton()->SetInteractable(enabled);
    TabButton()->SetActive(enabled);
    TabDisabledButton()->SetActive(!enabled);
}

void BaseTabBarItemController::Select() {
    // Checked before Selected_, so even a repeated call throws once the item is disabled or
    // hidden.
    if (!TabEnabled_ || !Showing_) throw InvalidOperationError("Can't select disabled or hidden tab");
    if (Selected_) return;
    OnSelect();
    Selected_ = true;
}

void BaseTabBarItemController::Unselect() {
    if (!TabEnabled_ || !Showing_) throw InvalidOperationError("Can't unselect disabled or hidden tab");
    if (!Selected_) return;
    Selected_ = false;
    OnUnselect();
}

void BaseTabBarItemController::Click(bool forced) {
    // TabEnabled_ plays no part here: ForceClick on a disabled item still reaches the listener.
    if (Selected_) return OnSelectedTabClick();
    Listener_->OnTabClick(this, TabPageControllerTemplate(), forced);
}

}  // namespace Velkor::Tamsel::TabSystem
