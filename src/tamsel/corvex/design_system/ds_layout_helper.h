#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tamsel/corvex/design_system/ds_base.h"
#include "tamsel/corvex/design_system/named_variations.h"

namespace Velkor::Tamsel::Corvex {

class DsButton;

/// For each changer of the helper the index of a layout, and for each button that of a look.
struct LayoutHelperPreset {
    REFLECTED(LayoutHelperPreset);

    std::string PresetName;
    std::vector<int> DsBaseFieldIndexList;
    std::vector<int> DsButtonFieldIndexList;
};

template <class T>
struct DsLayoutHelperComponentField {
    REFLECTED(DsLayoutHelperComponentField);

    Handle<T> Component;
    /// The index that was applied last.
    int SelectedIndex = 0;
};

/// Switches several layout changers and buttons together. `presets:` in assets; without that it has a preset for each
/// layout of the changer, and each look of the button, on its own object.
class DsLayoutHelper : public Component, public IAuthored {
    REFLECTED(DsLayoutHelper);

public:
    /// An unknown name changes nothing. An inactive view takes the preset when it becomes active.
    void ChangeTo(std::string_view presetName);
    /// By the place in GetPresetsList(), so that 0 applies nothing.
    void ChangeTo(int presetIndex);
    /// The preset that has the member's name.
    template <NamedEnum E>
    void ChangeTo(E member) {
        ChangeTo(EnumName(member));
    }

    /// "None", and then the presets.
    std::vector<std::string> GetPresetsList() const;
    bool HasPreset(std::string_view name) const;

    // These record the indices that the fields were given last. `index` is a place in PresetsList.
    void CreatePreset(std::string name);
    void UpdatePreset(int index);
    void RenamePreset(int index, std::string newName);

    void ReadPresets(AssetReader& reader, const AssetNode& node) { Authored_.Read(reader, node); }
    void OnAuthored(IVariationTrier& trier) override;

    std::vector<LayoutHelperPreset> PresetsList;
    std::vector<DsLayoutHelperComponentField<DsBase>> DsBaseFieldList;
    std::vector<DsLayoutHelperComponentField<DsButton>> DsButtonFieldList;
    int SelectedPresetIndex = 0;
    bool ChangeOnEnable = false;

protected:
    void OnEnable() override;

private:
    void ChangeToPreset(const LayoutHelperPreset& preset);
    void ChangeLayout(int position, int layoutIndex);
    void SelectAsAuthored();
    void Select(const Variation& choice, IVariationTrier& trier);
    /// False when the object has no layout or look of that name.
    bool Select(const GameObject& object, const std::string& name);
    void MirrorOwnObject();

    NamedVariations Authored_;
};

}  // namespace Velkor::Tamsel::Corvex
