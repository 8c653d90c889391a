/*
 * Launches a batch of flying objects and counts them home. A start finds the places to fly from
 * and to, sets two counters, and makes each object as a copy of one restyled, inactive model.
 * Every object then reports back by itself: its arrival lowers one counter and its end the other,
 * and the events for the whole batch fire as these run out. The bag items fetched at the start are
 * remembered, and told of each stage.
 */
#include "tamsel/corvex/glim_fx/glim_fx_ufo_generator.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/render/canvas.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(BagItemSetup, (), (BagItem, Optional), FirstOnly, ByStatus, ItemStatus);
FIELD_TABLE(TargetItem, (), ItemType, (Item, Optional), BagItemSetup, SpreadSetup);
FIELD_TABLE(GlimFxUfoGenerator, (CorvexViewBase), FromTargetItem, ToTargetItem, GlimFxUfo_, MaxInstances_,
            InstancingDelay_, UseDefaultFallbackPopAnimation_, CenterOutAnimation_, AutoCollect_, WaitingSeconds_,
            GlimFxUfoCustomizer_, UfosAmount_, OnFirstTargetReached, OnAllTargetsReached, OnComplete, Fallback,
            StartUfos, Collect, CancelUfos);

using BagEvent = BagItem::eventType;

void GlimFxUfoGenerator::StartUfosWith(int amount) {
    if (!GlimFxUfoInstance_) GlimFxUfoInstance_ = Instantiate(GlimFxUfo_, this);
    GlimFxUfoInstance_->Setup(GlimFxUfoCustomizer_);
    // The copies are inactive like their model, so each can be placed before it wakes.
    GlimFxUfoInstance_->SetActive(false);

    // Both calls may fill FetchedBagItemList_. Targets come second, so when both ends are in the
    // bag, it is the target's items that receive the events.
    const ObjectList sources = Resolve(FromTargetItem);
    const ObjectList targets = Resolve(ToTargetItem);
    if (sources.empty() || (targets.empty() && !UseDefaultFallbackPopAnimation_)) return Fallback.Invoke();

    const int count = std::min(MaxInstances_, amount);
    // Targets do not add objects, sources do: an amount of 30 with 20 allowed and two sources
    // makes 40. The counters are set before any object exists, since one may end while others are
    // still being made.
    OnAllTargetsReachedCounter_ = OnCompleteCounter_ = count * Lists::Count(sources);
    GlimFxUfoList_.clear();
    CallBagEvent(BagEvent::OnFocus);
    // An amount of zero or less still gives a full run, with OnFocus, OnUnfocus and OnComplete,
    // but no arrivals.
    if (count <= 0) return Complete();
    CreateUfos(sources, targets, count);
}

GlimFxUfoGenerator::ObjectList GlimFxUfoGenerator::Resolve(const TargetItem& item) {
    if (item.ItemType == TargetItem::itemType::Self) return {GetTransform()};
    if (item.ItemType == TargetItem::itemType::SceneObject && item.Item) return {item.Item->GetTransform()};
    if (item.ItemType == TargetItem::itemType::Bag) return FetchFromBag(item.BagItemSetup);
    // An unset scene object also ends here. As a source it leads to Fallback, as a target to
    // popping where that is allowed.
    return {};
}

GlimFxUfoGenerator::ObjectList GlimFxUfoGenerator::FetchFromBag(const BagItemSetup& setup) {
    const Handle<Bag> bag = Bag::Instance();
    if (!bag || !setup.BagItem || !bag->BagItemExists(setup.BagItem)) return {};
    FetchedBagItemList_ = setup.ByStatus ? bag->List(setup.BagItem, setup.ItemStatus) : bag->List(setup.BagItem);
    // The list is cut before the transforms are taken, so that the events too go to the first item
    // alone.
    if (setup.FirstOnly && !FetchedBagItemList_.empty()) FetchedBagItemList_.resize(1);
    return Lists::Select(FetchedBagItemList_, [](const Handle<BagItem>& item) { return item->TargetTransform; });
}

void GlimFxUfoGenerator::CreateUfos(const ObjectList& sources, const ObjectList& targets, int count) {
    std::vector<std::vector<Vector3>> landings;
    for (const auto& source : sources) {
        const std::vector<Vector3> starts = FromTargetItem.SpreadSetup.Positions(*source, count, GetScale());
        for (const auto& target : targets) {
            landings.push_back(ToTargetItem.SpreadSetup.Positions(*target, count, GetScale()));
        }
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // Without landings there is nothing to divide by below, and the zero target is never
            // read, as a popping object does not fly.
            const bool pops = landings.empty();
            // Objects are dealt to the landing lists in turn: with two lists, objects 0 to 4 take
            // lists 0, 1, 0, 1, 0 and places 0, 0, 1, 1, 2. Delays begin again at 0 for each
            // source, so the sources send side by side, and each has its own first object.
            CreateUfo({.StartingPos = starts[i],
                       .TargetPos = pops ? Vector3(0) : landings[i % landings.size()][i / landings.size()],
                       .StartDelay = InstancingDelay_ * static_cast<float>(i),
                       .GotoDelay = WaitingSeconds_,
                       .CenterOut = CenterOutAnimation_,
                       .AutoPop = pops,
                       .AutoCollect = AutoCollect_},
                      *source, i == 0);
        }
    }
}

void GlimFxUfoGenerator::CreateUfo(const GlimFxUfo::Flight& flight, const RectTransform& source, bool isFirst) {
    GlimFxUfoInstance_->SetupOnInstance();
    const Handle<GlimFxUfo> ufo = Instantiate(GlimFxUfoInstance_, this);
    // When moving out from the centre, StartingPos is where the intro leads, not where the object
    // appears.
    ufo->GetTransform()->SetPosition(flight.CenterOut ? source.Position() : flight.StartingPos);
    ufo->SetActive(true);
    ufo->OnTargetReached.Add(Bind(this, [this, isFirst] { OnUfoArrived(isFirst); }));
    // The object is listed before it plays, because its ending takes it off the list and may come
    // at once.
    GlimFxUfoList_.push_back(ufo);
    ufo->PlayAnimation(flight, Ending(ufo));
}

void GlimFxUfoGenerator::OnUfoArrived(bool isFirst) {
    CallBagEvent(BagEvent::OnCollect);
    // When a single object is sent, this fires before OnFirstTargetReached.
    if (--OnAllTargetsReachedCounter_ <= 0) OnAllTargetsReached.Invoke();
    // First means first made, not first to arrive, and there is one for each source.
    if (!isFirst) return;
    CallBagEvent(BagEvent::OnCollectFirstHit);
    OnFirstTargetReached.Invoke();
}

Action<> GlimFxUfoGenerator::Ending(const Handle<GlimFxUfo>& ufo) {
    return Bind(this, [this, ufo] {
        Lists::Remove(GlimFxUfoList_, ufo);
        Destroy(ufo);
        if (--OnCompleteCounter_ <= 0) Complete();
    });
}

void GlimFxUfoGenerator::Complete() {
    // The items are released before OnComplete, whose listener may start a new run and fetch
    // others.
    CallBagEvent(BagEvent::OnUnfocus);
    OnComplete.Invoke();
}

void GlimFxUfoGenerator::CallBagEvent(BagEvent type) const {
    // Walks a copy, as an item's reaction may start a run that refills the list.
    for (const auto& item : Bag::ItemList(FetchedBagItemList_)) {
        if (item) item->CallEvent(type);
    }
}

// An object may end at once, and leave the list that is being walked.
void GlimFxUfoGenerator::Collect() {
    for (const auto& ufo : std::vector(GlimFxUfoList_)) {
        if (ufo) ufo->Collect();
    }
}

void GlimFxUfoGenerator::CancelUfos() {
    for (const auto& ufo : std::vector(GlimFxUfoList_)) {
        // PlayCancelAnim drops the ending given at launch, so a new one is passed. Without it the
        // object would stay, and OnComplete would not come.
        if (ufo) ufo->PlayCancelAnim(Ending(ufo));
    }
}

float GlimFxUfoGenerator::GetScale() const {
    const Handle<Canvas> root = Canvas::RootOf(GetObject());
    // Only x is read, so the canvas is taken to be scaled evenly. At a scale of 0.01, 50 canvas
    // units are 0.5 in the world; without a canvas the two are equal.
    return root ? root->GetTransform()->LocalScale().x : 1;
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
