#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/data_event.h"

namespace Velkor::Tamsel::Corvex {

/// Marks a place that rewards can fly to. An item of a template never joins the bag, and serves as the key to the live
/// items of its id.
class BagItem : public Component {
    REFLECTED(BagItem);

public:
    NESTED_ENUM(status, Active = 0, Inactive = 1);
    NESTED_ENUM(eventType, OnCollect = 0, OnCollectFirstHit = 1, OnFocus = 20, OnUnfocus = 30);

    std::string Id;
    /// Keeps the status from following the object's activity.
    bool ManualStatusChange = false;
    /// What flying objects aim at; the item's own transform unless another is given.
    Handle<Transform> TargetTransform;

    DataEvent OnCollect;
    DataEvent OnCollectFirstHit;
    DataEvent OnFocus;
    DataEvent OnUnfocus;

    status Status() const { return CurrentStatus_; }
    void SetStatus(status value) { CurrentStatus_ = value; }

    // These throw ArgumentOutOfRangeError for an unknown type.
    DataEvent& GetEvent(eventType type);
    void CallEvent(eventType type) { GetEvent(type).Invoke(); }

    template <class T>
    Handle<T> Get() const {
        return GetComponent<T>();
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    status CurrentStatus_ = status::Active;
};

/// The fly-to targets of all loaded scenes. Look-ups use only the id of the item that they are given, and throw
/// KeyNotFoundError for an id that never was registered.
class Bag : public Component {
    REFLECTED(Bag);

public:
    using ItemList = std::vector<Handle<BagItem>>;

    /// Null until the bag is created.
    static Handle<Bag> Instance();
    static Handle<Bag> Create();

    void Add(const Handle<BagItem>& item);
    using Component::Remove;
    void Remove(const Handle<BagItem>& item);

    bool BagItemExists(const Handle<BagItem>& item) const;
    bool BagItemExists(const Handle<BagItem>& item, BagItem::status status) const;

    /// In the order of registration.
    const ItemList& List(const Handle<BagItem>& item) const;
    ItemList List(const Handle<BagItem>& item, BagItem::status status) const;
    Handle<BagItem> First(const Handle<BagItem>& item) const;
    Handle<BagItem> First(const Handle<BagItem>& item, BagItem::status status) const;
    Handle<BagItem> FirstOrDefault(const Handle<BagItem>& item, BagItem::status status) const;
    /// Throws InvalidOperationError when several share the id.
    Handle<BagItem> Single(const Handle<BagItem>& item) const;

private:
    std::unordered_map<std::string, ItemList> Items_;
};

}  // namespace Velkor::Tamsel::Corvex
