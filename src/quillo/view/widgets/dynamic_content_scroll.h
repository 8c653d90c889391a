#pragma once

#include <cstdint>
#include <vector>

#include "base/lists.h"
#include "engine/input/pointer.h"
#include "engine/scene/data_event.h"
#include "engine/tween/tween.h"
#include "quillo/view/widgets/dynamic_content_item.h"

namespace Velkor::Quillo::View {

/// A vertical list that shows a long row of cards, higher indices above, with a few items that move from one end to
/// the other as it scrolls. It also plays a progression: the focused card's bar fills, the list glides on to that card,
/// which unlocks and expands, and so on while bars fill up.
///
/// ContentRect is a point at the centre of the Viewport, which needs a mask and something that takes hits.
class DynamicContentScrollBase : public Component, public IDragHandler, public IScrollHandler {
    REFLECTED(DynamicContentScrollBase);

public:
    /// Plays the progression, after a second if `delayStart` is set.
    void StartAnimation(Action<> onComplete, bool delayStart);

    bool WantsDrag(const PointerEvent& event) const override { return event.DragAxis() == 1; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;

    bool Interactable = true;
    /// Is taken off the limit at the list's lower end.
    Vector2 ContentRectMinPosOffset{0};
    Handle<RectTransform> Viewport;
    DataEvent OnCardExpandStart;
    DataEvent OnCardCollapseStart;

protected:
    using Item = Handle<DynamicContentItemBase>;

    void PrepareItems(Action<Item, int> updateCardData, int focusedIndex, int finalCardIndex);
    const std::vector<Item>& Items() const { return DynamicContentItemList_; }
    int FocusedIndex() const { return FocusedIndex_; }
    /// Whether the content moved in this frame's update or glides to a card: its items may have been filled again.
    bool IsMoving() const;

    /// The first bar of a progression has begun to fill.
    virtual void OnAnimationStarted() {}

private:
    void OnUpdate() override;

    float ContentY() const { return ContentRect_->AnchoredPosition().y; }
    float ItemHeight() const { return DynamicContentItemTemplate_->ItemHeight(); }
    Item ItemAt(int index) const;
    Vector2 FocusPosition(int index) const;
    void Fill(const Item& item, int index);
    void Coast();
    void ApplyLimits();
    void Recycle();

    void NextAnimation(Action<> onComplete);
    void GoToNextCard();
    void UnlockReachedCard();
    void ExpandCard(const Item& item, Action<> onCollapseEnd);

    /// The items on each side of the centre one.
    int Copies_ = 3;
    int MaxTopFromFocusedIndex_ = 50;
    int MaxBottomFromFocusedIndex_ = 50;
    int FinalCardIndex_ = DynamicContentItemBase::NoFinalCard;
    float SpeedMultiplier_ = 20;
    float Friction_ = 2;
    float GotoNextCardDuration_ = 0.5f;
    AnimationCurve GotoNextCardCurve_ = AnimationCurve::EaseInOut();
    Handle<RectTransform> ContentRect_;
    Item DynamicContentItemTemplate_;

    std::vector<Item> DynamicContentItemList_;
    Action<Item, int> UpdateCardData_;
    int ScrollCenterIndex_ = 0;
    int FocusedIndex_ = 0;
    int TopIndex_ = 0;
    int BottomIndex_ = 0;
    /// Where the content stands when the centre item is in the middle.
    float FocusedY_ = 0;
    /// Where the content stood after the last update, and that update's frame if it had moved.
    float UpdatedY_ = 0;
    std::int64_t MovedFrame_ = -1;

    bool IsDragging_ = false;
    /// The content's position less the pointer's, through a drag.
    float GripY_ = 0;
    float LastDragY_ = 0;
    // Canvas units a frame.
    float Speed_ = 0;
    float DragSpeed_ = 0;
    float WheelRemainder_ = 0;

    bool AnimationStarted_ = false;
    Tween Glide_;
    Action<> GoToNextCardEnd_;
};

/// A list whose items are TN, a DynamicContentItem<T>. Field tables name DynamicContentScrollBase as their base.
template <class T, class TN>
class DynamicContentScroll : public DynamicContentScrollBase {
public:
    /// In the order of their creation.
    std::vector<Handle<TN>> DynamicContentItemList() const {
        return Lists::Select(Items(), [](const Item& item) { return item.template As<TN>(); });
    }

protected:
    /// Builds the list around the card below `focusedIndex`. `updateCardData` fills an item for an index, which may
    /// have no data. A `finalCardIndex` of -1 keeps the one that was set before.
    void PrepareContent(Action<Handle<TN>, int> updateCardData, int focusedIndex,
                        int finalCardIndex = DynamicContentItemBase::NoFinalCard) {
        static_assert(std::is_base_of_v<DynamicContentItem<T>, TN>);
        PrepareItems([updateCardData](Item item, int index) { updateCardData(item.template As<TN>(), index); },
                     focusedIndex, finalCardIndex);
    }
};

}  // namespace Velkor::Quillo::View
