// How assets write presets, their tables and references to them. docs/design_system.md describes it.

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/lists.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "tamsel/corvex/design_system/design_system_manager.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_text.h"
#include "tamsel/corvex/design_system/solid_material_updater.h"

namespace Velkor::Tamsel::Corvex {

// These tables name no fields, because the contents are read by ReadTable, which is registered for
// the four types further down.
FIELD_TABLE(DsConfigSolid, ());
FIELD_TABLE(DsConfigColor, ());
FIELD_TABLE(DsConfigText, ());
FIELD_TABLE(DsConfigImage, ());

namespace {

using Keys = std::vector<std::string_view>;

/// The radius of the tight corner, bottom left, that every box of the game has.
constexpr int DropCornerRadius = 8;
constexpr float SmallestFontSize = 24;

// The list serves two purposes: AllowOnly refuses any key that is not in it, and ReadReference
// uses it to tell whether a map changes parameters at all. A key that ReadParameters learns to
// read has to be added here as well. The same goes for TextKeys.
const Keys ShapeKeys{"radius",         "round", "corners", "outline", "outline_align", "outline_offset",
                     "outline_behind", "lip",   "shadow",  "hollow",  "grow"};
const Keys TextKeys{"size", "min",    "font",      "caps",   "tracking", "word_spacing", "leading", "paragraph_spacing",
                    "bold", "italic", "underline", "strike", "material"};

// A key that is absent leaves the value untouched, which is what lets a preset keep what it copied
// through `like`. The result tells whether the key was there, not whether its value is zero or
// false.
template <class T>
bool ReadKey(const AssetNode& map, std::string_view key, T& value) {
    const AssetNode* node = map.Find(key);
    if (node) AssetReader().Read(*node, value);
    return node != nullptr;
}

// Turns a misspelt key into an error at that key. `keys` is taken by value because the second list
// is appended to it.
void AllowOnly(const AssetNode& map, Keys keys, const Keys& more = {}) {
    Lists::Append(keys, more);
    for (const auto& [key, value] : map.Entries()) {
        if (!Lists::Contains(keys, key.Text()))
            key.Fail(fmt::format("'{}' is none of {}", key.Text(), fmt::join(keys, ", ")));
    }
}

bool HasAny(const AssetNode& map, const Keys& keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return map.Find(key) != nullptr; });
}

// Parameters

/// `[y, opacity, blur, x]`, of which the last two may be left out, or `none`.
void ReadShadow(const AssetNode* node, bool& isOn, BoxShadowSettings& shadow) {
    // Three cases are settled here. Without the key, neither the switch nor the numbers change, so
    // inherited ones stay. With `none`, the switch goes off and the numbers stay. Otherwise the
    // switch goes on and the numbers are read below.
    if (!node || !(isOn = !node->SaysNone())) return;
    const auto& items = node->Items();
    if (items.size() < 2 || items.size() > 4) node->Fail("a shadow is [y, opacity], [y, opacity, blur] or none");
    const auto whole = [&](std::size_t i) { return i < items.size() ? static_cast<int>(items[i].Integer()) : 0; };
    // The asset's order differs from the struct's, which starts with x and y. `[4, 0.2]` becomes
    // {0, 4, 0.2, 0}, and `[4, 0.2, 6, 1]` becomes {1, 4, 0.2, 6}.
    shadow = {whole(3), whole(0), static_cast<float>(items[1].Number()), whole(2)};
}

// The three keys are read from the general to the specific, so `round` overrides `radius` and
// `corners` overrides both. Without any of them the inherited corners remain.
void ReadCorners(const AssetNode& map, BorderSettings& corners) {
    int radius = 0;
    // The third corner is capped: a radius of 20 gives {20, 20, 8, 20}, while a radius of 6 gives
    // 6 everywhere because it is already below the cap.
    if (ReadKey(map, "radius", radius)) corners = {radius, radius, std::min(radius, DropCornerRadius), radius};
    if (ReadKey(map, "round", radius)) corners = {radius, radius, radius, radius};
    if (Vector4 each{}; ReadKey(map, "corners", each)) {
        // Converting to whole numbers drops any fraction, so 7.9 becomes 7.
        const glm::ivec4 whole(each);
        corners = {whole.x, whole.y, whole.z, whole.w};
    }
}

void ReadOutline(const AssetNode& map, SolidComponentParameters& solid) {
    OutlineSettings& outline = solid.Outline;
    // A thickness of 0 turns an inherited outline off. Without the key, both the thickness and the
    // switch stay as they were.
    if (ReadKey(map, "outline", outline.Thickness)) solid.EnableOutline = outline.Thickness > 0;
    ReadKey(map, "outline_behind", outline.SendToBack);
    if (ReadKey(map, "outline_align", outline.OutlineAlignment)) {
        const bool isCentred = outline.OutlineAlignment == outlineAlignment::Center;
        // The offset is derived from the alignment and has to change with it: 0.5 for Center, 1
        // for Outer and 0 for anything else.
        outline.OutlineAlignmentOffset = isCentred ? 0.5f : outline.OutlineAlignment == outlineAlignment::Outer ? 1 : 0;
    }
    if (Vector2 offset{}; ReadKey(map, "outline_offset", offset)) {
        outline.OffsetX = offset.x;
        outline.OffsetY = offset.y;
    }
}

void ReadParameters(const AssetNode& map, SolidComponentParameters& solid) {
    ReadCorners(map, solid.BorderSettingsRadius);
    ReadOutline(map, solid);
    ReadShadow(map.Find("lip"), solid.EnableInnerShadow, solid.InnerShadow);
    ReadShadow(map.Find("shadow"), solid.EnableOuterShadow, solid.OuterShadow);
    // The asset states the opposite of the stored flag, and `hollow: false` gives a fill back to a
    // preset whose model had none.
    if (bool hollow = false; ReadKey(map, "hollow", hollow)) solid.EnableFill = !hollow;
    ReadKey(map, "grow", solid.RectOffset);
    // Parameters copied from a model still refer to the model's material, so updating that one
    // would restyle the model too. The new material is filled last, when all the keys above have
    // been read into the parameters.
    solid.Material = New<Material>(SolidMaterialUpdater::ShaderName);
    SolidMaterialUpdater::UpdateMaterial(*solid.Material, solid);
}

void ReadParameters(const AssetNode& map, TextComponentParameters& text) {
    // The size also sets a default minimum: 40 gives 24, and 18 gives 18, so the minimum does not
    // exceed the size. `min` is read afterwards and therefore wins over this default.
    if (ReadKey(map, "size", text.MaxSize)) text.MinSize = std::min(text.MaxSize, SmallestFontSize);
    ReadKey(map, "min", text.MinSize);
    ReadKey(map, "font", text.FontAsset);
    // The flag is combined with the old one so that caps forced by a model stay forced when this
    // map does not mention them. The key is read in either case, since `|=` does not
    // short-circuit.
    text.ForceStyleCaps |= ReadKey(map, "caps", text.SelectedFontStyleCaps);
    ReadKey(map, "tracking", text.CharacterSpacing);
    ReadKey(map, "word_spacing", text.WordSpacing);
    ReadKey(map, "leading", text.LineSpacing);
    ReadKey(map, "paragraph_spacing", text.ParagraphSpacing);
    ReadKey(map, "bold", text.Bold);
    ReadKey(map, "italic", text.Italic);
    ReadKey(map, "underline", text.Underline);
    ReadKey(map, "strike", text.StrikeThrough);
    ReadKey(map, "material", text.Material);
}

/// A colour, `[top, bottom]`, `{left, right}`, or four corners clockwise from the top left.
ColorComponentParameters ReadColors(const AssetNode& node) {
    // The number of colours decides the orientation. A map needs no count, and a side that it
    // leaves out keeps the default colour.
    ColorComponentParameters colors;
    if (node.IsMap()) {
        AllowOnly(node, {"left", "right"});
        ReadKey(node, "left", colors.Color1);
        ReadKey(node, "right", colors.Color2);
        colors.GetOrientation = Orientation::Horizontal;
        return colors;
    }
    std::vector<Color> given;
    AssetReader().Read(node, given);
    if (given.size() == 1) return {given[0], {}, {}, {}, Orientation::Simple};
    // The two are swapped on purpose of the stored order: the asset writes top then bottom, but
    // the bottom colour is stored first. `[white, black]` is stored as black, then white.
    if (given.size() == 2) return {given[1], given[0], {}, {}, Orientation::Vertical};
    if (given.size() != 4) node.Fail("expected a colour, [top, bottom] or four corners");
    return {given[0], given[1], given[2], given[3], Orientation::FourCorners};
}

// Tables

void ReadPreset(const AssetNode& entry, DsSolidComponentConfig& preset) {
    // `like` is permitted here but handled by ReadTable, which has already copied the model. The
    // two colours are kept as nodes, not as colours; ReadSolid reads them when a box takes the
    // preset.
    AllowOnly(entry, {"like", "color", "outline_color"}, ShapeKeys);
    ReadParameters(entry, preset.ComponentParameters);
    ReadKey(entry, "color", preset.SuggestedFill);
    ReadKey(entry, "outline_color", preset.SuggestedOutline);
}

void ReadPreset(const AssetNode& entry, DsTextComponentConfig& preset) {
    AllowOnly(entry, {"like"}, TextKeys);
    ReadParameters(entry, preset.ComponentParameters);
}

// Colours are replaced as a whole, not key by key as in the other kinds of preset.
void ReadPreset(const AssetNode& entry, DsColorComponentConfig& preset) {
    preset.ComponentParameters = ReadColors(entry);
}

void ReadPreset(const AssetNode& entry, DsImageComponentConfig& preset) {
    AllowOnly(entry, {"like", "margin", "sprite"});
    // Relies on ReadTable having set the Id already. It also replaces the guid that a copy made
    // through `like` brought along from its model.
    preset.SetSpriteGuid(preset.Id);
    ReadKey(entry, "margin", preset.ComponentParameters.Margin);
    ReadKey(entry, "sprite", preset.ComponentParameters.OverrideSprite);
}

/// A map of presets, the name of a file that is one, or a list of either.
template <class T>
void ReadTable(AssetReader&, const AssetNode& node, DsConfigBase<T>& table) {
    auto& presets = table.DsComponentConfigList;
    for (const AssetNode& source : node.OneOrMany()) {
        // A scalar is taken as the name of a document whose map is then read as if it stood here.
        // Both forms can be mixed in one list.
        const AssetNode map = source.IsScalar() ? AssetStore::Current().DocumentNamedBy(source) : source;
        for (const auto& [name, entry] : map.Entries()) {
            Ref<T> preset = New<T>();
            if (const AssetNode* like = entry.Find("like")) {
                // The search covers what has been added to the table so far, including entries
                // from earlier sources in the list. A preset therefore has to come after its
                // model.
                const Ref<T> model =
                    Lists::FirstOrDefault(presets, [&](auto& each) { return each->Id == like->Text(); });
                if (!model) like->Fail("`like` takes the name of an earlier preset");
                *preset = *model;
            }
            // A preset that an override configuration takes the trouble to list is meant to count.
            preset->Override = true;
            // Has to follow the copy from the model, which overwrites every field, and precede
            // ReadPreset, which uses the Id for images.
            preset->Name = preset->Id = name.Text();
            ReadPreset(entry, *preset);
            presets.push_back(preset);
        }
    }
}

// References

template <class T>
Ref<T> FindPreset(std::string_view name, DsComponentBase<T>& reference) {
    // Setup comes first because the next statement goes through the reference's manager. A null
    // result leaves SelectedId as it was, and each caller decides what that means: NamedPreset
    // throws, a colour falls back to a plain one, and ReadSolid reports the node.
    reference.Setup(DesignSystemManager::Default());
    const Ref<T> preset =
        reference.DesignSystemManager->template GetPresetComponentByName<T>(name, reference.SelectedIndex);
    if (preset) reference.SelectedId = preset->Id;
    return preset;
}

template <class Reference>
Reference NamedPreset(std::string_view name, std::string_view table) {
    Reference reference;
    if (FindPreset(name, reference)) return reference;
    throw AssetNotFoundError(fmt::format("there is no preset '{}' in design/{}.yaml", name, table));
}

/// The name of a preset, or a map that may name one under `preset` and change some of its parameters.
template <class Reference>
void ReadReference(const AssetNode& node, Reference& reference, const Keys& parameterKeys) {
    // A scalar replaces the reference completely, and `none` empties it. A map amends it instead:
    // without `preset`, the changes apply to whatever the reference already held.
    if (node.IsScalar()) {
        reference = node.SaysNone() ? Reference() : Reference::Named(node.Text());
        return;
    }
    ReadKey(node, "preset", reference);
    // A map that does nothing but name a preset ends here, so the reference goes on following that
    // preset.
    if (!HasAny(node, parameterKeys)) return;
    using Parameters = Reference::Parameters;
    // Brings the parameters up to date with the preset just chosen, before they are copied below.
    reference.UpdateComponentConfig();
    const auto own =
        reference.ComponentParameters ? New<Parameters>(*reference.ComponentParameters) : New<Parameters>();
    ReadParameters(node, *own);
    // The reference gets a changed copy, because writing into the existing parameters could alter
    // them for others that share them. `{preset: X, outline: 2}` thus keeps all of X but the
    // outline, and the flag below marks the result as no longer governed by the preset.
    reference.ComponentParameters = own;
    reference.FreezeComponentUpdateByPreset = true;
}

void ReadSolidReference(AssetReader&, const AssetNode& node, DsSolidComponent& reference) {
    if (node.IsMap()) AllowOnly(node, {"preset"}, ShapeKeys);
    ReadReference(node, reference, ShapeKeys);
}

void ReadTextReference(AssetReader&, const AssetNode& node, DsTextComponent& reference) {
    if (node.IsMap()) AllowOnly(node, {"preset"}, TextKeys);
    ReadReference(node, reference, TextKeys);
}

// Three forms are accepted: a name, a map with `preset`, and otherwise the colours themselves as
// ReadColors takes them. Brightness belongs to the second form alone.
void ReadColorReference(AssetReader& reader, const AssetNode& node, DsColorComponent& reference) {
    if (node.IsScalar()) {
        reference = node.SaysNone() ? DsColorComponent() : DsColorComponent::Named(node.Text());
    } else if (const AssetNode* preset = node.Find("preset")) {
        AllowOnly(node, {"preset", "brightness"});
        // Goes back through the registered reader, so the value under `preset` is interpreted like
        // any other colour reference.
        reader.Read(*preset, reference);
        ReadKey(node, "brightness", reference.Brightness);
    } else {
        // White is a placeholder. Of supplies a reference that has parameters of its own, and the
        // next line overwrites them.
        reference = DsColorComponent::Of(Color::White);
        *reference.ComponentParameters = ReadColors(node);
    }
}

void ReadImageReference(AssetReader& reader, const AssetNode& node, DsImageComponent& reference) {
    reference = {};
    reader.Read(node, reference.Sprite);
    // The reference was reset above, so a node that yields no sprite leaves it empty instead of
    // keeping the previous image.
    if (!reference.Sprite) return;
    reference.Empty = false;
    reference.UseImageComponent = true;
    // As in FindPreset, the reference is set up with the manager before anything is looked up
    // through it.
    reference.Setup(DesignSystemManager::Default());
    reference.SetSpriteByGuid(node.Text());
}

// Elements

/// A box is see-through by its opacity alone, which a colour such as `white 7%` therefore sets.
void ReadFill(AssetReader& reader, const AssetNode& node, DsImageSolid& solid) {
    reader.Read(node, solid.FillColorComponent);
    // Replaces any opacity set before. ReadSolid therefore reads an explicit `opacity` after the
    // colour.
    solid.Opacity = solid.FillColorComponent.GetColor().A;
}

// Works from the weakest source to the strongest: the preset with its suggested colours, then the
// shape keys of the map, then its colours, and the opacity last. Changing this order would let a
// suggestion override what the asset states.
void ReadSolid(AssetReader& reader, const AssetNode& node, DsImageSolid& solid) {
    if (const AssetNode* name = node.IsScalar() ? &node : node.Find("preset")) {
        reader.Read(*name, solid.SolidComponent);
        // Reading the node fills the reference but does not give access to the preset, whose
        // suggested colours are needed here. `none` finds no preset and ends in the error below.
        const auto preset = FindPreset(name->Text(), solid.SolidComponent);
        if (!preset) name->Fail("to hide a box, say `DsImageSolid: {Enabled: false}`");
        if (!preset->SuggestedFill.IsNull()) ReadFill(reader, preset->SuggestedFill, solid);
        if (!preset->SuggestedOutline.IsNull()) reader.Read(preset->SuggestedOutline, solid.OutlineColorComponent);
    }
    if (node.IsScalar()) return;
    AllowOnly(node, {"preset", "color", "outline_color", "opacity"}, ShapeKeys);
    // Reads `preset` once more, then applies the shape keys to a copy of its parameters.
    ReadReference(node, solid.SolidComponent, ShapeKeys);
    if (const AssetNode* color = node.Find("color")) ReadFill(reader, *color, solid);
    ReadKey(node, "outline_color", solid.OutlineColorComponent);
    // With `{color: white 7%, opacity: 0.5}` the box ends up with an opacity of 0.5.
    ReadKey(node, "opacity", solid.Opacity);
}

void ReadStyle(AssetReader& reader, const AssetNode& node, DsText& text) {
    reader.Read(node, text.DsTextComponent);
    // A colour that the text already has is kept, so a style does not undo one that was set
    // earlier.
    if (!text.DsColorComponent) text.DsColorComponent = DsColorComponent::Named("ink");
}

void ReadImageColor(AssetReader& reader, const AssetNode& node, DsImage& image) {
    reader.Read(node, image.Color1ColorComponent);
    // The colour reference and the scheme are set together, and both are named in the registration
    // of this notation. The scheme applies even if the image had another one before.
    image.ColorScheme = colorScheme::Presets;
}

void ReadRendererColor(AssetReader& reader, const AssetNode& node, DsSpriteRenderer& renderer) {
    reader.Read(node, renderer.DsColorComponent);
    renderer.OverrideColor = true;
}

// Runs during static initialisation. The chain stops at the first registration that returns false,
// which would leave the later ones undone. The names in braces are the fields that the notation's
// reader writes, so a reader that sets a further field needs it listed here.
const bool Registered =
    RegisterValueReader<DsConfigSolid>(ReadTable<DsSolidComponentConfig>) &&
    RegisterValueReader<DsConfigColor>(ReadTable<DsColorComponentConfig>) &&
    RegisterValueReader<DsConfigText>(ReadTable<DsTextComponentConfig>) &&
    RegisterValueReader<DsConfigImage>(ReadTable<DsImageComponentConfig>) &&
    RegisterValueReader<DsSolidComponent>(ReadSolidReference) &&
    RegisterValueReader<DsColorComponent>(ReadColorReference) &&
    RegisterValueReader<DsTextComponent>(ReadTextReference) &&
    RegisterValueReader<DsImageComponent>(ReadImageReference) &&
    RegisterNotation<DsImageSolid>(
        {"solid", "DsImageSolid", {"SolidComponent", "FillColorComponent", "OutlineColorComponent", "Opacity"}},
        ReadSolid) &&
    RegisterNotation<DsImageSolid>({"color", "DsImageSolid", {"FillColorComponent", "Opacity"}, false}, ReadFill) &&
    RegisterNotation<DsText>({"style", "DsText", {"DsTextComponent", "DsColorComponent"}, true, "TextLabel"},
                             ReadStyle) &&
    RegisterShorthand("color", "DsText", "DsColorComponent", WhenAbsent::Skip) &&
    RegisterShorthand("align", "DsText", "TextAlignmentOptions", WhenAbsent::Skip) &&
    RegisterShorthand("image", "DsImage", "ImageComponent") &&
    RegisterShorthand("image", "DsSpriteRenderer", "DsImageComponent", WhenAbsent::Skip) &&
    RegisterNotation<DsImage>({"color", "DsImage", {"Color1ColorComponent", "ColorScheme"}, false, "", true},
                              ReadImageColor) &&
    RegisterNotation<DsSpriteRenderer>({"color", "DsSpriteRenderer", {"DsColorComponent", "OverrideColor"}, false},
                                       ReadRendererColor);

}  // namespace

// Presets are tried first, so a preset hides a plain colour of the same name. If there is none,
// the reference used for the search is dropped and a new one is made from the plain colour.
DsColorComponent DsColorComponent::Named(std::string_view name) {
    DsColorComponent reference;
    return FindPreset(name, reference) ? reference : Of(Assets::ColorNamed(name));
}

// Shapes have no counterpart to plain colours, so an unknown name throws here instead of falling
// back.
DsSolidComponent DsSolidComponent::Named(std::string_view name) {
    return NamedPreset<DsSolidComponent>(name, "solids");
}

DsTextComponent DsTextComponent::Named(std::string_view name) {
    return NamedPreset<DsTextComponent>(name, "texts");
}

}  // namespace Velkor::Tamsel::Corvex
