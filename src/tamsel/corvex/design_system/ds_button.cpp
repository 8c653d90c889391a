#include "tamsel/corvex/design_system/ds_button.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "engine/assets/asset_reader.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_logger.h"
#include "tamsel/corvex/design_system/ds_text.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// In `looks:`, the states that all looks share.
const std::string EveryLook = "each";

std::string KeyOf(const std::string& look, DsSelectionState state) {
    return look + "/" + EnumName(state);
}

TransitionDsComponent Capture(const Footprint::Part& part, const AssetLocation& where) {
    const auto changes = [&](auto... names) { return (part.Fields.contains(names) || ...); };
    TransitionDsComponent change;
    if ((change.DsImageSolid = part.Target.As<DsImageSolid>())) {
        change.DsComponentType = dsComponentType::Solid;
        change.ChangeComponentPreset = changes("SolidComponent");
        change.ChangeComponentColor = changes("FillColorComponent", "OutlineColorComponent");
        change.DsSolidComponent.emplace(change.DsImageSolid->GetSolidComponent());
        change.Color.emplace(change.DsImageSolid->GetFillColorComponent());
        change.OutlineColor.emplace(change.DsImageSolid->GetOutlineColorComponent());
        if (changes("Opacity")) change.Opacity = change.DsImageSolid->Opacity;
    } else if ((change.DsText = part.Target.As<DsText>())) {
        change.DsComponentType = dsComponentType::Text;
        change.ChangeComponentPreset = changes("DsTextComponent");
        change.ChangeComponentColor = changes("DsColorComponent");
        change.DsTextComponent.emplace(change.DsText->GetDsTextComponent());
        change.Color.emplace(change.DsText->GetDsColorComponent());
    } else if ((change.DsImage = part.Target.As<DsImage>()) && !changes("ImageComponent")) {
        change.DsComponentType = dsComponentType::Image;
        change.ColorScheme = change.DsImage->GetColorScheme();
        change.Color.emplace(change.DsImage->GetColor1ColorComponent());
        change.OutlineColor.emplace(change.DsImage->GetColor2ColorComponent());
        change.ColorB.emplace(change.DsImage->GetColor3ColorComponent());
    } else if ((change.DsLayoutChanger = part.Target.As<DsLayoutChanger>())) {
        const DsLayoutChanger& changer = *change.DsLayoutChanger;
        change.LayoutSelectedIndex = Lists::IndexOf(changer.GetLayoutNameList(), changer.LayoutName);
    } else {
        throw AssetError(where, "a look changes `solid`, `style`, `layout` and the `color` of a solid, style or image");
    }
    return change;
}

TransitionStateConfig Capture(DsSelectionState state, const Footprint& footprint) {
    TransitionStateConfig config{state, {}};
    for (const Footprint::Entry& touched : footprint.Objects) {
        if (touched.Active || touched.Rect)
            throw AssetError(touched.Where, "a look moves and hides through a `layout`");
        for (const auto& part : touched.Parts) config.TransitionDsComponentList.push_back(Capture(part, touched.Where));
    }
    // The template keeps it for as long as the stage lasts.
    config.TransitionDsComponentList.shrink_to_fit();
    return config;
}

template <class Control>
bool RegisterLooks(const char* name, bool addsComponent) {
    const auto readLooks = [](AssetReader& reader, const AssetNode& node, DsLooks& looks) {
        looks.ReadLooks(reader, node);
    };
    const auto readLook = [](AssetReader&, const AssetNode& node, DsLooks& looks) { looks.ReadSelectedLook(node); };
    return RegisterNotation<Control>({"looks", name, {}, addsComponent}, readLooks) &&
           RegisterNotation<Control>({"look", name, {"SelectedPresetIndex"}, false, "", true}, readLook);
}

const bool Registered = RegisterLooks<DsButton>("DsButton", true) && RegisterLooks<DsToggle>("DsToggle", false);

}  // namespace

FIELD_TABLE(DsButton, (Button), SelectedPresetIndex, TransitionConfigList);
FIELD_TABLE(DsToggle, (Toggle), SelectedPresetIndex, TransitionConfigList);

void DsLooks::ChangeTo(int index) {
    SelectedPresetIndex = index;
    RepeatTransition();
}

void DsLooks::ChangeTo(std::string_view presetName) {
    const int index = Lists::IndexOf(GetPresetsList(), presetName);
    ChangeTo(index >= 0 ? index : SelectedPresetIndex);
}

std::vector<std::string> DsLooks::GetPresetsList() const {
    return Lists::Select(TransitionConfigList, [](const DsTransitionConfig& look) { return look.PresetName; });
}

void DsLooks::ShowLook(DsSelectionState selectionState) const {
    if (TransitionConfigList.empty()) return;
    if (!IsDefined(selectionState)) throw ArgumentOutOfRangeError("selectionState");
    if (SelectedPresetIndex >= Lists::Count(TransitionConfigList)) {
        return DsLogger::EditorWaning(fmt::format("Selected preset index is {} - Config list count: {}",
                                                  SelectedPresetIndex, TransitionConfigList.size()));
    }
    DsTransitionUtil::UpdateByPreset(Lists::At(TransitionConfigList, SelectedPresetIndex), selectionState);
}

void DsLooks::ReadLooks(AssetReader& reader, const AssetNode& node) {
    for (const auto& [name, states] : node.Entries()) {
        const std::string& look = name.Text();
        if (look != EveryLook && !Lists::Contains(GetPresetsList(), look)) TransitionConfigList.push_back({look, {}});
        if (const AssetNode* like = states.Find("like")) CopyLook(*like, look);
        for (const auto& [key, changes] : states.Entries()) {
            if (key.Text() == "like") continue;
            DsSelectionState state{};
            reader.Read(key, state);
            Authored_.ReadOne(reader, KeyOf(look, state), changes);
        }
    }
}

void DsLooks::CopyLook(const AssetNode& model, const std::string& look) {
    if (!Lists::Contains(GetPresetsList(), model.Text())) model.Fail("`like` takes the name of an earlier look");
    for (const DsSelectionState state : EnumValues<DsSelectionState>()) {
        const auto* found = Authored_.ByName.Find(KeyOf(model.Text(), state));
        if (!found) continue;
        const std::vector<Variation> variations = *found;
        Lists::Append(Authored_.ByName[KeyOf(look, state)], variations);
    }
}

void DsLooks::ReadSelectedLook(const AssetNode& name) {
    const int index = Lists::IndexOf(GetPresetsList(), name.Text());
    if (index < 0) name.Fail(fmt::format("there is no look '{}'", name.Text()));
    SelectedPresetIndex = index;
}

// Each state builds on the normal one, and a look's own word goes over what all looks share.
std::vector<Variation> DsLooks::VariationsOf(const std::string& look, DsSelectionState state) const {
    std::vector<Variation> all;
    if (state != DsSelectionState::Normal) all = VariationsOf(look, DsSelectionState::Normal);
    const std::size_t inherited = all.size();
    for (const std::string& source : {EveryLook, look}) {
        if (const auto* variations = Authored_.ByName.Find(KeyOf(source, state))) Lists::Append(all, *variations);
    }
    if (all.size() == inherited) all.clear();
    return all;
}

void DsLooks::RecordLooks(const SceneObject& control, IVariationTrier& trier) {
    if (Authored_.ByName.empty()) return;
    AuthorInside<DsLayoutChanger>(control, trier);
    if (TransitionConfigList.empty()) TransitionConfigList.push_back({"Default", {}});

    Footprint footprint;
    for (const auto& [key, variations] : Authored_.ByName) trier.Try(variations, footprint, [] {});
    for (DsTransitionConfig& look : TransitionConfigList) {
        for (const DsSelectionState state : EnumValues<DsSelectionState>()) {
            const std::vector<Variation> variations = VariationsOf(look.PresetName, state);
            if (variations.empty() && state != DsSelectionState::Normal) continue;
            trier.Try(variations, footprint,
                      [&] { look.TransitionStateConfigList.push_back(Capture(state, footprint)); });
        }
        look.TransitionStateConfigList.shrink_to_fit();
    }
    Authored_ = {};
}

void DsButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    UpdateByPreset(state);
}

void DsToggle::UpdateByPreset(DsSelectionState state) {
    if (IsOn() && IsDefined(state)) return ShowLook(DsSelectionState::Selected);
    ShowLook(state == DsSelectionState::Selected ? DsSelectionState::Normal : state);
}

void DsToggle::OnStart() {
    Toggle::OnStart();
    OnValueChanged.Add(Bind(this, &DsToggle::OnToggled));
    // It may have been switched since it was enabled.
    OnToggled(IsOn());
}

void DsToggle::DoStateTransition(SelectionState state, bool instant) {
    Toggle::DoStateTransition(state, instant);
    UpdateByPreset(state);
}

void DsToggle::OnToggled(bool) {
    UpdateByPreset(CurrentSelectionState());
}

}  // namespace Velkor::Tamsel::Corvex
