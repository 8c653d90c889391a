/*
 * Manages icons that lend themselves to a prize's flight. An icon registers itself as the active
 * target for its key; the borrower finds it and holds a guard while the flight lasts. Taking the
 * guard fires the focus event, which sends the icon out, and releasing it fires the unfocus event,
 * which brings it back. Setup must come first, since it connects those events.
 */
#include "quillo/view/premio/icon_setup_view.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::Bag;

namespace {

Bag::ItemList ActiveBagItems(const Handle<BagItem>& key) {
    const Handle<Bag> bag = Bag::Instance();
    // A missing key, a missing bag and a key that the bag does not know all give an empty list.
    if (!key || !bag || !bag->BagItemExists(key)) return {};
    return bag->List(key, BagItem::status::Active);
}

}  // namespace

Handle<BagItem> FindActiveBagItem(const Handle<BagItem>& key) {
    const Bag::ItemList items = ActiveBagItems(key);
    return items.empty() ? nullptr : items.back();
}

ScopeGuard BorrowIcon(const Handle<BagItem>& source) {
    source->OnFocus.Invoke();
    // The guard keeps its own handle to the source, for use on release.
    return ScopeGuard(Bind(source, [source] { source->OnUnfocus.Invoke(); }));
}

FIELD_TABLE(IconSetupView, (Component), IconBagItem_, IconKinem_);

void IconSetupView::OnCreate() {
    IconBagItem_->ManualStatusChange = true;
    // Inactive from the start, so FindActiveBagItem passes over the icon until SetBagItemActive is
    // called.
    IconBagItem_->SetStatus(BagItem::status::Inactive);
}

void IconSetupView::Setup(Action<> onOnfocused) {
    OnOnfocused_ = std::move(onOnfocused);
    // Cleared first, so that setting up again does not make one event move the icon twice.
    IconBagItem_->OnFocus.Clear();
    IconBagItem_->OnFocus.Add(Bind(this, &IconSetupView::Leave));
    IconBagItem_->OnUnfocus.Clear();
    IconBagItem_->OnUnfocus.Add(Bind(this, &IconSetupView::Return));
}

void IconSetupView::SetBagItemActive() {
    // An icon whose prize never came, as after a cancelled purchase, is still waiting.
    for (const auto& other : ActiveBagItems(IconBagItem_)) other->SetStatus(BagItem::status::Inactive);
    IconBagItem_->SetStatus(BagItem::status::Active);
}

void IconSetupView::Leave() {
    // A prize may come or go while the screen holding the icon is being closed with it: nothing is left to move.
    if (IsBeingDestroyed()) return;
    OnFocus();
    IconKinem_->PlayAnimation(KinemationPreset::Outro);
}

// OnUnfocus comes before the entrance, so a chest is already open as it reappears. The icon then
// stops being a target, and the callback runs without waiting for the entrance to end.
void IconSetupView::Return() {
    if (IsBeingDestroyed()) return;
    OnUnfocus();
    IconBagItem_->SetStatus(BagItem::status::Inactive);
    IconKinem_->PlayAnimation(KinemationPreset::Intro);
    OnOnfocused_();
}

FIELD_TABLE(ChestIconSetupView, (IconSetupView), DsLayoutChanger_);

void ChestIconSetupView::UpdateChestStatus(bool isOpen) {
    // A golden chest that opens gives "Golden/Opened". The prefix must be set before this call, or
    // the chest shows as "Normal".
    DsLayoutChanger_->ChangeTo(LayoutPrefix_ + (isOpen ? "/Opened" : "/Closed"));
}

void ChestIconSetupView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, DsLayoutChanger_, {"Normal/Closed", "Normal/Opened", "Golden/Closed", "Golden/Opened"});
}

FIELD_TABLE(FeatureTypeIconView, (Component), LayoutChanger_);

void FeatureTypeIconView::Setup(FeatureType featureType) {
    LayoutChanger_->ChangeTo(featureType);
}

void FeatureTypeIconView::OnValidate(std::vector<std::string>& problems) {
    Tamsel::Corvex::RequireLayouts<FeatureType>(problems, LayoutChanger_);
}

}  // namespace Velkor::Quillo::View
