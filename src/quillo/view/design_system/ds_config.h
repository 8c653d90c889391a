#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/text/text_label.h"
#include "quillo/view/design_system/ds_tokens.h"

namespace Velkor::Quillo::View {

class DsLayoutView;

namespace Tokens {

class DsLayout;

/// The token tables of one look of the game. An unknown id gives index 0; an index outside its table throws
/// ArgumentOutOfRangeError, unless something else is said.
class DsConfig : public IValidated {
    REFLECTED(DsConfig);

public:
    int GetColorGroupIndexById(const std::string& id) const;
    int GetImageGroupIndexById(const std::string& id) const;
    int GetSolidGroupIndexById(const std::string& id) const;
    int GetTextStyleIndexById(const std::string& id) const;
    int GetColorIndexById(int groupIndex, const std::string& id) const;
    int GetImageIndexById(int groupIndex, const std::string& id) const;
    int GetSolidIndexById(int groupIndex, const std::string& id) const;

    std::string GetColorGroupIdByIndex(int index) const;
    std::string GetImageGroupIdByIndex(int index) const;
    std::string GetSolidGroupIdByIndex(int index) const;
    std::string GetTextStyleIdByIndex(int index) const;
    std::string GetColorIdByIndex(int groupIndex, int index) const;
    std::string GetImageIdByIndex(int groupIndex, int index) const;
    std::string GetSolidIdByIndex(int groupIndex, int index) const;

    /// False past the end of a table.
    bool ColorUseGradient(int groupIndex, int colorIndex) const;
    /// White past the end of a table.
    Color GetColorByIndex(int groupIndex, int colorIndex, ColorType colorType = ColorType::Base) const;
    // These four give nothing when there are no groups, or the group has no tokens.
    Ref<Sprite> GetSpriteByIndex(int groupIndex, int imageIndex) const;
    std::optional<ImageInfoMargin> GetImageMarginByIndex(int groupIndex, int imageIndex) const;
    Ref<Sprite> GetSolidSpriteByIndex(int groupIndex, int index) const;
    std::optional<ImageInfoMargin> GetSolidMarginByIndex(int groupIndex, int index) const;
    bool GetIsSpecialSolidByIndex(int groupIndex, int index) const;
    /// DefaultTextLabel past the end.
    const DsTextLabel& GetDsTextLabelByIndex(int index) const;
    /// The style sheet's entry that has the token's name.
    std::optional<TextStyle> GetTextStyleByIndex(int index) const;

    std::vector<std::string> GetTextLabelNameList() const;
    std::vector<std::string> GetColorGroupNameList() const;
    std::vector<std::string> GetImageGroupNameList() const;
    std::vector<std::string> GetSolidGroupNameList() const;
    std::vector<std::string> GetColorNameList(int groupIndex) const;
    // These two are empty past the end.
    std::vector<std::string> GetImageNameList(int groupIndex) const;
    std::vector<std::string> GetSolidNameList(int groupIndex) const;
    bool ShowColorGroupSample(int index) const;
    bool ShowImageGroupSample(int index) const;

    /// Null for an unknown name.
    Ref<DsLayout> GetDsLayoutByName(std::string_view name) const;
    Ref<DsLayout> GetDsLayoutByIndex(int index) const;
    std::vector<std::string> GetLayoutNameList() const;
    std::vector<std::string> GetLayoutStyleNameListByLayoutIndex(int index) const;
    int GetLayoutStyleIndexByLayoutStyleId(std::string_view layoutName, std::string_view id) const;
    /// Empty for a layout that is unknown or has no styles.
    std::string GetLayoutStyleIdByLayoutStyleIndex(std::string_view layoutName, int index) const;
    bool LayoutNameExists(std::string_view name) const { return GetDsLayoutByName(name) != nullptr; }
    void CreateNewLayout(std::string name, Handle<DsLayoutView> templateView);

    // For OnValidate: each adds a problem unless the tables have a token with those ids.
    void RequireColor(std::vector<std::string>& problems, const std::string& groupId, const std::string& id) const;
    void RequireImage(std::vector<std::string>& problems, const std::string& groupId, const std::string& id) const;
    void RequireSolid(std::vector<std::string>& problems, const std::string& groupId, const std::string& id) const;
    void RequireText(std::vector<std::string>& problems, const std::string& id) const;

    void OnValidate(std::vector<std::string>& problems) override;

    std::string ConfigName;
    DsTextLabel DefaultTextLabel;
    std::vector<DsTextLabel> TextLabelList;
    std::vector<DsColorGroup> ColorGroupList;
    std::vector<DsImageGroup> ImageGroupList;
    std::vector<DsSolidGroup> SolidGroupList;
    std::vector<Ref<DsLayout>> LayoutList;

private:
    // Built on first use, and never again.
    mutable std::optional<IndexDictionary> TextLabelIdsDictionary_;
    mutable std::optional<IndexDictionary> ColorGroupIdsDictionary_;
    mutable std::optional<IndexDictionary> ImageGroupIdsDictionary_;
    mutable std::optional<IndexDictionary> SolidGroupIdsDictionary_;
};

/// Names the token tables that are in use.
class DesignSystemManager {
    REFLECTED(DesignSystemManager);

public:
    static constexpr std::string_view Version = "v1.0f";

    /// The one that views have unless their asset names another: design/token_manager.yaml.
    static Ref<DesignSystemManager> Default();

    /// An index past the end does nothing.
    void SetDsConfigByIndex(int index);
    void AddOnUpdate(Action<> action) { OnUpdate_.Add(std::move(action)); }
    void RemoveOnUpdate(const Action<>& action) { OnUpdate_.Remove(action); }

    Ref<DsConfig> ActiveDsConfig;
    std::vector<Ref<DsConfig>> AvailableDsConfigs;
    /// Views apply their tokens when they are created.
    bool UpdateOnAwake = false;

private:
    Event<> OnUpdate_;
};

}  // namespace Tokens
}  // namespace Velkor::Quillo::View
