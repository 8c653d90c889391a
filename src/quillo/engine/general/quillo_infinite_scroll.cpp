/*
 * Moves an endless row of cards through a fixed set of slots. AddToList fills the pool, Init asks
 * for a set-up, and the next late update seats the cards. From then on the content slides by drag,
 * wheel or TryGoToIndex, and Recycle carries the slot at one end over to the other as the centre
 * changes. CardState_ decides what moves the content: a drag ends in Moving or Snapping, and an
 * undisturbed movement ends in Idle.
 */
#include "quillo/engine/general/quillo_infinite_scroll.h"

#include <cmath>
#include <utility>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"
#include "quillo/engine/audio/i_audio_manager.h"

namespace Velkor::Quillo::Engine {

FIELD_TABLE(QuilloInfiniteScroll, (Component), CardWidth_, Spacing_, CardSideCopies_, SortingOrderMin_,
            SpeedMultiplier_, FrictionMultiplier_, MinSpeedToSnap_, AutoScrollSpeed_, SnapSpeed_, RotationOffset_,
            ScaleOffset_, PositionXOffset_, PositionYOffset_, RotationOffsetCurve_, ScaleOffsetCurve_,
            PositionXOffsetCurve_, PositionYOffsetCurve_, Viewport_, Content_, PoolHolder, Interactable);

namespace {

constexpr float RestingSpeed = 0.01f;
constexpr float ArrivalDistance = 3;

}  // namespace

void QuilloInfiniteScrollObjPool::Add(const AnyObject& poolHolder, Action<> instancingAction) {
    PoolHolder_ = poolHolder;
    PoolHolder_->SetActive(false);
    InstancingActionList_.push_back(std::move(instancingAction));
    MakeCopy(PoolObjsAmount() - 1);
}

// Each card already has one copy from Add. With 5 slots and 3 cards one more of each is made, 6 in
// all: enough for the 5 seated cards and the one that Shift takes before it gives another back.
void QuilloInfiniteScrollObjPool::Build(int slots) {
    const int extraCopies = slots / PoolObjsAmount();
    for (int index = 0; index < PoolObjsAmount(); ++index) {
        for (int copy = 0; copy < extraCopies; ++copy) MakeCopy(index);
    }
}

void QuilloInfiniteScrollObjPool::MakeCopy(int index) {
    Lists::At(InstancingActionList_, index)();
    // The action has to append its card to PoolHolder_, because the last child is taken for the
    // new copy.
    const Handle<GameObject> newest = PoolHolder_->Child(PoolHolder_->ChildCount() - 1);
    FreeCopies_.push_back(
        {index, NotNull(newest->GetComponent<QuilloInfiniteScrollItem>(), "QuilloInfiniteScrollItem")});
}

QuilloInfiniteScrollObjPool::CardComponents QuilloInfiniteScrollObjPool::Take(int index) {
    const int count = PoolObjsAmount();
    // A remainder keeps the sign of a negative index in C++, hence the second step: -1 with 3
    // cards gives -1, then 2.
    const int wrapped = (index % count + count) % count;
    const int place = Lists::FindIndex(FreeCopies_, [&](const CardComponents& copy) { return copy.Index == wrapped; });
    const CardComponents card = Lists::At(FreeCopies_, place);
    FreeCopies_.erase(FreeCopies_.begin() + place);
    return card;
}

void QuilloInfiniteScrollObjPool::Return(const CardComponents& card) {
    card.Item->SetParent(PoolHolder_);
    FreeCopies_.push_back(card);
}

// Cards belong in the list before the first set-up, because Build makes the extra copies only
// then.
void QuilloInfiniteScroll::AddToList(Action<> instancingAction) {
    Pool_.Add(PoolHolder, std::move(instancingAction));
}

void QuilloInfiniteScroll::Init(Handle<IAudioManager> audioManager, int startingCardIndex) {
    AudioManager_ = std::move(audioManager);
    StartingCardIndex_ = startingCardIndex;
    IsSetUpDue_ = true;
}

bool QuilloInfiniteScroll::HasSpeed() const {
    return std::abs(Speed_) > RestingSpeed;
}

bool QuilloInfiniteScroll::HasDragSpeed() const {
    return std::abs(EndDragSpeed_) > RestingSpeed;
}

int QuilloInfiniteScroll::CurrentIndex() const {
    return Slots_.empty() ? StartingCardIndex_ : CenterSlot().Card.Index;
}

bool QuilloInfiniteScroll::TryGoToIndex(int index) {
    const int count = Pool_.PoolObjsAmount();
    if (Slots_.empty() || index < 0 || index >= count || CardState_ != cardState::Idle) return false;
    const int direct = index - CurrentIndex();
    int offset = direct;
    // The way round an end wins when it is no longer than the direct one. From card 1 to card 5 of
    // 6, direct is 4 and 4 - 6 is -2, so the row moves two cards back.
    for (const int roundTheEnd : {direct - count, direct + count}) {
        if (std::abs(roundTheEnd) <= std::abs(offset)) offset = roundTheEnd;
    }
    TargetX_ = RestingX() - Step() * static_cast<float>(offset);
    CardState_ = cardState::GoingToIndex;
    return true;
}

void QuilloInfiniteScroll::ChangeMinSortingOrder(int order) {
    SortingOrderMin_ = order;
    if (!Slots_.empty()) Reorder();
}

void QuilloInfiniteScroll::OnBeginDrag(const PointerEvent& event) {
    if (Slots_.empty() || !Interactable) return;
    CardState_ = cardState::Dragging;
    // Keeps the gap to the pointer, so the row does not jump when grabbed: content at -100 and
    // pointer at 40 give -140, and moving the pointer to 60 puts the content at -80.
    GripX_ = ContentX() - event.LocalPoint(Viewport_).x;
}

void QuilloInfiniteScroll::OnDrag(const PointerEvent& event) {
    if (CardState_ == cardState::Dragging) Content_->SetAnchoredX(GripX_ + event.LocalPoint(Viewport_).x);
}

void QuilloInfiniteScroll::OnEndDrag(const PointerEvent&) {
    if (CardState_ != cardState::Dragging) return;
    CardState_ = cardState::Moving;
    EndDragSpeed_ = Speed_;
    if (HasDragSpeed()) return;
    // The drag may have moved the content since the last update, so the centre is settled before
    // PrepareSnap aims at it.
    Recycle();
    PrepareSnap();
}

bool QuilloInfiniteScroll::OnScroll(const PointerEvent& event) {
    const bool isSideways = std::abs(event.Scroll.x) > std::abs(event.Scroll.y);
    if (Slots_.empty() || !Interactable || !isSideways || CardState_ == cardState::Dragging) return false;
    // Fractions add up across events: 0.6 and 0.6 make 1.2, which moves one card and keeps 0.2.
    WheelNotches_ += event.Scroll.x;
    const float cards = std::trunc(WheelNotches_);
    if (cards == 0) return true;
    WheelNotches_ -= cards;
    // A scroll during a running move extends its target, so quick notches add up.
    TargetX_ = (CardState_ == cardState::GoingToIndex ? TargetX_ : RestingX()) - Step() * cards;
    CardState_ = cardState::GoingToIndex;
    return true;
}

void QuilloInfiniteScroll::OnDisable() {
    // Otherwise the state would stay at Dragging, in which OnLateUpdate does not bring the content
    // to rest on a card.
    if (CardState_ == cardState::Dragging) PrepareSnap();
}

void QuilloInfiniteScroll::OnLateUpdate() {
    if (std::exchange(IsSetUpDue_, false) && HasCards()) SetUpSlots();
    if (Slots_.empty()) return;

    Speed_ = (ContentX() - LastContentX_) * Time::DeltaTime() * SpeedMultiplier_;
    LastContentX_ = ContentX();
    Recycle();
    for (const Slot& slot : Slots_) PlaceCard(slot);

    if (CardState_ == cardState::Moving) return Glide();
    if (CardState_ == cardState::Snapping) return Approach(static_cast<float>(SnapSpeed_));
    if (CardState_ == cardState::GoingToIndex) return Approach(AutoScrollSpeed_);
}

void QuilloInfiniteScroll::SetUpSlots() {
    if (Slots_.empty()) Pool_.Build(VisibleCardsAmount());
    for (const Slot& slot : std::exchange(Slots_, {})) {
        // The card goes back first, or it would be destroyed together with its holder.
        Pool_.Return(slot.Card);
        slot.Holder->DestroyObject();
    }
    Content_->SetAnchoredX(0);
    LastContentX_ = 0;
    IndexOffset_ = 0;
    CardState_ = cardState::Idle;

    // A card may ask for the current index as it appears, so the slots only count once they are all there.
    std::deque<Slot> slots;
    for (int place = -CardSideCopies_; place <= CardSideCopies_; ++place) {
        slots.push_back({CreateHolder(place), {}});
        Seat(slots.back(), StartingCardIndex_ + place);
    }
    Slots_ = std::move(slots);
    SortSlots();
    CenterSlot().Card.Item->OnFocus();
}

Handle<RectTransform> QuilloInfiniteScroll::CreateHolder(int place) {
    const Handle<GameObject> holder = GameObject::Create("CardHolder-" + std::to_string(place), Content_);
    holder->GetTransform()->SetState({.AnchorMin = {0.5f, 0},
                                      .AnchorMax = {0.5f, 1},
                                      .SizeDelta = {CardWidth_, 0},
                                      .Position = {Step() * static_cast<float>(place), 0, 0}});
    holder->AddComponent<Canvas>()->SetOverrideSorting(true);
    return holder->GetTransform();
}

void QuilloInfiniteScroll::Seat(Slot& slot, int cardIndex) {
    slot.Card = Pool_.Take(cardIndex);
    slot.Card.Item->SetParent(slot.Holder);
    slot.Card.Item->GetTransform()->SetAnchoredPosition({0, 0});
}

// Shifts while the content is more than half a step from the centre slot's resting position. One
// frame can pass several cards: with a step of 300 and a gap of 700, two shifts leave 100. A step
// of zero could never close the gap, so it is excluded.
void QuilloInfiniteScroll::Recycle() {
    while (RestingX() - ContentX() > Step() / 2 && Step() > 0) Shift(1);
    while (ContentX() - RestingX() > Step() / 2 && Step() > 0) Shift(-1);
}

void QuilloInfiniteScroll::Shift(int direction) {
    CenterSlot().Card.Item->OnLoseFocus();
    IndexOffset_ += direction;

    const bool toTheRight = direction > 0;
    const Slot leaving = toTheRight ? Slots_.front() : Slots_.back();
    Slot entering{leaving.Holder, {}};
    // With two side copies, the first shift to the right makes IndexOffset_ 1 and moves the holder
    // from place -2 to place 3.
    entering.Holder->SetAnchoredX(Step() * static_cast<float>(IndexOffset_ + direction * CardSideCopies_));
    Seat(entering, (toTheRight ? Slots_.back() : Slots_.front()).Card.Index + direction);
    Pool_.Return(leaving.Card);
    if (toTheRight) {
        entering.Holder->SetAsLastSibling();
        Slots_.pop_front();
        Slots_.push_back(entering);
    } else {
        entering.Holder->SetAsFirstSibling();
        Slots_.pop_back();
        Slots_.push_front(entering);
    }
    Reorder();
}

void QuilloInfiniteScroll::SortSlots() {
    int place = -CardSideCopies_;
    for (const Slot& slot : Slots_) {
        // Two side copies and a minimum of 10 give 10, 11, 12, 11, 10, so the centre lies on top.
        slot.Holder->GetComponent<Canvas>()->SetSortingOrder(SortingOrderMin_ + CardSideCopies_ - std::abs(place++));
    }
}

void QuilloInfiniteScroll::Reorder() {
    if (AudioManager_) AudioManager_->PlayNextHomeCarouselFlapSfx();
    SortSlots();
    CenterSlot().Card.Item->OnCentered();
}

void QuilloInfiniteScroll::PlaceCard(const Slot& slot) {
    // The distance from the centre as a share of the visible row: with 5 visible cards the right
    // neighbour of a centred card is at 0.2. The curves get it without its sign; side then mirrors
    // rotation and x, while scale and y match on both sides.
    const float offset =
        (slot.Holder->AnchoredPosition().x + ContentX()) / (Step() * static_cast<float>(VisibleCardsAmount()));
    const float distance = std::abs(offset);
    const float side = offset > 0 ? 1 : -1;

    QuilloInfiniteScrollItem& item = *slot.Card.Item;
    RectTransform& card = *item.GetTransform();
    card.SetLocalEulerAngles(RotationOffset_ * RotationOffsetCurve_.Evaluate(distance) * side);
    card.SetLocalScale(Vector3(1) + ScaleOffset_ * ScaleOffsetCurve_.Evaluate(distance));
    card.SetAnchoredPosition({PositionXOffset_ * PositionXOffsetCurve_.Evaluate(distance) * side,
                              PositionYOffset_ * PositionYOffsetCurve_.Evaluate(distance)});

    item.CenterOffsetX = offset;
    // The item holds the new state before the event fires, so listeners can read it.
    if (std::exchange(item.CardState, CardState_) != CardState_) item.CardStateChanged.Invoke();
    item.OnUpdateScrollItem();
}

void QuilloInfiniteScroll::Glide() {
    EndDragSpeed_ = Lerp(EndDragSpeed_, 0.f, Time::DeltaTime() * (1 + FrictionMultiplier_));
    Content_->SetAnchoredX(ContentX() + EndDragSpeed_);
    if (std::abs(EndDragSpeed_) > MinSpeedToSnap_) return;
    EndDragSpeed_ = 0;
    PrepareSnap();
}

void QuilloInfiniteScroll::PrepareSnap() {
    TargetX_ = RestingX();
    CardState_ = cardState::Snapping;
}

void QuilloInfiniteScroll::Approach(float rate) {
    // Covers a share of the remaining way each frame, 20% at a rate of 10 and a frame of 0.02
    // seconds, so the last few units are closed by the jump below.
    Content_->SetAnchoredX(Lerp(ContentX(), TargetX_, Time::DeltaTime() * rate));
    if (std::abs(TargetX_ - ContentX()) > ArrivalDistance) return;
    Content_->SetAnchoredX(TargetX_);
    // A long frame may have covered the whole way.
    Recycle();
    // Idle comes before OnFocus, so a card may call TryGoToIndex from there; in other states it is
    // refused.
    CardState_ = cardState::Idle;
    CenterSlot().Card.Item->OnFocus();
}

}  // namespace Velkor::Quillo::Engine
