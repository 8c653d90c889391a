// How assets choose tokens: by their names, where code uses their ids. docs/design_system.md describes it.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/lists.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/notation.h"
#include "quillo/view/design_system/ds_config.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {
namespace {

/// A map with those keys, or a bare value for the first of them.
class Choice {
public:
    // The keys must not be empty, and the first must outlive this object, which keeps only a view
    // of its text. The node is held by value, so a temporary may be passed. An unknown key fails
    // here, before any view is changed.
    Choice(const AssetNode& node, std::vector<std::string_view> keys) : Node_(node), FirstKey_(keys.front()) {
        if (node.IsScalar()) return;
        for (const auto& [key, value] : node.Entries()) {
            if (!Lists::Contains(keys, key.Text())) key.Fail(fmt::format("expected one of {}", fmt::join(keys, ", ")));
        }
    }

    const AssetNode* Find(std::string_view key) const {
        // A bare value answers to the first key alone: for an image, `star` reads like `{image:
        // star}`.
        return Node_.IsScalar() && key == FirstKey_ ? &Node_ : Node_.Find(key);
    }

    /// Takes the ids of the token that `key` names, and tells whether there was such a key.
    template <class Group>
    bool Read(std::string_view key, const std::vector<Group>& groups, std::string& groupId, std::string& id) const {
        // Without the key both ids stay untouched, which lets a later reading change one part of a
        // choice and keep the rest.
        const AssetNode* name = Find(key);
        if (!name) return false;
        for (const Group& group : groups) {
            const int index =
                Lists::FindIndex(group.List, [&](const auto& token) { return token.Name == name->Text(); });
            // Groups are searched in order, so if two hold a token of the same name, the earlier
            // group wins.
            if (index < 0) continue;
            groupId = group.Id;
            id = group.List[index].Id;
            return true;
        }
        // No return follows, so this relies on Fail not coming back.
        name->Fail(fmt::format("there is no {} '{}' in design/tokens.yaml", key, name->Text()));
    }

    bool ReadColor(BaseColoredView& view) const {
        return Read("color", view.DsConfig->ColorGroupList, view.SelectedColorGroupId, view.SelectedColorId);
    }

private:
    AssetNode Node_;
    std::string_view FirstKey_;
};

void ReadColorToken(AssetReader&, const AssetNode& node, DsColorView& view) {
    Choice(node, {"color"}).ReadColor(view);
    // Only an empty list is filled with the images found by the view, so a list set earlier is
    // kept.
    if (view.BaseColorImages.empty()) view.BaseColorImages = view.GetComponents<Image>();
}

void ReadImageToken(AssetReader&, const AssetNode& node, DsImageView& view) {
    const Choice choice(node, {"image", "color"});
    // The first time, the picture is fitted into the rectangle that the asset gives it.
    if (view.SelectedImageId.empty()) {
        // AutoSize would replace that rectangle with the sprite's size. Once an image id is set,
        // later readings leave both settings alone.
        view.AutoSize = false;
        if (const auto image = view.GetComponent<Image>()) image->SetPreserveAspect(true);
    }
    choice.Read("image", view.DsConfig->ImageGroupList, view.SelectedImageGroupId, view.SelectedImageId);
    // Reading a colour switches colouring on; a node without one leaves the flag as it was.
    view.CanUpdateColor |= choice.ReadColor(view);
}

void ReadSolidToken(AssetReader&, const AssetNode& node, DsSolidView& view) {
    const Choice choice(node, {"shape", "color", "border", "shadow", "gradient"});
    const auto& colors = view.DsConfig->ColorGroupList;
    // An empty id marks the first reading. The defaults go in before the given keys, which then
    // replace them one by one: `{color: red}` ends with a red fill and the default ink border.
    // Both default names must exist among the colour tokens, or the reading fails.
    if (view.SelectedSolidId.empty()) {
        const Choice defaults(AssetNode::Parse("{color: card, border: ink}", "defaults"), {"color", "border"});
        view.FillColor = defaults.Read("color", colors, view.SelectedFillColorGroupId, view.SelectedFillColorId);
        view.BorderColor = defaults.Read("border", colors, view.SelectedBorderColorGroupId, view.SelectedBorderColorId);
        if (const auto image = view.GetComponent<Image>()) image->SetType(ImageType::Sliced);
    }
    choice.Read("shape", view.DsConfig->SolidGroupList, view.SelectedSolidGroupId, view.SelectedSolidId);
    // The results for fill and border are dropped, as the defaults have already switched both on.
    // The shadow has no default, so its flag is raised only when its key is read.
    choice.Read("color", colors, view.SelectedFillColorGroupId, view.SelectedFillColorId);
    choice.Read("border", colors, view.SelectedBorderColorGroupId, view.SelectedBorderColorId);
    view.ShadowColor |= choice.Read("shadow", colors, view.SelectedShadowColorGroupId, view.SelectedShadowColorId);
    // One key sets both flags, and unlike the shadow it can also switch them off again.
    if (const AssetNode* gradient = choice.Find("gradient"))
        view.UseGradient = view.VerticalGradient = gradient->Bool();
}

void ReadTextToken(AssetReader&, const AssetNode& node, DsTextLabelView& view) {
    const Choice choice(node, {"style", "color"});
    if (view.SelectedTextId.empty()) {
        // The bare value stands for the only key, so this picks the ink colour and turns colouring
        // on. A colour in the asset replaces it at the end, which is why that result is not
        // needed.
        view.CanUpdateColor = Choice(AssetNode::Parse("ink", "defaults"), {"color"}).ReadColor(view);
        if (const auto label = view.GetComponent<TextLabel>()) label->SetAutoSize(true);
    }
    if (const AssetNode* name = choice.Find("style")) {
        // Text styles are found by position in one list of names, not by group, and the same index
        // then gives the id. The index must therefore mean the same style in both lookups.
        const int index = Lists::IndexOf(view.DsConfig->GetTextLabelNameList(), name->Text());
        if (index < 0) name->Fail(fmt::format("there is no style '{}' in design/tokens.yaml", name->Text()));
        view.SelectedTextId = view.DsConfig->GetTextStyleIdByIndex(index);
    }
    choice.ReadColor(view);
}

// The constant exists for its initialiser, which registers the readers during static
// initialisation. The chain runs from left to right, and a registration that returned false would
// stop those after it.
const bool Registered =
    RegisterNotation<DsColorView>({"color_token", "DsColorView", {"SelectedColorGroupId", "SelectedColorId"}},
                                  ReadColorToken) &&
    RegisterNotation<DsImageView>(
        {"image_token",
         "DsImageView",
         {"SelectedImageGroupId", "SelectedImageId", "CanUpdateColor", "SelectedColorGroupId", "SelectedColorId"},
         true,
         "Image"},
        ReadImageToken) &&
    RegisterNotation<DsSolidView>(
        {"solid_token",
         "DsSolidView",
         {"SelectedSolidGroupId", "SelectedSolidId", "SelectedFillColorGroupId", "SelectedFillColorId",
          "SelectedBorderColorGroupId", "SelectedBorderColorId", "ShadowColor", "SelectedShadowColorGroupId",
          "SelectedShadowColorId", "UseGradient", "VerticalGradient"},
         true,
         "Image"},
        ReadSolidToken) &&
    RegisterNotation<DsTextLabelView>({"text_token",
                                       "DsTextLabelView",
                                       {"SelectedTextId", "SelectedColorGroupId", "SelectedColorId"},
                                       true,
                                       "TextLabel"},
                                      ReadTextToken);

}  // namespace
}  // namespace Velkor::Quillo::View
