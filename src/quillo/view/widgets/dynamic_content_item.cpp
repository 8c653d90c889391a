/*
 * Shows one card of a recycling list and passes the list's steps on to the card's data and to the
 * hooks of derived classes. The list sets the limits first, then the index, which resets the bar
 * and picks the face, and then the data.
 */
#include "quillo/view/widgets/dynamic_content_item.h"

#include <utility>

#include "base/field_table.h"
#include "engine/layout/layout.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(DynamicContentItemBase, (Component), Card_, StartCard_, EndCard_, EmptyCard_, DynamicContentBar_,
            (CardLayout_, Optional));

void DynamicContentItemBase::OnValidate(std::vector<std::string>& problems) {
    // SetCurrentIndex places the item by its top edge, so another pivot would shift the whole row.
    if (GetTransform()->Pivot().y != 1) problems.emplace_back("An item of a recycling list needs `pivot: [0.5, 1]`.");
}

float DynamicContentItemBase::GetCardHeight() const {
    return Layout::PreferredHeight(CardLayout_ ? CardLayout_ : Card_);
}

void DynamicContentItemBase::SetIndexLimits(int bottomIndex, int topIndex, int finalCardIndex) {
    BottomIndex_ = bottomIndex;
    TopIndex_ = topIndex;
    FinalCardIndex_ = finalCardIndex;
}

void DynamicContentItemBase::SetCurrentIndex(int index, int focusedIndex) {
    CurrentIndex_ = index;
    const bool locked = index > focusedIndex;
    const float fill = locked ? 0 : 1;
    // Both ends are equal, so the bar cannot animate until the card's data set it up anew.
    DynamicContentBar_->Setup(fill, fill, 0, 0, 0);
    ShowFace();
    // Higher indices lie higher up: index 3 with a height of 400 is at 1200.
    GetTransform()->SetAnchoredPosition({0, ItemHeight() * static_cast<float>(index)});
    ChangeStatus(locked);
}

void DynamicContentItemBase::ShowFace() {
    // A face that stays is left on, rather than turned off and on again with everything in it.
    const auto show = [this](const Handle<GameObject>& shown, bool withBar) {
        for (const auto& face : {Card_, StartCard_, EndCard_, EmptyCard_}) {
            if (face != shown) face->SetActive(false);
        }
        DynamicContentBar_->SetActive(withBar);
        shown->SetActive(true);
    };
    const int index = CurrentIndex_;
    if (index < 0) return show(StartCard_, false);
    if (index < BottomIndex_) return show(EmptyCard_, true);
    // Tested before the top limit, which the list caps at the final card; otherwise the final card
    // would show the empty face. With a final card of 6, index 6 has a bar and index 7 has none.
    if (FinalCardIndex_ != NoFinalCard && index >= FinalCardIndex_) return show(EndCard_, index == FinalCardIndex_);
    if (index >= TopIndex_) return show(EmptyCard_, index == TopIndex_);
    show(Card_, true);
    ToLoadingStartingState();
}

void DynamicContentItemBase::SetData(Ref<DynamicContentData> data) {
    if (!data) return;
    CardData_ = std::move(data);
    OnCardDataUpdate();
}

void DynamicContentItemBase::Unlock(Action<> onComplete) {
    if (CardData_) CardData_->OnUnlock()();
    OnUnlockPlay(std::move(onComplete));
}

void DynamicContentItemBase::Expand(Action<> onCollapseStart, Action<> onCollapseEnd) {
    if (CardData_) CardData_->OnExpand()();
    // Holds on to the data of the card that was expanded, so that they hear of the collapse even
    // if the item has been given others by then.
    OnExpand(std::move(onCollapseStart), [onCollapseEnd, data = CardData_] {
        onCollapseEnd();
        if (data) data->OnCollapse()();
    });
}

void DynamicContentItemBase::AnimateContentBar(Action<> onComplete) {
    BarAnimated_ = true;
    // With nothing to fill, neither bar hook runs, though the bar counts as animated.
    if (!DynamicContentBar_->CanAnimate()) return onComplete();
    DynamicContentBar_->Animate(Bind(this, [this, onComplete] {
        DynamicContentBarAnimationFinished();
        onComplete();
    }));
    OnContentBarAnimate();
}

}  // namespace Velkor::Quillo::View
