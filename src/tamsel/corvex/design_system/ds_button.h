#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/controls/button.h"
#include "engine/controls/toggle.h"
#include "tamsel/corvex/design_system/ds_transition.h"
#include "tamsel/corvex/design_system/named_variations.h"

namespace Velkor::Tamsel::Corvex {

/// The named looks of a control, of which one is selected. `looks:` and `look:` in assets.
class DsLooks {
public:
    void ChangeTo(int index);
    /// An unknown name keeps the selection.
    void ChangeTo(std::string_view presetName);
    std::vector<std::string> GetPresetsList() const;

    void ReadLooks(AssetReader& reader, const AssetNode& node);
    void ReadSelectedLook(const AssetNode& name);

    int SelectedPresetIndex = 0;
    std::vector<DsTransitionConfig> TransitionConfigList;

protected:
    ~DsLooks() = default;

    /// Runs the transition to the present state again.
    virtual void RepeatTransition() = 0;
    void ShowLook(DsSelectionState selectionState) const;
    void RecordLooks(const SceneObject& control, IVariationTrier& trier);

private:
    void CopyLook(const AssetNode& model, const std::string& look);
    /// Empty for a state of which nothing is said.
    std::vector<Variation> VariationsOf(const std::string& look, DsSelectionState state) const;

    /// By "look/state", until they are recorded.
    NamedVariations Authored_;
};

/// A button with a look for each state.
class DsButton : public Button, public DsLooks, public IAuthored {
    REFLECTED(DsButton);

public:
    void UpdateByPreset(DsSelectionState state) { ShowLook(state); }
    void UpdateDesignFromDsLayoutChanger() { RepeatTransition(); }

    void OnAuthored(IVariationTrier& trier) override { RecordLooks(*this, trier); }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void RepeatTransition() override { DoStateTransition(CurrentSelectionState(), false); }
};

/// A toggle that has its Selected look for as long as it is on.
class DsToggle : public Toggle, public DsLooks, public IAuthored {
    REFLECTED(DsToggle);

public:
    void UpdateByPreset(DsSelectionState state);

    void OnAuthored(IVariationTrier& trier) override { RecordLooks(*this, trier); }

protected:
    void OnStart() override;
    void DoStateTransition(SelectionState state, bool instant) override;
    void RepeatTransition() override { DoStateTransition(CurrentSelectionState(), false); }

private:
    void OnToggled(bool);
};

}  // namespace Velkor::Tamsel::Corvex
