#pragma once

#include <deque>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/math/curve.h"
#include "quillo/engine/general/quillo_infinite_scroll_item.h"

namespace Velkor::Quillo::Engine {

class IAudioManager;

/// The copies of a carousel's cards; those that are in no slot wait under an inactive holder.
class QuilloInfiniteScrollObjPool {
public:
    /// One copy of a card.
    struct CardComponents {
        int Index = 0;
        Handle<QuilloInfiniteScrollItem> Item;
    };

    int PoolObjsAmount() const { return static_cast<int>(InstancingActionList_.size()); }
    void Add(const AnyObject& poolHolder, Action<> instancingAction);
    /// Makes the copies that so many slots need.
    void Build(int slots);
    /// The index wraps round.
    CardComponents Take(int index);
    void Return(const CardComponents& card);

private:
    void MakeCopy(int index);

    AnyObject PoolHolder_;
    std::vector<Action<>> InstancingActionList_;
    std::vector<CardComponents> FreeCopies_;
};

/// An endless horizontal carousel that glides, snaps the nearest card to its centre, and bends the others along curves.
/// templates/effects/carousel has the objects that it needs.
class QuilloInfiniteScroll : public Component, public IDragHandler, public IScrollHandler {
    REFLECTED(QuilloInfiniteScroll);

public:
    /// Adds the next card. The action runs now and for every further copy, and each time must make one object with a
    /// QuilloInfiniteScrollItem as the last child of PoolHolder.
    void AddToList(Action<> instancingAction);
    /// Call it once all cards are added; they appear late in this frame.
    void Init(Handle<IAudioManager> audioManager, int startingCardIndex);
    /// Travels to a card by the shortest way round. Refused unless the carousel is at rest and has that card.
    bool TryGoToIndex(int index);
    void ChangeMinSortingOrder(int order);

    bool HasCards() const { return Pool_.PoolObjsAmount() > 0; }
    bool HasSpeed() const;
    bool HasDragSpeed() const;
    /// The card in the centre slot; the starting card until the slots exist.
    int CurrentIndex() const;
    cardState CardState() const { return CardState_; }

    bool WantsDrag(const PointerEvent& event) const override { return event.DragAxis() == 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A notch of the wheel moves one card.
    bool OnScroll(const PointerEvent& event) override;

    bool Interactable = true;
    Handle<RectTransform> PoolHolder;

private:
    struct Slot {
        Handle<RectTransform> Holder;
        QuilloInfiniteScrollObjPool::CardComponents Card;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    float Step() const { return CardWidth_ + Spacing_; }
    int VisibleCardsAmount() const { return 2 * CardSideCopies_ + 1; }
    const Slot& CenterSlot() const { return Slots_[static_cast<std::size_t>(CardSideCopies_)]; }
    float ContentX() const { return Content_->AnchoredPosition().x; }
    /// Where the content stands when the centre slot is exactly in the centre.
    float RestingX() const { return -CenterSlot().Holder->AnchoredPosition().x; }

    void SetUpSlots();
    Handle<RectTransform> CreateHolder(int place);
    void Seat(Slot& slot, int cardIndex);
    void Recycle();
    void Shift(int direction);
    void SortSlots();
    void Reorder();
    void PlaceCard(const Slot& slot);
    void Glide();
    void PrepareSnap();
    void Approach(float rate);

    /// At the frame rate's value a glide starts as fast as the finger was.
    float SpeedMultiplier_ = 30;
    float FrictionMultiplier_ = 7;
    /// Canvas units a frame.
    float MinSpeedToSnap_ = 10;
    // The share of the remaining way that a travel and a snap would cover in a second.
    float AutoScrollSpeed_ = 9;
    int SnapSpeed_ = 10;
    int SortingOrderMin_ = 1;
    int CardSideCopies_ = 2;
    float CardWidth_ = 212;
    float Spacing_ = 16;
    // What a card has at a curve's value of 1. The curves run from the centre (0) to the end of the strip (0.5).
    Vector3 RotationOffset_{0};
    Vector3 ScaleOffset_{-0.14f, -0.14f, 0};
    float PositionXOffset_ = 0;
    float PositionYOffset_ = 0;
    AnimationCurve RotationOffsetCurve_{{{0, 0}, {0.5f, 1}}};
    AnimationCurve ScaleOffsetCurve_{{{0, 0, 0}, {0.2f, 1, 0}}};
    AnimationCurve PositionXOffsetCurve_{{{0, 0}, {0.5f, 1}}};
    AnimationCurve PositionYOffsetCurve_{{{0, 0, 0}, {0.5f, 1}}};
    Handle<RectTransform> Viewport_;
    Handle<RectTransform> Content_;

    QuilloInfiniteScrollObjPool Pool_;
    Handle<IAudioManager> AudioManager_;
    int StartingCardIndex_ = 0;
    bool IsSetUpDue_ = false;
    /// From left to right.
    std::deque<Slot> Slots_;
    /// How many cards to the right of the starting one the centre slot lies.
    int IndexOffset_ = 0;

    cardState CardState_ = cardState::Idle;
    float Speed_ = 0;
    float EndDragSpeed_ = 0;
    float LastContentX_ = 0;
    /// The content's position less the pointer's, through a drag.
    float GripX_ = 0;
    /// Where a snap or a travel ends.
    float TargetX_ = 0;
    float WheelNotches_ = 0;
};

}  // namespace Velkor::Quillo::Engine
