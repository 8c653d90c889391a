// Turns `layouts:`, which lists only what differs, into whole layouts. Each holds everything that any of them changes,
// so the changer can go from any one to any other.

#include <fmt/format.h>

#include "base/lists.h"
#include "engine/assets/asset_reader.h"
#include "tamsel/corvex/design_system/ds_button.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/layout_changer_params.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// The view as it was authored, when no layout of the asset is that.
const std::string DefaultLayoutName = "Default";

using FieldNames = std::initializer_list<const char*>;

/// Captures the part into `set` if it is of the set's kind and layouts change one of the fields that the set covers.
/// Those fields are then taken off the part's list.
template <class Set>
void Capture(Boxed<Set>& set, Footprint::Part& part, FieldNames covered) {
    const auto target = part.Target.As<typename Set::Part>();
    if (!target) return;
    std::size_t changed = 0;
    for (const char* name : covered) changed += part.Fields.erase(name);
    if (changed > 0) set.emplace().SaveParam(target);
}

void CapturePart(ObjectParameter& entry, Footprint::Part part) {
    Capture(entry.DsLayoutParamDsImage, part,
            {"Enabled", "ColorScheme", "ImageComponent", "Color1ColorComponent", "Color2ColorComponent",
             "Color3ColorComponent"});
    Capture(entry.DsLayoutParamDsSolid, part,
            {"Enabled", "SolidComponent", "Opacity", "FillColorComponent", "OutlineColorComponent"});
    Capture(entry.DsLayoutParamDsText, part,
            {"Enabled", "DsColorComponent", "DsTextComponent", "TextAlignmentOptions"});
    Capture(entry.DsLayoutParamDsSpriteRenderer, part, {"OverrideColor", "DsColorComponent", "DsImageComponent"});
    Capture(entry.DsLayoutParamDsLayoutChanger, part, {"LayoutName"});
    Capture(entry.DsLayoutParamCanvasGroup, part, {"Alpha", "Interactable", "BlocksRaycasts", "IgnoreParentGroups"});
    Capture(entry.DsLayoutParamLayoutGroup, part, {"Settings"});
    Capture(entry.DsLayoutParamAspectRatioFitter, part, {"Aspect"});
    Capture(entry.DsLayoutParamContentSizeFitter, part, {"Fit"});
    Capture(entry.DsLayoutParamCanvas, part, {"PixelPerfect", "OverrideSorting", "SortingOrder"});
    Capture(entry.DsLayoutParamLayoutElement, part, {"Settings"});
    // A grid's set leaves out the number of columns, so its settings stay on the list too.
    if (const auto grid = part.Target.As<GridLayoutGroup>())
        entry.DsLayoutParamGridLayoutGroup.emplace().SaveParam(grid);
    if (!part.Fields.empty()) entry.OtherFields.emplace_back(*part.Target, part.Fields);
}

void CaptureObject(std::vector<ObjectParameter>& entries, Footprint::Entry touched, const GameObject* own) {
    const Handle<GameObject> obj = touched.Object;
    ObjectParameter entry;
    // An entry with a button's look is applied for nothing else, so the look gets one to itself.
    ObjectParameter look;
    entry.Obj = look.Obj = obj;
    if (touched.Active) entry.Active = obj->IsActiveSelf();
    if (touched.Rect && obj->GetComponent<SpriteRenderer>()) {
        entry.DsLayoutParamTransform.emplace().SaveParam(obj->GetTransform());
    } else if (touched.Rect) {
        entry.DsLayoutParamRectTransform.emplace().SaveParam(obj->GetTransform());
    }
    for (Footprint::Part& part : touched.Parts) {
        if (obj != own) Capture(look.DsLayoutParamDsButton, part, {"SelectedPresetIndex"});
        CapturePart(entry, part);
    }
    entries.push_back(std::move(entry));
    if (look.DsLayoutParamDsButton) entries.push_back(std::move(look));
}

bool OnlySelectsALook(const Footprint::Entry& touched) {
    return !touched.Active && !touched.Rect && Lists::All(touched.Parts, [](const Footprint::Part& part) {
        return part.Target.Is<DsButton>() && part.Fields == std::set<std::string>{"SelectedPresetIndex"};
    });
}

void ReadLayouts(AssetReader& reader, const AssetNode& node, DsLayoutChanger& changer) {
    changer.Authored.Read(reader, node);
}

void ReadLayoutName(AssetReader&, const AssetNode& name, DsLayoutChanger& changer) {
    // The layouts themselves are known here only inside another's layouts and looks; otherwise OnValidate checks.
    if (changer.HasLayout() && !changer.HasLayoutName(name.Text())) {
        name.Fail(fmt::format("{} has no layout '{}'", changer.Name(), name.Text()));
    }
    changer.LayoutName = name.Text();
}

const bool Registered =
    RegisterNotation<DsLayoutChanger>({"layouts", "DsLayoutChanger"}, ReadLayouts) &&
    RegisterNotation<DsLayoutChanger>({"layout", "DsLayoutChanger", {"LayoutName"}, false, "", true}, ReadLayoutName);

}  // namespace

void DsLayoutChanger::OnAuthored(IVariationTrier& trier) {
    if (Authored.ByName.empty()) return;
    ChooseFirstLayout();
    const NamedVariations layouts = std::exchange(Authored, {});
    AuthorInside<DsText>(*this, trier);
    AuthorInside<DsLayoutChanger>(*this, trier);

    Footprint footprint;
    for (const auto& [name, variations] : layouts.ByName) trier.Try(variations, footprint, [] {});
    for (const Footprint::Entry& touched : footprint.Objects) {
        UpdateSelf |= touched.Object == GetObject();
        if (!ShouldIgnoreByDsLayoutChanger(*touched.Object) || OnlySelectsALook(touched)) continue;
        throw AssetError(touched.Where, fmt::format("{} belongs to another object's layouts; choose among those with "
                                                    "`layout:`, or add to them",
                                                    touched.Object->Name()));
    }
    for (const auto& [name, variations] : layouts.ByName) {
        ConfigParameters layout{name, {}};
        trier.Try(variations, footprint, [&] {
            for (const auto& touched : footprint.Objects)
                CaptureObject(layout.ObjectParameterList, touched, GetObject());
        });
        // The template keeps it for as long as the stage lasts.
        layout.ObjectParameterList.shrink_to_fit();
        AddToConfigParameterList(std::move(layout));
    }
    ReleaseOwnRectangle();
}

// There is always a current layout, since an animated change starts from it.
void DsLayoutChanger::ChooseFirstLayout() {
    const auto unchanged = std::ranges::find_if(Authored.ByName, [](const auto& each) { return each.second.empty(); });
    const std::string first = unchanged != Authored.ByName.end() ? unchanged->first : DefaultLayoutName;
    if (!Authored.ByName.Contains(first)) Authored.ByName.Add(first, {});
    if (LayoutName.empty()) LayoutName = first;
}

// The own object keeps only those parts of its rectangle that no layout sets out to change.
void DsLayoutChanger::ReleaseOwnRectangle() {
    const RectTransform::State& authored = GetTransform()->GetState();
    for (const ConfigParameters& layout : ConfigParameterList) {
        for (const ObjectParameter& entry : layout.ObjectParameterList) {
            if (entry.Obj != GetObject() || !entry.DsLayoutParamRectTransform) continue;
            const DsLayoutParamRectTransform& rect = *entry.DsLayoutParamRectTransform;
            IgnorePosition &= rect.AnchoredPosition3D == authored.Position;
            IgnoreRotation &= rect.LocalEulerAngles == authored.Angles;
            IgnoreScale &= rect.Scale == authored.Scale;
            IgnoreWidth &= rect.SizeDelta.x == authored.SizeDelta.x;
            IgnoreHeight &= rect.SizeDelta.y == authored.SizeDelta.y;
        }
    }
}

void DsLayoutChanger::OnValidate(std::vector<std::string>& problems) {
    if (!LayoutName.empty() && !HasLayoutName(LayoutName))
        problems.push_back("there is no layout '" + LayoutName + "'");
    const RectTransform& own = *GetTransform();
    for (const ConfigParameters& layout : ConfigParameterList) {
        for (const ObjectParameter& entry : layout.ObjectParameterList) {
            if (entry.Obj != GetObject()) continue;
            const auto& rect = entry.DsLayoutParamRectTransform;
            if (rect && (rect->AnchorMin != own.AnchorMin() || rect->AnchorMax != own.AnchorMax() ||
                         rect->Pivot != own.Pivot())) {
                problems.push_back(layout.LayoutName + " cannot change the anchors or the pivot of its own object");
            }
            if (entry.Active == false) problems.push_back(layout.LayoutName + " would hide its own object for good");
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex
