#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/dynamic_content_bar.h"

namespace Velkor::Quillo::View {

/// The data of one card of a recycling list. It hears what the list's progression does with its card.
class DynamicContentData : public virtual Object {
public:
    virtual void UnlockStart() {}
    virtual void Expand() {}
    virtual void Collapse() {}

    /// Each one calls the hook above of the same step.
    Action<> OnUnlock() { return Bind(this, &DynamicContentData::UnlockStart); }
    Action<> OnExpand() { return Bind(this, &DynamicContentData::Expand); }
    Action<> OnCollapse() { return Bind(this, &DynamicContentData::Collapse); }
};

/// One recycled item of a DynamicContentScroll, which shows one of four faces by its index. It hangs from its pivot,
/// which is on its top edge, at the centre of the list's content.
class DynamicContentItemBase : public Component {
    REFLECTED(DynamicContentItemBase);

public:
    static constexpr int NoFinalCard = -1;

    int CurrentIndex() const { return CurrentIndex_; }
    const Handle<DynamicContentBar>& ContentBar() const { return DynamicContentBar_; }
    /// Whether the bar has been told to animate.
    bool BarAnimated() const { return BarAnimated_; }

    float ItemHeight() const { return GetTransform()->Height(); }
    float StartCardHeight() const { return StartCard_->GetTransform()->Height(); }
    float EmptyCardHeight() const { return EmptyCard_->GetTransform()->Height(); }
    /// Of the visible card, which may be lower than the item.
    float GetCardHeight() const;

    void SetIndexLimits(int bottomIndex, int topIndex, int finalCardIndex);
    void SetCurrentIndex(int index, int focusedIndex);
    void Unlock(Action<> onComplete);
    void Expand(Action<> onCollapseStart, Action<> onCollapseEnd);
    void AnimateContentBar(Action<> onComplete);

    void OnValidate(std::vector<std::string>& problems) override;

protected:
    const Ref<DynamicContentData>& Data() const { return CardData_; }
    void SetData(Ref<DynamicContentData> data);

    virtual void OnContentBarAnimate() {}
    virtual void ToLoadingStartingState() {}
    virtual void OnCardDataUpdate() {}
    // The list's progression goes on only when these two call back.
    virtual void OnUnlockPlay([[maybe_unused]] Action<> onComplete) {}
    virtual void OnExpand([[maybe_unused]] Action<> onCollapseStart, [[maybe_unused]] Action<> onCollapseEnd) {}
    virtual void ChangeStatus([[maybe_unused]] bool locked) {}
    virtual void DynamicContentBarAnimationFinished() {}

private:
    void ShowFace();

    Handle<GameObject> Card_;
    Handle<GameObject> StartCard_;
    Handle<GameObject> EndCard_;
    Handle<GameObject> EmptyCard_;
    Handle<DynamicContentBar> DynamicContentBar_;
    /// Its preferred height is the visible card's; Card unless another is given.
    Handle<GameObject> CardLayout_;

    Ref<DynamicContentData> CardData_;
    int BottomIndex_ = 0;
    int TopIndex_ = 0;
    int FinalCardIndex_ = NoFinalCard;
    int CurrentIndex_ = 0;
    bool BarAnimated_ = false;
};

/// An item whose data are a T. Field tables name DynamicContentItemBase as their base.
template <class T>
class DynamicContentItem : public DynamicContentItemBase {
public:
    /// The data that were last given.
    Ref<T> CardData() const { return Data().template Cast<T>(); }
    /// Ignores null.
    void UpdateCard(const Ref<T>& cardData) { SetData(cardData); }
};

}  // namespace Velkor::Quillo::View
