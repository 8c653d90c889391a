#include "tamsel/corvex/bag.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/scene/stage.h"

namespace Velkor::Tamsel::Corvex {

FIELD_TABLE(BagItem, (Component), (Id, Required), CurrentStatus_, ManualStatusChange, (TargetTransform, Optional),
            OnCollect, OnCollectFirstHit, OnFocus, OnUnfocus);
FIELD_TABLE(Bag, (Component));

DataEvent& BagItem::GetEvent(eventType type) {
    switch (type) {
        case eventType::OnCollect:
            return OnCollect;
        case eventType::OnCollectFirstHit:
            return OnCollectFirstHit;
        case eventType::OnFocus:
            return OnFocus;
        case eventType::OnUnfocus:
            return OnUnfocus;
    }
    throw ArgumentOutOfRangeError(fmt::format("eventType: {}", EnumName(type)));
}

void BagItem::OnCreate() {
    if (!TargetTransform) TargetTransform = GetTransform();
    if (const Handle<Bag> bag = Bag::Instance()) bag->Add(this);
}

void BagItem::OnEnable() {
    if (!ManualStatusChange) SetStatus(status::Active);
}

void BagItem::OnDisable() {
    if (!ManualStatusChange) SetStatus(status::Inactive);
}

void BagItem::OnDestroy() {
    if (const Handle<Bag> bag = Bag::Instance()) bag->Remove(this);
}

Handle<Bag> Bag::Instance() {
    static Handle<Bag> instance;
    if (instance) return instance;
    for (const auto& scene : Stage::Current().Scenes()) {
        for (const auto& root : scene->RootObjects()) {
            instance = root->GetComponentInChildren<Bag>();
            if (instance) return instance;
        }
    }
    return nullptr;
}

Handle<Bag> Bag::Create() {
    return GameObject::Create("Corvex.Bag")->AddComponent<Bag>();
}

void Bag::Add(const Handle<BagItem>& item) {
    Items_[item->Id].push_back(item);
}

void Bag::Remove(const Handle<BagItem>& item) {
    if (const auto found = Items_.find(item->Id); found != Items_.end()) Lists::Remove(found->second, item);
}

bool Bag::BagItemExists(const Handle<BagItem>& item) const {
    return Items_.contains(item->Id) && !List(item).empty();
}

bool Bag::BagItemExists(const Handle<BagItem>& item, BagItem::status status) const {
    return BagItemExists(item) && FirstOrDefault(item, status);
}

const Bag::ItemList& Bag::List(const Handle<BagItem>& item) const {
    const auto found = Items_.find(item->Id);
    if (found == Items_.end()) throw KeyNotFoundError(item->Id);
    return found->second;
}

Bag::ItemList Bag::List(const Handle<BagItem>& item, BagItem::status status) const {
    return Lists::Where(List(item), [status](const auto& each) { return each->Status() == status; });
}

Handle<BagItem> Bag::First(const Handle<BagItem>& item) const {
    return Lists::At(List(item), 0);
}

Handle<BagItem> Bag::First(const Handle<BagItem>& item, BagItem::status status) const {
    return Lists::First(List(item), [status](const auto& each) { return each->Status() == status; });
}

Handle<BagItem> Bag::FirstOrDefault(const Handle<BagItem>& item, BagItem::status status) const {
    return Lists::FirstOrDefault(List(item), [status](const auto& each) { return each->Status() == status; });
}

Handle<BagItem> Bag::Single(const Handle<BagItem>& item) const {
    if (List(item).size() > 1) throw InvalidOperationError("Bag contem mais do que 1 elemento com esse Id");
    return First(item);
}

}  // namespace Velkor::Tamsel::Corvex
