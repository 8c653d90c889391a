/*
 * Combines layouts of several changers and looks of several buttons into named presets. A preset
 * holds two lists of indices, matched by position to the changer fields and the button fields, so
 * the order of those fields must not change once presets exist. ChangeTo picks a preset and pushes
 * its indices to the components; authoring runs the other way, choosing indices in the fields and
 * recording them as presets.
 */
#include "tamsel/corvex/design_system/ds_layout_helper.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/corvex/design_system/ds_button.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_logger.h"

namespace Velkor::Tamsel::Corvex {
namespace {

using ChangerField = DsLayoutHelperComponentField<DsBase>;
using ButtonField = DsLayoutHelperComponentField<DsButton>;

// Returns the component's field, adding one at the end if it has none. The reference must not be
// kept past the next addition, which may move the fields.
template <class T>
DsLayoutHelperComponentField<T>& FieldOf(std::vector<DsLayoutHelperComponentField<T>>& fields,
                                         const Handle<T>& component) {
    const int index = Lists::FindIndex(fields, [&](const auto& field) { return field.Component == component; });
    return index >= 0 ? fields[index] : fields.emplace_back(component);
}

template <class T>
std::vector<int> SelectedIndices(const std::vector<DsLayoutHelperComponentField<T>>& fields) {
    return Lists::Select(fields, [](const auto& field) { return field.SelectedIndex; });
}

void ReadPresets(AssetReader& reader, const AssetNode& node, DsLayoutHelper& helper) {
    helper.ReadPresets(reader, node);
}

const bool Registered = RegisterNotation<DsLayoutHelper>({"presets", "DsLayoutHelper"}, ReadPresets);

}  // namespace

FIELD_TABLE(LayoutHelperPreset, (), PresetName, DsBaseFieldIndexList, DsButtonFieldIndexList);
FIELD_TABLE(ChangerField, (), Component, SelectedIndex);
FIELD_TABLE(ButtonField, (), Component, SelectedIndex);
FIELD_TABLE(DsLayoutHelper, (Component), PresetsList, DsBaseFieldList, DsButtonFieldList, SelectedPresetIndex,
            ChangeOnEnable);

void DsLayoutHelper::ChangeTo(std::string_view presetName) {
    const int position =
        Lists::FindIndex(PresetsList, [&](const auto& preset) { return preset.PresetName == presetName; });
    // Presets are numbered from 1, with 0 for None, so the first in the list is preset 1.
    if (position >= 0) return ChangeTo(position + 1);
    DsLogger::ProgressLog(fmt::format("{} DsLayoutHelper - Has no preset: {}.", Name(), presetName));
}

void DsLayoutHelper::ChangeTo(int presetIndex) {
    // With three presets, 0 to 3 are valid and other numbers are ignored. Choosing 0 is recorded
    // but leaves the layouts as they are.
    if (presetIndex < 0 || presetIndex > Lists::Count(PresetsList)) return;
    SelectedPresetIndex = presetIndex;
    if (presetIndex > 0) ChangeToPreset(PresetsList[presetIndex - 1]);
}

std::vector<std::string> DsLayoutHelper::GetPresetsList() const {
    std::vector<std::string> names{"None"};
    for (const LayoutHelperPreset& preset : PresetsList) names.push_back(preset.PresetName);
    return names;
}

bool DsLayoutHelper::HasPreset(std::string_view name) const {
    return Lists::Any(PresetsList, [name](const LayoutHelperPreset& preset) { return preset.PresetName == name; });
}

void DsLayoutHelper::CreatePreset(std::string name) {
    PresetsList.push_back({std::move(name), SelectedIndices(DsBaseFieldList), SelectedIndices(DsButtonFieldList)});
}

void DsLayoutHelper::UpdatePreset(int index) {
    // This index counts from 0 in PresetsList, unlike the one for ChangeTo.
    LayoutHelperPreset& preset = Lists::At(PresetsList, index);
    preset.DsBaseFieldIndexList = SelectedIndices(DsBaseFieldList);
    preset.DsButtonFieldIndexList = SelectedIndices(DsButtonFieldList);
}

void DsLayoutHelper::RenamePreset(int index, std::string newName) {
    Lists::At(PresetsList, index).PresetName = std::move(newName);
}

void DsLayoutHelper::OnEnable() {
    // The flag is cleared before the call, since ChangeToPreset sets it again if the object is
    // still not active.
    if (std::exchange(ChangeOnEnable, false)) ChangeTo(SelectedPresetIndex);
}

void DsLayoutHelper::ChangeToPreset(const LayoutHelperPreset& preset) {
    ChangeOnEnable = !IsActiveInHierarchy();
    if (ChangeOnEnable) return;
    // The preset's own length sets the loop, so fields added after it was recorded keep their
    // present choice.
    for (int i = 0; i < Lists::Count(preset.DsBaseFieldIndexList); ++i) ChangeLayout(i, preset.DsBaseFieldIndexList[i]);
    for (int i = 0; i < Lists::Count(preset.DsButtonFieldIndexList); ++i) {
        ButtonField& field = Lists::At(DsButtonFieldList, i);
        field.SelectedIndex = preset.DsButtonFieldIndexList[i];
        field.Component->ChangeTo(field.SelectedIndex);
    }
}

void DsLayoutHelper::ChangeLayout(int position, int layoutIndex) {
    const auto report = [this](const std::string& message) {
        DsLogger::DsLogError(HierarchyPath(), message, DsLogger::SolutionType::Reimport);
    };
    if (position >= Lists::Count(DsBaseFieldList)) {
        return report(
            fmt::format("está com erro de configuração, objeto não existente em index {}. Verificar 'Config Data' do "
                        "DsLayoutHelper",
                        position));
    }
    ChangerField& field = DsBaseFieldList[position];
    // The field holds a DsBase, but a layout index needs a layout changer; a field without one is
    // logged, and the loop in ChangeToPreset goes on with the rest.
    const Handle<DsLayoutChanger> changer = field.Component.As<DsLayoutChanger>();
    if (!changer) {
        return report(fmt::format(
            "não tem um componente DsLayoutChanger no index {}. Verificar componente DsLayoutHelper no objeto.",
            position));
    }
    field.SelectedIndex = layoutIndex;
    changer->ChangeTo(layoutIndex, false);
}

void DsLayoutHelper::OnAuthored(IVariationTrier& trier) {
    if (!PresetsList.empty()) return;
    AuthorInside<DsLayoutChanger>(*this, trier);
    AuthorInside<DsButton>(*this, trier);
    if (Authored_.ByName.empty()) return MirrorOwnObject();

    // Selecting registers a field, and every preset must have an index for all of them.
    for (const auto& [name, choices] : Authored_.ByName) {
        for (const Variation& choice : choices) Select(choice, trier);
    }
    for (const auto& [name, choices] : Authored_.ByName) {
        // Each preset starts from the authored state, or choices of the previous one would leak
        // in: if the first moves a panel to layout 1 and the second does not name it, the second
        // records the panel's own layout.
        SelectAsAuthored();
        for (const Variation& choice : choices) Select(choice, trier);
        CreatePreset(name);
    }
    Authored_ = {};
}

void DsLayoutHelper::SelectAsAuthored() {
    for (ChangerField& field : DsBaseFieldList) {
        const Handle<DsLayoutChanger> changer = field.Component.As<DsLayoutChanger>();
        field.SelectedIndex = Lists::IndexOf(changer->GetLayoutNameList(), changer->LayoutName);
    }
    for (ButtonField& field : DsButtonFieldList) field.SelectedIndex = field.Component->SelectedPresetIndex;
}

void DsLayoutHelper::Select(const Variation& choice, IVariationTrier& trier) {
    if (!choice.Object) return;
    AuthorInside<DsLayoutChanger>(*choice.Object, trier);
    for (const AssetNode& name : choice.Changes.OneOrMany()) {
        if (Select(*choice.Object, name.Text())) continue;
        name.Fail(fmt::format("{} has no layout or look '{}'", choice.Object->Name(), name.Text()));
    }
}

bool DsLayoutHelper::Select(const GameObject& object, const std::string& name) {
    const auto changer = object.GetComponent<DsLayoutChanger>();
    const auto button = object.GetComponent<DsButton>();
    // -1 stands for not found or no such component. A name may match both a layout and a look, and
    // then both are chosen.
    const int layout = changer ? Lists::IndexOf(changer->GetLayoutNameList(), name) : -1;
    const int look = button ? Lists::IndexOf(button->GetPresetsList(), name) : -1;
    // The type is given outright because the list holds DsBase and the handle a DsLayoutChanger,
    // which deduction could not reconcile.
    if (layout >= 0) FieldOf<DsBase>(DsBaseFieldList, changer).SelectedIndex = layout;
    if (look >= 0) FieldOf(DsButtonFieldList, button).SelectedIndex = look;
    return layout >= 0 || look >= 0;
}

void DsLayoutHelper::MirrorOwnObject() {
    std::vector<std::string> names;
    if (const auto changer = GetComponent<DsLayoutChanger>()) names = changer->GetLayoutNameList();
    if (const auto button = GetComponent<DsButton>()) Lists::Append(names, button->GetPresetsList());
    // A first pass registers the fields, so that the new presets get equally long lists. Layouts
    // On and Off with looks On and Hover then give On, Off and Hover, where On sets both and its
    // second turn is dropped by HasPreset.
    for (const std::string& name : names) Select(*GetObject(), name);
    for (const std::string& name : names) {
        SelectAsAuthored();
        Select(*GetObject(), name);
        if (!HasPreset(name)) CreatePreset(name);
    }
}

}  // namespace Velkor::Tamsel::Corvex
