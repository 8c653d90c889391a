/*
 * Scrolls an endless column of cards with a few recycled items and plays the progress from one
 * card to the next. PrepareItems must come first: it builds a window of items around
 * ScrollCenterIndex_, which Recycle shifts as the content moves. Dragging, coasting and the wheel
 * move the content from OnUpdate and the pointer events, while a glide has it to itself. The
 * progression goes round from NextAnimation to GoToNextCard to UnlockReachedCard and back, for as
 * long as bars fill up.
 */
#include "quillo/view/widgets/dynamic_content_scroll.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/field_table.h"
#include "base/rounding.h"
#include "engine/layout/layout.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(DynamicContentScrollBase, (Component), DynamicContentItemTemplate_, Copies_, MaxTopFromFocusedIndex_,
            MaxBottomFromFocusedIndex_, FinalCardIndex_, SpeedMultiplier_, Friction_, GotoNextCardDuration_,
            GotoNextCardCurve_, ContentRect_, Viewport, Interactable, ContentRectMinPosOffset, OnCardExpandStart,
            OnCardCollapseStart);

namespace {

constexpr float RestingSpeed = 1;
constexpr float UnitsPerWheelNotch = 140;
/// The share of a turn of the wheel that the content would follow in a second.
constexpr float WheelResponse = 12;

}  // namespace

void DynamicContentScrollBase::PrepareItems(Action<Item, int> updateCardData, int focusedIndex, int finalCardIndex) {
    constexpr int NoFinalCard = DynamicContentItemBase::NoFinalCard;
    for (const Item& item : std::exchange(DynamicContentItemList_, {})) Destroy(item);
    Glide_.Kill();
    DragSpeed_ = WheelRemainder_ = 0;
    UpdateCardData_ = std::move(updateCardData);
    FocusedIndex_ = focusedIndex;
    // FocusedIndex_ is the card that the progress is heading for, so the view starts on the one
    // before it, the last that is unlocked.
    ScrollCenterIndex_ = focusedIndex - 1;

    // Without a final card here, the value already in the field stays in force.
    if (finalCardIndex != NoFinalCard) FinalCardIndex_ = finalCardIndex;
    TopIndex_ = ScrollCenterIndex_ + MaxTopFromFocusedIndex_;
    if (FinalCardIndex_ != NoFinalCard) TopIndex_ = std::min(TopIndex_, FinalCardIndex_);
    // With a focus of 5, reaches of 10 up and 3 down and a final card of 12, the centre is 4, the
    // top 12 and the bottom 1.
    BottomIndex_ = std::max(ScrollCenterIndex_ - MaxBottomFromFocusedIndex_, 0);

    // Makes 2 * Copies_ + 1 items. Near the start some get negative indices, which show the start
    // face.
    for (int index = ScrollCenterIndex_ - Copies_; index <= ScrollCenterIndex_ + Copies_; ++index) {
        const Item item = Instantiate(DynamicContentItemTemplate_, ContentRect_);
        item->SetIndexLimits(BottomIndex_, TopIndex_, FinalCardIndex_);
        Fill(item, index);
        DynamicContentItemList_.push_back(item);
    }
    // Needs the items to exist, as the position depends on the height of the centre card.
    ContentRect_->SetAnchoredPosition(FocusPosition(ScrollCenterIndex_));
    FocusedY_ = LastDragY_ = ContentY();
}

void DynamicContentScrollBase::Fill(const Item& item, int index) {
    // Goes before the data callback, because it resets the bar that the callback may set up.
    item->SetCurrentIndex(index, FocusedIndex_ - 1);
    UpdateCardData_(item, index);
}

DynamicContentScrollBase::Item DynamicContentScrollBase::ItemAt(int index) const {
    return Lists::First(DynamicContentItemList_, [index](const Item& item) { return item->CurrentIndex() == index; });
}

// The content's y that puts the middle of a card at the centre. For index 2, items of 400 and a
// card of 300 it is 150 - 800 = -650. The index must lie in the current window, as the item is
// used without a test.
Vector2 DynamicContentScrollBase::FocusPosition(int index) const {
    Layout::RebuildAllNow();
    return {0, ItemAt(index)->GetCardHeight() / 2 - ItemHeight() * static_cast<float>(index)};
}

void DynamicContentScrollBase::OnBeginDrag(const PointerEvent& event) {
    if (!Interactable) return;
    IsDragging_ = true;
    Speed_ = DragSpeed_ = WheelRemainder_ = 0;
    LastDragY_ = ContentY();
    // The distance from pointer to content, kept through the drag: content at -650 gripped at 100
    // gives -750, and a pointer at 130 then puts it at -620.
    GripY_ = ContentY() - event.LocalPoint(Viewport).y;
}

void DynamicContentScrollBase::OnDrag(const PointerEvent& event) {
    if (!Interactable || !IsDragging_) return;
    const float wanted = GripY_ + event.LocalPoint(Viewport).y;
    if (wanted != ContentY()) Renderer::Current().NoteScrolling();
    ContentRect_->SetAnchoredY(wanted);
}

void DynamicContentScrollBase::OnEndDrag(const PointerEvent&) {
    // The drag ends even if scrolling was switched off meanwhile, but then the content does not
    // coast.
    if (std::exchange(IsDragging_, false) && Interactable) DragSpeed_ = Speed_;
}

bool DynamicContentScrollBase::OnScroll(const PointerEvent& event) {
    if (!Interactable || IsDragging_ || event.Scroll.y == 0) return false;
    DragSpeed_ = 0;
    // Turns add up, so quick notches are not lost. The content follows them over the next frames
    // in Coast.
    WheelRemainder_ -= event.Scroll.y * UnitsPerWheelNotch;
    return true;
}

void DynamicContentScrollBase::OnUpdate() {
    // During a glide neither limits nor recycling run; UnlockReachedCard catches up on the
    // recycling.
    if (DynamicContentItemList_.empty() || Glide_.IsActive()) return;
    if (Interactable && IsDragging_) {
        Speed_ = Time::DeltaTime() * (ContentY() - LastDragY_) * SpeedMultiplier_;
        LastDragY_ = ContentY();
    } else if (Interactable) {
        Coast();
    }
    // Limits go first, so that no items are recycled for a place that the content is about to be
    // pulled back from.
    ApplyLimits();
    Recycle();
    if (std::exchange(UpdatedY_, ContentY()) != ContentY()) MovedFrame_ = Time::FrameCount();
}

bool DynamicContentScrollBase::IsMoving() const {
    return MovedFrame_ == Time::FrameCount() || Glide_.IsActive();
}

void DynamicContentScrollBase::Coast() {
    DragSpeed_ = Lerp(DragSpeed_, 0.f, Time::DeltaTime() * Friction_);
    // At 60 frames a second the share is 0.2: of 140 units, 28 are moved now and 112 remain.
    const float wheelStep = Lerp(0.f, WheelRemainder_, Time::DeltaTime() * WheelResponse);
    WheelRemainder_ -= wheelStep;
    const float shift = DragSpeed_ + wheelStep;
    if (shift != 0) Renderer::Current().NoteScrolling();
    ContentRect_->SetAnchoredY(ContentY() + shift);
    // Both values shrink by a share and would hardly reach zero, so a small rest is dropped.
    if (std::abs(DragSpeed_) <= RestingSpeed) DragSpeed_ = 0;
    if (std::abs(WheelRemainder_) <= RestingSpeed) WheelRemainder_ = 0;
}

void DynamicContentScrollBase::ApplyLimits() {
    const float halfView = Viewport->Height() / 2;
    const float below = BottomIndex_ == 0 ? DynamicContentItemTemplate_->StartCardHeight()
                                          : DynamicContentItemTemplate_->EmptyCardHeight();
    // The lowest scroll: the face under the bottom card rests on the viewport's lower edge. With a
    // bottom of 0, items of 400, a start card of 250, half a view of 800 and no offset, y may not
    // exceed 250 + 400 - 800 = -150.
    const Vector2 lowerEnd =
        Vector2(0, below + ItemHeight() * static_cast<float>(1 - BottomIndex_) - halfView) - ContentRectMinPosOffset;
    // The highest scroll: the top edge of the item at TopIndex_ meets the viewport's. It is
    // applied last, so it wins if the range is shorter than the view.
    const Vector2 upperEnd{0, halfView - ItemHeight() * static_cast<float>(TopIndex_)};
    if (ContentY() > lowerEnd.y) ContentRect_->SetAnchoredPosition(lowerEnd);
    if (ContentY() < upperEnd.y) ContentRect_->SetAnchoredPosition(upperEnd);
}

void DynamicContentScrollBase::Recycle() {
    // FocusedY_ is the y at which the window was last centred. From -650 to -1100 with items of
    // 400 is 1.125, so one step.
    const int steps = RoundToInt((FocusedY_ - ContentY()) / ItemHeight());
    const int direction = steps > 0 ? 1 : -1;
    for (int step = 0; step < std::abs(steps); ++step) {
        // The item farthest behind moves to the front: with a centre of 2 and 3 copies, item -1
        // becomes item 6. Going one step at a time keeps the window without gaps.
        const Item leaving = ItemAt(ScrollCenterIndex_ - direction * Copies_);
        ScrollCenterIndex_ += direction;
        FocusedY_ -= ItemHeight() * static_cast<float>(direction);
        Fill(leaving, ScrollCenterIndex_ + direction * Copies_);
    }
}

void DynamicContentScrollBase::StartAnimation(Action<> onComplete, bool delayStart) {
    // Lets OnAnimationStarted run once more for this start, and not again for the cards that
    // follow.
    AnimationStarted_ = false;
    CallAfter(delayStart ? 1 : 0, [this, onComplete] { NextAnimation(onComplete); });
}

void DynamicContentScrollBase::NextAnimation(Action<> onComplete) {
    const Item item = ItemAt(FocusedIndex_);
    if (!item->ContentBar()->CanAnimate()) {
        onComplete();
        AnimationStarted_ = true;
        return;
    }
    if (item->ContentBar()->IsCompletedAnimation()) {
        // A bar that fills up leads on to the next card, so the caller's callback is put aside
        // until the progression ends. A bar that stops short calls it directly.
        GoToNextCardEnd_ = std::exchange(onComplete, Action<>(Bind(this, &DynamicContentScrollBase::GoToNextCard)));
    }
    item->AnimateContentBar(onComplete);
    if (!std::exchange(AnimationStarted_, true)) OnAnimationStarted();
}

void DynamicContentScrollBase::GoToNextCard() {
    const Vector2 start = ContentRect_->AnchoredPosition();
    const Vector2 end = FocusPosition(FocusedIndex_);
    const auto place = [=, this](float time) {
        // The last step uses the exact end, wherever the curve finishes.
        ContentRect_->SetAnchoredPosition(time < 1 ? Lerp(start, end, GotoNextCardCurve_.Evaluate(time)) : end);
    };
    // Linear, because the curve already shapes the motion.
    Glide_ = Tweens::Animate(this, GotoNextCardDuration_, place)
                 .SetEase(EaseType::Linear)
                 .OnComplete(Bind(this, &DynamicContentScrollBase::UnlockReachedCard));
}

void DynamicContentScrollBase::UnlockReachedCard() {
    // Raised before the recycling, so that items filled there take the reached card as the last
    // unlocked one.
    const Item reached = ItemAt(FocusedIndex_++);
    // The next card must have an item by the time that the unlock ends, which may be at once.
    Recycle();
    reached->Unlock(Bind(this, [this, reached] {
        // If the next bar fills up too, the reached card opens and closes before the list moves
        // on. If not, that bar stops first and the reached card opens last, so its collapse ends
        // the progression.
        if (ItemAt(FocusedIndex_)->ContentBar()->IsCompletedAnimation()) {
            ExpandCard(reached, Bind(this, [this] { NextAnimation(GoToNextCardEnd_); }));
        } else {
            NextAnimation(Bind(this, [this, reached] { ExpandCard(reached, GoToNextCardEnd_); }));
        }
    }));
}

void DynamicContentScrollBase::ExpandCard(const Item& item, Action<> onCollapseEnd) {
    OnCardExpandStart.Invoke();
    item->Expand(Bind(this, [this] { OnCardCollapseStart.Invoke(); }), std::move(onCollapseEnd));
}

}  // namespace Velkor::Quillo::View
