/*
 * Switches objects to the values recorded for a named layout. ChangeTo takes a snapshot of the
 * changer's own transform, walks the layout's entries, applies those that CanUpdateObject admits,
 * and puts back the parts of its own transform that the Ignore flags protect. A request made while
 * the view is inactive is held as a name and replayed by OnCreate or OnEnable.
 */
#include "tamsel/corvex/design_system/ds_layout_changer.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/corvex/design_system/ds_button.h"
#include "tamsel/corvex/design_system/ds_logger.h"
#include "tamsel/corvex/design_system/layout_changer_params.h"

namespace Velkor::Tamsel::Corvex {
namespace {

bool HasEntry(const ConfigParameters& layout, const GameObject* obj) {
    return Lists::Any(layout.ObjectParameterList, [obj](const ObjectParameter& entry) { return entry.Obj == obj; });
}

bool ShouldIgnoreByDsIgnore(const GameObject& obj, const ConfigParameters& layout) {
    // Just the nearest marker counts, the object's own first, so a marker on the object with
    // IgnoreSelf off lifts the protection of one further up.
    const Handle<DsLayoutIgnore> marker = obj.GetComponentInParent<DsLayoutIgnore>();
    if (!marker) return false;
    if (marker->GetObject() == &obj) return marker->IgnoreSelf;
    return marker->IgnoreChildren && HasEntry(layout, marker->GetObject());
}

}  // namespace

FIELD_TABLE(DsLayoutChanger, (DsBase), LayoutName, ConfigParameterList, IgnoreByParentDsLayoutChanger, UpdateSelf,
            IgnorePosition, IgnoreRotation, IgnoreScale, IgnoreWidth, IgnoreHeight);
FIELD_TABLE(DsLayoutIgnore, (Component), IgnoreSelf, IgnoreChildren);

// Defined here because the header only declares ConfigParameters, and destroying a vector of them
// needs the full type.
DsLayoutChanger::DsLayoutChanger() = default;
DsLayoutChanger::~DsLayoutChanger() = default;

void DsLayoutChanger::ChangeTo(std::string layoutName, bool setDirty) {
    if (!HasLayout()) return;
    // Also clears a waiting request once the view is active, so OnEnable does not repeat what
    // OnCreate has applied.
    ChangeLayoutOnEnable_ = !IsActiveInHierarchy();
    if (ChangeLayoutOnEnable_) {
        // setDirty is not kept: the replay runs with the default, false.
        OnEnableLayoutName_ = std::move(layoutName);
        return DsLogger::EditorWaning(Name() + " DsLayoutChanger - Obj is inactive when calling ChangeTo() method.");
    }
    SetDirty_ = setDirty;
    // Must come before the entries are applied, since ResetTransform restores from it.
    Original_ = GetTransform()->GetState();
    if (ConfigParameters* layout = FindLayout(layoutName)) UpdateToConfigParameters(*layout);
    LayoutName = std::move(layoutName);
}

void DsLayoutChanger::ChangeTo(int index, bool setDirty) {
    if (index < Lists::Count(ConfigParameterList)) {
        return ChangeTo(Lists::At(ConfigParameterList, index).LayoutName, setDirty);
    }
    DsLogger::DsLogError(HierarchyPath(), fmt::format("DsLayoutChanger não tem layout em index {}.", index),
                         DsLogger::SolutionType::Reimport);
}

// The first update must not forget what was asked for before the view was ever active.
void DsLayoutChanger::OnCreate() {
    if (ChangeLayoutOnEnable_) return ChangeTo(OnEnableLayoutName_);
    DsBase::OnCreate();
}

void DsLayoutChanger::OnEnable() {
    if (ChangeLayoutOnEnable_) ChangeTo(OnEnableLayoutName_);
}

std::vector<std::string> DsLayoutChanger::GetLayoutNameList() const {
    return Lists::Select(ConfigParameterList, [](const ConfigParameters& layout) { return layout.LayoutName; });
}

std::optional<DsLayoutConfigParameters> DsLayoutChanger::GetConfigParameterByLayoutName(std::string layoutName) {
    ConfigParameters* layout = FindLayout(layoutName);
    if (!layout) {
        DsLogger::DsLogError(HierarchyPath(), "No layout name: " + layoutName, DsLogger::SolutionType::None);
        return std::nullopt;
    }
    LayoutName = std::move(layoutName);
    DsLayoutConfigParameters result{UpdateSelf, IgnorePosition, IgnoreRotation, IgnoreScale, IgnoreWidth, IgnoreHeight,
                                    {}};
    for (ObjectParameter& entry : layout->ObjectParameterList) {
        // CanUpdateObject writes IsSelf into the stored entry first, so the copy carries it.
        if (CanUpdateObject(entry, *layout)) result.ObjectParameterList.push_back(entry);
    }
    return result;
}

bool DsLayoutChanger::HasLayout() const {
    return !ConfigParameterList.empty();
}

bool DsLayoutChanger::HasLayoutName(std::string_view name) const {
    return Lists::Contains(GetLayoutNameList(), name);
}

bool DsLayoutChanger::HasObject(const Handle<GameObject>& obj) const {
    return Lists::Any(ConfigParameterList, [&](const ConfigParameters& layout) { return HasEntry(layout, obj.Get()); });
}

void DsLayoutChanger::AddToConfigParameterList(ConfigParameters layout) {
    // A layout that replaces its namesake keeps its index; a new one goes to the end.
    ConfigParameters* namesake = FindLayout(layout.LayoutName);
    (namesake ? *namesake : ConfigParameterList.emplace_back()) = std::move(layout);
}

void DsLayoutChanger::DeleteFromConfigParameterList(std::string_view name) {
    const auto found = std::ranges::find(ConfigParameterList, name, &ConfigParameters::LayoutName);
    if (found != ConfigParameterList.end()) ConfigParameterList.erase(found);
}

void DsLayoutChanger::RenameLayout(std::string newName, int index) {
    FindLayout(Lists::At(ConfigParameterList, index).LayoutName)->LayoutName = std::move(newName);
}

void DsLayoutChanger::Reset() {
    IgnorePosition = IgnoreRotation = IgnoreScale = IgnoreWidth = IgnoreHeight = true;
}

// The first of two namesakes is found. The pointer leads into ConfigParameterList and must not be
// kept while that list grows or shrinks.
ConfigParameters* DsLayoutChanger::FindLayout(std::string_view name) {
    const auto found = std::ranges::find(ConfigParameterList, name, &ConfigParameters::LayoutName);
    return found != ConfigParameterList.end() ? &*found : nullptr;
}

void DsLayoutChanger::UpdateToConfigParameters(ConfigParameters& layout) {
    for (ObjectParameter& entry : layout.ObjectParameterList) {
        if (!CanUpdateObject(entry, layout)) continue;
        if (entry.Active) entry.Obj->SetActive(*entry.Active);
        // Active is optional: an unset one does not equal false, so its entry is applied without a
        // change of state, while an object just switched off gets nothing more.
        if (entry.Active == false) continue;
        Apply(entry);
        if (entry.IsSelf && (entry.DsLayoutParamRectTransform || entry.DsLayoutParamTransform)) ResetTransform();
        Layout::MarkDirty(entry.Obj);
    }
}

void DsLayoutChanger::Apply(const ObjectParameter& entry) const {
    const auto apply = [this](const auto&... sets) { ((sets ? sets->UpdateParam(SetDirty_) : void()), ...); };
    // Restored first, so that where a set below writes the same field, the set wins.
    for (const FieldSnapshot& fields : entry.OtherFields) fields.Restore();
    apply(entry.DsLayoutParamDsImage, entry.DsLayoutParamDsSolid, entry.DsLayoutParamDsText,
          entry.DsLayoutParamDsSpriteRenderer);
    if (!entry.IsSelf) apply(entry.DsLayoutParamDsLayoutChanger);
    entry.DsLayoutParamRectTransform ? apply(entry.DsLayoutParamRectTransform) : apply(entry.DsLayoutParamTransform);
    apply(entry.DsLayoutParamCanvasGroup, entry.DsLayoutParamLayoutGroup, entry.DsLayoutParamGridLayoutGroup,
          entry.DsLayoutParamAspectRatioFitter, entry.DsLayoutParamContentSizeFitter, entry.DsLayoutParamCanvas,
          entry.DsLayoutParamLayoutElement);
}

void DsLayoutChanger::ResetTransform() {
    const RectTransform::State& set = GetTransform()->GetState();
    // Starts from the snapshot and takes over just what is not ignored: with IgnoreWidth alone
    // off, 100 x 50 under a layout of 200 x 80 ends as 200 x 50.
    RectTransform::State state = Original_;
    if (!IgnorePosition) state.Position = set.Position;
    if (!IgnoreRotation) state.Angles = set.Angles;
    if (!IgnoreScale) state.Scale = set.Scale;
    if (!IgnoreWidth) state.SizeDelta.x = set.SizeDelta.x;
    if (!IgnoreHeight) state.SizeDelta.y = set.SizeDelta.y;
    GetTransform()->SetState(state);
}

// More than a test: it refreshes IsSelf, and for another object with a button set it applies that
// set and then returns false, so the entry's Active and its other sets are passed over. That
// happens before the check for nested changers, which therefore does not hold back button sets.
bool DsLayoutChanger::CanUpdateObject(ObjectParameter& entry, const ConfigParameters& layout) const {
    if (!entry.Obj) return false;
    entry.IsSelf = entry.Obj == GetObject();
    if ((entry.IsSelf && !UpdateSelf) || ShouldIgnoreByDsIgnore(*entry.Obj, layout)) return false;
    if (!entry.IsSelf && entry.DsLayoutParamDsButton) {
        entry.DsLayoutParamDsButton->UpdateParam(SetDirty_);
        return false;
    }
    return !ShouldIgnoreByDsLayoutChanger(*entry.Obj);
}

// An object belongs to the nearest changer at or above it. With changer A above B above a plain C,
// where B has a changer too, A may set B unless B opts out, but leaves C to B. An object with no
// changer at or above it may be set.
bool DsLayoutChanger::ShouldIgnoreByDsLayoutChanger(const GameObject& obj) const {
    const Handle<DsLayoutChanger> nearest = obj.GetComponentInParent<DsLayoutChanger>();
    if (!nearest) return false;
    return nearest->GetObject() == &obj ? nearest->IgnoreByParentDsLayoutChanger : nearest != this;
}

}  // namespace Velkor::Tamsel::Corvex
