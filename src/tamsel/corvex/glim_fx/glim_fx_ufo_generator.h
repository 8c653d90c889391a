#pragma once

#include <vector>

#include "tamsel/corvex/bag.h"
#include "tamsel/corvex/glim_fx/glim_fx_ufo.h"
#include "tamsel/corvex/glim_fx/spread_setup.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// Which live items of a bag id are meant.
struct BagItemSetup {
    REFLECTED(BagItemSetup);

    Handle<Corvex::BagItem> BagItem;
    bool FirstOnly = true;
    bool ByStatus = false;
    Corvex::BagItem::status ItemStatus = Corvex::BagItem::status::Active;
};

/// Where flying objects start, or where they go.
struct TargetItem {
    REFLECTED(TargetItem);
    NESTED_ENUM(itemType, Self = 0, Bag = 1, SceneObject = 2);

    itemType ItemType = itemType::Self;
    Handle<GameObject> Item;
    GlimFx::BagItemSetup BagItemSetup;
    GlimFx::SpreadSetup SpreadSetup;
};

/// Sends a stream of objects from sources to targets, as coins go from a prize to their counter, and tells the bag
/// items involved: OnFocus at the start, OnCollect at each arrival, OnCollectFirstHit, and OnUnfocus at the end.
/// templates/effects/flight_* are ready for use.
class GlimFxUfoGenerator : public CorvexViewBase {
    REFLECTED(GlimFxUfoGenerator);

public:
    void SetAmount(int amount) { UfosAmount_ = amount; }
    /// Starts with the amount that was set; assets can bind it.
    void StartUfos() { StartUfosWith(UfosAmount_); }
    /// That many objects from each source, up to MaxInstances.
    void StartUfosWith(int amount);
    /// Sends off the objects that wait because AutoCollect is off.
    void Collect();
    /// Pops the objects that are still under way.
    void CancelUfos();
    /// World units per canvas unit.
    float GetScale() const;

    TargetItem FromTargetItem;
    TargetItem ToTargetItem;

    // Objects that pop for want of a target reach none.
    DataEvent OnFirstTargetReached;
    DataEvent OnAllTargetsReached;
    DataEvent OnComplete;
    /// In place of all else, when there is no source, or no target and no popping.
    DataEvent Fallback;

private:
    using ObjectList = std::vector<Handle<RectTransform>>;

    ObjectList Resolve(const TargetItem& item);
    ObjectList FetchFromBag(const BagItemSetup& setup);
    void CreateUfos(const ObjectList& sources, const ObjectList& targets, int count);
    void CreateUfo(const GlimFxUfo::Flight& flight, const RectTransform& source, bool isFirst);
    void OnUfoArrived(bool isFirst);
    Action<> Ending(const Handle<GlimFxUfo>& ufo);
    void Complete();
    void CallBagEvent(BagItem::eventType type) const;

    /// The template of one object.
    Handle<GlimFxUfo> GlimFxUfo_;
    int MaxInstances_ = 20;
    /// Seconds between two objects of one source.
    float InstancingDelay_ = 0.1f;
    bool UseDefaultFallbackPopAnimation_ = true;
    /// The objects appear in the source's centre and move out to their places.
    bool CenterOutAnimation_ = false;
    bool AutoCollect_ = true;
    /// Between an object's intro and its flight.
    float WaitingSeconds_ = 0;
    GlimFxUfoCustomizer GlimFxUfoCustomizer_;
    int UfosAmount_ = 0;

    /// The restyled, inactive model of the objects.
    Handle<GlimFxUfo> GlimFxUfoInstance_;
    std::vector<Handle<GlimFxUfo>> GlimFxUfoList_;
    Bag::ItemList FetchedBagItemList_;
    int OnAllTargetsReachedCounter_ = 0;
    int OnCompleteCounter_ = 0;
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
