/*
 * Changes a tab's look and answers the rewards that fly to it. Setup stores the lock state and
 * subscribes to the bag item; from then on a focus raises the tab's canvas, a collect plays a
 * motion, and an unfocus puts the canvas back. IsUnlocked_ picks the collect motion, and IsXpRoad_
 * the raised sorting order.
 */
#include "quillo/view/tab_bar/tab_bar_item_view.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/vfx/navigation_vfx.h"
#include "tamsel/corvex/bag.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::BagItem;

FIELD_TABLE(TabBarItemView, (Component), TabBarItemVfx_, Kinemator_, LockedIconSequencer_, LockedIcon_, Canvas_,
            BagItem_, TabNotification_);

namespace {

constexpr int RestingOrder = 1;
constexpr int FrontOrder = 10;
constexpr int XpRoadFrontOrder = 60;

}  // namespace

void TabBarItemView::Setup(bool isUnlocked) {
    IsUnlocked_ = isUnlocked;
    LockedIcon_->SetActive(!isUnlocked);
    TabBarItemVfx_->Setup();
    ListenToRewards();
}

void TabBarItemView::XpRoadSetup(bool isUnlocked) {
    IsXpRoad_ = true;
    Setup(isUnlocked);
    // Comes on top of the common setup, which leaves the badge alone.
    TabNotification_->SetActive(false);
}

void TabBarItemView::OnSelect() {
    TabBarItemVfx_->OnSelect();
}

void TabBarItemView::OnUnselect() {
    TabBarItemVfx_->OnUnselect();
}

void TabBarItemView::OnLockedClick() {
    LockedIconSequencer_->PlayAnimation(KinemationPreset::Attention);
}

void TabBarItemView::BringToFront() {
    Canvas_->SetOverrideSorting(true);
    Canvas_->SetSortingOrder(IsXpRoad_ ? XpRoadFrontOrder : FrontOrder);
}

void TabBarItemView::SendToBack() {
    Canvas_->SetOverrideSorting(false);
    Canvas_->SetSortingOrder(RestingOrder);
}

void TabBarItemView::PlayOnCollect() {
    if (IsUnlocked_) {
        Kinemator_->PlayAnimation(KinemationPreset::Collect);
        return;
    }
    LockedIconSequencer_->PlayAnimation(KinemationPreset::Intro);
    // Turns at once and not when the motion ends, so a second reward that lands meanwhile already
    // plays Collect on the tab.
    IsUnlocked_ = true;
}

void TabBarItemView::SetBagItemStatusActive() {
    BagItem_->SetStatus(BagItem::status::Active);
}

void TabBarItemView::SetBagItemStatusInactive() {
    BagItem_->SetStatus(BagItem::status::Inactive);
}

void TabBarItemView::ListenToRewards() {
    // The three handlers are added together, so finding this one means all are in place. Without
    // the check, a second Setup would make each event run its handlers twice.
    if (BagItem_->OnCollect.Contains(Bind(this, &TabBarItemView::PlayOnCollect))) return;
    BagItem_->OnFocus.Add(Bind(this, &TabBarItemView::BringToFront));
    BagItem_->OnCollect.Add(Bind(this, &TabBarItemView::PlayOnCollect));
    BagItem_->OnUnfocus.Add(Bind(this, &TabBarItemView::SendToBack));
}

}  // namespace Velkor::Quillo::View
