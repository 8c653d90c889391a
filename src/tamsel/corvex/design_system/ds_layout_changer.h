#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tamsel/corvex/design_system/ds_base.h"
#include "tamsel/corvex/design_system/named_variations.h"

namespace Velkor::Tamsel::Corvex {

// In layout_changer_params.h, which only those who read layouts need.
struct ConfigParameters;
struct DsLayoutConfigParameters;
struct ObjectParameter;

/// Switches a view between named layouts. `layouts:` in assets; all layouts recorded from that notation list the same
/// objects with the same sets, in the same order.
class DsLayoutChanger : public DsBase, public IAuthored {
    REFLECTED(DsLayoutChanger);

public:
    DsLayoutChanger();
    ~DsLayoutChanger() override;

    /// An unknown name applies nothing. An inactive view takes the last layout asked for when it becomes active.
    void ChangeTo(std::string layoutName, bool setDirty = false);
    void ChangeTo(int index, bool setDirty = false);
    /// The layout that has the member's name.
    template <NamedEnum E>
    void ChangeTo(E member) {
        ChangeTo(EnumName(member));
    }

    std::vector<std::string> GetLayoutNameList() const;
    const std::string& GetCurrentLayoutName() const { return LayoutName; }
    /// Makes the layout the current one without applying it. An unknown name is logged as an error.
    std::optional<DsLayoutConfigParameters> GetConfigParameterByLayoutName(std::string layoutName);

    bool HasLayout() const;
    bool HasLayoutName(std::string_view name) const;
    bool HasConfig(std::string_view name) const { return HasLayoutName(name); }
    bool HasObject(const Handle<GameObject>& obj) const;

    /// Takes the place of a layout with the same name.
    void AddToConfigParameterList(ConfigParameters layout);
    void DeleteFromConfigParameterList(std::string_view name);
    void RenameLayout(std::string newName, int index);
    /// Switches the five Ignore flags back on.
    void Reset();

    void CheckAndUpdate() override { ChangeTo(LayoutName); }
    void OnAuthored(IVariationTrier& trier) override;
    void OnValidate(std::vector<std::string>& problems) override;

    std::vector<ConfigParameters> ConfigParameterList;
    /// The layout that was applied or asked for last.
    std::string LayoutName;
    /// No changer touches this object, not even this one.
    bool IgnoreByParentDsLayoutChanger = false;
    bool UpdateSelf = false;
    // What the changer's own object keeps through a change.
    bool IgnorePosition = true;
    bool IgnoreRotation = true;
    bool IgnoreScale = true;
    bool IgnoreWidth = true;
    bool IgnoreHeight = true;
    /// The layouts as assets wrote them, until they are recorded.
    NamedVariations Authored;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    ConfigParameters* FindLayout(std::string_view name);
    void UpdateToConfigParameters(ConfigParameters& layout);
    void Apply(const ObjectParameter& entry) const;
    void ResetTransform();
    bool CanUpdateObject(ObjectParameter& entry, const ConfigParameters& layout) const;
    bool ShouldIgnoreByDsLayoutChanger(const GameObject& obj) const;
    void ChooseFirstLayout();
    void ReleaseOwnRectangle();

    RectTransform::State Original_;
    bool SetDirty_ = false;
    bool ChangeLayoutOnEnable_ = false;
    std::string OnEnableLayoutName_;
};

/// Keeps objects out of the reach of layout changers.
class DsLayoutIgnore : public Component {
    REFLECTED(DsLayoutIgnore);

public:
    bool IgnoreSelf = false;
    /// Counts in the layouts that list this object.
    bool IgnoreChildren = false;
};

}  // namespace Velkor::Tamsel::Corvex
