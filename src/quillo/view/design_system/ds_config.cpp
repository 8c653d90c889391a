/*
 * Answers lookups in the token tables of a look: ids become indexes, and indexes become colours,
 * sprites, margins, text labels and names. Colours, images and solids sit two levels deep, a group
 * and then a token, so their token lookups take a group index first and share the templates at the
 * top. Group and text ids go through dictionaries that the first lookup builds. OnValidate walks
 * the layouts' records and reports the tokens they name that the tables lack. DesignSystemManager
 * holds the config in use and tells its listeners when one is chosen.
 */
#include "quillo/view/design_system/ds_config.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/assets/assets.h"
#include "quillo/view/design_system/ds_layout.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ImageInfoMargin, (), Left, Right, Top, Bottom);

namespace Tokens {
namespace {

// Builds the dictionary from the table's ids on the first call and then reuses it, so an id
// appended to the table later is not found and gives 0. As 0 is also the first entry's index, the
// result alone does not tell a hit from a miss.
template <class T>
int IndexById(std::optional<IndexDictionary>& indices, const std::vector<T>& table, const std::string& id) {
    if (!indices) indices = ToIndexDictionary(table, &T::Id);
    const auto found = indices->find(id);
    return found != indices->end() ? found->second : 0;
}

template <class Group>
const auto& TokenAt(const std::vector<Group>& groups, int groupIndex, int index) {
    return Lists::At(Lists::At(groups, groupIndex).List, index);
}

// An empty table answers false before the group index is looked at; in a table with groups, an
// index outside it throws from Lists::At. With two groups, index 2 throws, while index 1 gives
// false if that group's List is empty.
template <class Group>
bool HasTokens(const std::vector<Group>& groups, int groupIndex) {
    return !groups.empty() && !Lists::At(groups, groupIndex).List.empty();
}

// Null past the end of either level; the group index is tested first because the token count is
// read from that group. Just the upper ends are tested, so a negative index goes on to Lists::At
// and throws. The pointer leads into the table and is good only until that list changes.
const DsColor* FindColor(const std::vector<DsColorGroup>& groups, int groupIndex, int index) {
    if (groupIndex >= Lists::Count(groups) || index >= Lists::Count(Lists::At(groups, groupIndex).List)) return nullptr;
    return &TokenAt(groups, groupIndex, index);
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& list) {
    return Lists::Select(list, [](const T& each) { return each.Name; });
}

template <class Group>
std::vector<std::string> NamesIn(const std::vector<Group>& groups, int groupIndex) {
    return groupIndex < Lists::Count(groups) ? NamesOf(Lists::At(groups, groupIndex).List) : std::vector<std::string>();
}

template <class T>
bool HasId(const std::vector<T>& list, const std::string& id) {
    return Lists::Any(list, [&](const T& each) { return each.Id == id; });
}

// The token must sit in a group with the given id; the same token id in another group does not
// count. With group 'a' holding just 'x' and group 'b' holding 'y', the pair 'a' and 'y' adds a
// problem.
template <class Group>
void Require(std::vector<std::string>& problems, std::string_view kind, const std::vector<Group>& groups,
             const std::string& groupId, const std::string& id) {
    if (Lists::Any(groups, [&](const Group& group) { return group.Id == groupId && HasId(group.List, id); })) return;
    problems.push_back(fmt::format("there is no {} token '{}' in group '{}'", kind, id, groupId));
}

// Checks the tokens in the parts that the record has: a part counts when its Has flag is set, and
// a colour within an image, text or solid needs its own flag as well. Ids left over in an unused
// part therefore raise no problem.
void RequireTokens(std::vector<std::string>& problems, const DsConfig& config, const DsLayoutProperty& record) {
    const auto color = [&](bool counts, const std::string& groupId, const std::string& id) {
        if (counts) config.RequireColor(problems, groupId, id);
    };
    if (const auto& image = record.PropertyImage; record.HasImageProperty) {
        config.RequireImage(problems, image.ImageGroupId, image.ImageId);
        color(image.UpdateColor, image.ColorGroupId, image.ColorId);
    }
    if (const auto& text = record.PropertyTextLabel; record.HasTextLabelProperty) {
        config.RequireText(problems, text.TextId);
        color(text.UpdateColor, text.ColorGroupId, text.ColorId);
    }
    color(record.HasColorProperty, record.PropertyColor.ColorGroupId, record.PropertyColor.ColorId);
    if (const auto& solid = record.PropertySolid; record.HasSolidProperty) {
        config.RequireSolid(problems, solid.SolidGroupId, solid.SolidId);
        color(solid.FillColor, solid.FillColorGroupId, solid.FillColorId);
        color(solid.BorderColor, solid.BorderColorGroupId, solid.BorderColorId);
        color(solid.ShadowColor, solid.ShadowColorGroupId, solid.ShadowColorId);
    }
}

}  // namespace

FIELD_TABLE(DsColor, (), Name, Id, Base, UseGradient, Top, Bottom);
FIELD_TABLE(DsImage, (), Name, Id, Sprite, ImageInfoMargin);
FIELD_TABLE(DsSolid, (), Name, Id, SpecialSolid, SourceImage, ImageInfoMargin);
FIELD_TABLE(DsTextLabel, (), Name, Id, MinSize, MaxSize, CharacterSpacing, WordSpacing, ParagraphSpacing, LineSpacing,
            Underline, ForceStyleCaps, SelectedFontStyleCaps, Material, FontAsset, HasDefaultColorIndex,
            DefaultColorGroupIndex, DefaultColorIndex, SamplerDefaultColorGroupIndex, SamplerDefaultColorIndex,
            HasSamplerSpecialText, SamplerSpecialText);
// The group types share the member name List, which TokenAt, HasTokens, NamesIn and Require rely
// on; the string beside it differs by type.
FIELD_TABLE(DsColorGroup, (), Name, Id, ShowSample, (List, "ColorList"));
FIELD_TABLE(DsImageGroup, (), Name, Id, ShowSample, (List, "ImageList"));
FIELD_TABLE(DsSolidGroup, (), Name, Id, ShowSample, (List, "SolidList"));
FIELD_TABLE(DsConfig, (), ConfigName, DefaultTextLabel, TextLabelList, ColorGroupList, ImageGroupList, SolidGroupList,
            LayoutList);
FIELD_TABLE(DesignSystemManager, (), ActiveDsConfig, AvailableDsConfigs, UpdateOnAwake);

int DsConfig::GetColorGroupIndexById(const std::string& id) const {
    return IndexById(ColorGroupIdsDictionary_, ColorGroupList, id);
}

int DsConfig::GetImageGroupIndexById(const std::string& id) const {
    return IndexById(ImageGroupIdsDictionary_, ImageGroupList, id);
}

int DsConfig::GetSolidGroupIndexById(const std::string& id) const {
    return IndexById(SolidGroupIdsDictionary_, SolidGroupList, id);
}

int DsConfig::GetTextStyleIndexById(const std::string& id) const {
    return IndexById(TextLabelIdsDictionary_, TextLabelList, id);
}

// Takes the group's index, not its id, so the group has to be looked up first. An unknown group id
// has become 0 by then, and the token is searched for in the first group.
int DsConfig::GetColorIndexById(int groupIndex, const std::string& id) const {
    return Lists::At(ColorGroupList, groupIndex).GetIndexById(id);
}

int DsConfig::GetImageIndexById(int groupIndex, const std::string& id) const {
    return Lists::At(ImageGroupList, groupIndex).GetIndexById(id);
}

int DsConfig::GetSolidIndexById(int groupIndex, const std::string& id) const {
    return Lists::At(SolidGroupList, groupIndex).GetIndexById(id);
}

std::string DsConfig::GetColorGroupIdByIndex(int index) const {
    return Lists::At(ColorGroupList, index).Id;
}

std::string DsConfig::GetImageGroupIdByIndex(int index) const {
    return Lists::At(ImageGroupList, index).Id;
}

std::string DsConfig::GetSolidGroupIdByIndex(int index) const {
    return Lists::At(SolidGroupList, index).Id;
}

std::string DsConfig::GetTextStyleIdByIndex(int index) const {
    return Lists::At(TextLabelList, index).Id;
}

std::string DsConfig::GetColorIdByIndex(int groupIndex, int index) const {
    return TokenAt(ColorGroupList, groupIndex, index).Id;
}

std::string DsConfig::GetImageIdByIndex(int groupIndex, int index) const {
    return TokenAt(ImageGroupList, groupIndex, index).Id;
}

std::string DsConfig::GetSolidIdByIndex(int groupIndex, int index) const {
    return TokenAt(SolidGroupList, groupIndex, index).Id;
}

bool DsConfig::ColorUseGradient(int groupIndex, int colorIndex) const {
    const DsColor* token = FindColor(ColorGroupList, groupIndex, colorIndex);
    return token && token->UseGradient;
}

Color DsConfig::GetColorByIndex(int groupIndex, int colorIndex, ColorType colorType) const {
    const DsColor* token = FindColor(ColorGroupList, groupIndex, colorIndex);
    // A missing token gives white before the colour type is looked at, so an undefined type throws
    // only when the token exists.
    if (!token) return Color::White;
    if (!IsDefined(colorType)) throw ArgumentOutOfRangeError("colorType");
    // Bottom is what remains after Base and Top, so the check above has to come first to keep an
    // undefined type from reading as Bottom.
    return colorType == ColorType::Base ? token->Base : colorType == ColorType::Top ? token->Top : token->Bottom;
}

Ref<Sprite> DsConfig::GetSpriteByIndex(int groupIndex, int imageIndex) const {
    return HasTokens(ImageGroupList, groupIndex) ? TokenAt(ImageGroupList, groupIndex, imageIndex).Sprite : nullptr;
}

std::optional<ImageInfoMargin> DsConfig::GetImageMarginByIndex(int groupIndex, int imageIndex) const {
    if (!HasTokens(ImageGroupList, groupIndex)) return std::nullopt;
    return TokenAt(ImageGroupList, groupIndex, imageIndex).ImageInfoMargin;
}

Ref<Sprite> DsConfig::GetSolidSpriteByIndex(int groupIndex, int index) const {
    return HasTokens(SolidGroupList, groupIndex) ? TokenAt(SolidGroupList, groupIndex, index).SourceImage : nullptr;
}

std::optional<ImageInfoMargin> DsConfig::GetSolidMarginByIndex(int groupIndex, int index) const {
    if (!HasTokens(SolidGroupList, groupIndex)) return std::nullopt;
    return TokenAt(SolidGroupList, groupIndex, index).ImageInfoMargin;
}

// There is no fallback here as there is for the sprite and the margin: without such a group or
// token Lists::At throws.
bool DsConfig::GetIsSpecialSolidByIndex(int groupIndex, int index) const {
    return TokenAt(SolidGroupList, groupIndex, index).SpecialSolid;
}

const DsTextLabel& DsConfig::GetDsTextLabelByIndex(int index) const {
    return index < Lists::Count(TextLabelList) ? Lists::At(TextLabelList, index) : DefaultTextLabel;
}

// Goes by the label's Name, so an index past the end looks for the style named by
// DefaultTextLabel.
std::optional<TextStyle> DsConfig::GetTextStyleByIndex(int index) const {
    return TextStyle::Find(GetDsTextLabelByIndex(index).Name);
}

std::vector<std::string> DsConfig::GetTextLabelNameList() const {
    return NamesOf(TextLabelList);
}

std::vector<std::string> DsConfig::GetColorGroupNameList() const {
    return NamesOf(ColorGroupList);
}

std::vector<std::string> DsConfig::GetImageGroupNameList() const {
    return NamesOf(ImageGroupList);
}

std::vector<std::string> DsConfig::GetSolidGroupNameList() const {
    return NamesOf(SolidGroupList);
}

std::vector<std::string> DsConfig::GetColorNameList(int groupIndex) const {
    // Empty without a throw just when there are no colour groups or the chosen group has no
    // tokens; with groups, an index past the end throws.
    return ColorGroupList.empty() ? std::vector<std::string>() : NamesOf(Lists::At(ColorGroupList, groupIndex).List);
}

std::vector<std::string> DsConfig::GetImageNameList(int groupIndex) const {
    return NamesIn(ImageGroupList, groupIndex);
}

std::vector<std::string> DsConfig::GetSolidNameList(int groupIndex) const {
    return NamesIn(SolidGroupList, groupIndex);
}

bool DsConfig::ShowColorGroupSample(int index) const {
    return Lists::At(ColorGroupList, index).ShowSample;
}

bool DsConfig::ShowImageGroupSample(int index) const {
    return Lists::At(ImageGroupList, index).ShowSample;
}

Ref<DsLayout> DsConfig::GetDsLayoutByName(std::string_view name) const {
    return Lists::FirstOrDefault(LayoutList, [name](const Ref<DsLayout>& layout) { return layout->Name == name; });
}

Ref<DsLayout> DsConfig::GetDsLayoutByIndex(int index) const {
    return Lists::At(LayoutList, index);
}

std::vector<std::string> DsConfig::GetLayoutNameList() const {
    return Lists::Select(LayoutList, [](const Ref<DsLayout>& layout) { return layout->Name; });
}

std::vector<std::string> DsConfig::GetLayoutStyleNameListByLayoutIndex(int index) const {
    return GetDsLayoutByIndex(index)->GetLayoutStyleNameList();
}

// Gives 0 for an unknown layout, a layout without styles and an unknown style id alike, and 0 is
// also the index of the first style. A caller that has to know turns the index back into an id and
// compares, as DsLayoutView::OnValidate does.
int DsConfig::GetLayoutStyleIndexByLayoutStyleId(std::string_view layoutName, std::string_view id) const {
    for (const Ref<DsLayout>& layout : LayoutList) {
        if (layout->Name != layoutName) continue;
        if (layout->DsLayoutStyleList.empty()) return 0;
        const int index =
            Lists::FindIndex(layout->DsLayoutStyleList, [id](const auto& style) { return style->Id == id; });
        if (index >= 0) return index;
    }
    return 0;
}

std::string DsConfig::GetLayoutStyleIdByLayoutStyleIndex(std::string_view layoutName, int index) const {
    const Ref<DsLayout> layout = GetDsLayoutByName(layoutName);
    return layout && !layout->DsLayoutStyleList.empty() ? Lists::At(layout->DsLayoutStyleList, index)->Id : "";
}

// Adds the layout without looking at the names in use. GetDsLayoutByName would go on finding an
// earlier layout of the same name, so ask LayoutNameExists first.
void DsConfig::CreateNewLayout(std::string name, Handle<DsLayoutView> templateView) {
    LayoutList.push_back(New<DsLayout>(std::move(name), std::move(templateView)));
}

void DsConfig::RequireColor(std::vector<std::string>& problems, const std::string& groupId,
                            const std::string& id) const {
    Require(problems, "colour", ColorGroupList, groupId, id);
}

void DsConfig::RequireImage(std::vector<std::string>& problems, const std::string& groupId,
                            const std::string& id) const {
    Require(problems, "image", ImageGroupList, groupId, id);
}

void DsConfig::RequireSolid(std::vector<std::string>& problems, const std::string& groupId,
                            const std::string& id) const {
    Require(problems, "solid", SolidGroupList, groupId, id);
}

void DsConfig::RequireText(std::vector<std::string>& problems, const std::string& id) const {
    if (!HasId(TextLabelList, id)) problems.push_back(fmt::format("there is no text token '{}'", id));
}

// Collects problems over the whole config and does not stop at the first. A missing token that
// several records name is reported once for each use.
void DsConfig::OnValidate(std::vector<std::string>& problems) {
    for (const Ref<DsLayout>& layout : LayoutList) {
        for (const Ref<DsLayoutStyle>& style : layout->DsLayoutStyleList) {
            for (const DsLayoutProperty& record : style->DsLayoutPropertiesList) RequireTokens(problems, *this, record);
        }
    }
}

Ref<DesignSystemManager> DesignSystemManager::Default() {
    return Assets::Load<DesignSystemManager>("design/token_manager");
}

void DesignSystemManager::SetDsConfigByIndex(int index) {
    if (index >= Lists::Count(AvailableDsConfigs)) return;
    // The config changes before the event, so listeners that read ActiveDsConfig see the new one.
    // Choosing the config that is already active still raises the event.
    ActiveDsConfig = Lists::At(AvailableDsConfigs, index);
    OnUpdate_.Invoke();
}

}  // namespace Tokens
}  // namespace Velkor::Quillo::View
