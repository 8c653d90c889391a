#pragma once

#include <string>
#include <string_view>

#include "tamsel/corvex/design_system/ds_config.h"

namespace Velkor::Tamsel::Corvex {

class DesignSystemManager;

/// A reference to a preset, with its own copy of the preset's parameters, fetched once for each change of the id.
/// It is a plain value. In assets it is the preset's name, which is checked; see docs/design_system.md.
template <class T>
class DsComponentBase {
public:
    using Parameters = T::Parameters;

    /// False for a reference to nothing, which setters take as "no reference".
    explicit operator bool() const { return !SelectedId.empty() || ComponentParameters; }

    void Setup(Ref<Corvex::DesignSystemManager> manager) { DesignSystemManager = std::move(manager); }
    void UpdateComponentConfig() const;
    /// Whether the id has changed since this was last asked.
    bool ShouldUpdateConfig() const;
    /// An unknown name changes nothing.
    void SetIdByPresetName(std::string_view presetName);

    int SelectedIndex = 0;
    std::string SelectedId;
    mutable std::string LastSelectedId;
    Ref<Corvex::DesignSystemManager> DesignSystemManager;
    mutable Ref<Parameters> ComponentParameters;
    /// The parameters are final: they come from a blend, or were written out in an asset.
    bool FreezeComponentUpdateByPreset = false;

protected:
    /// The refreshed parameters; default ones for a reference that resolves to nothing.
    const Parameters& Read() const;
    /// Refreshes and freezes both sides, and gives this one parameters that no copy shares. False without a target.
    bool BeginBlend(DsComponentBase& target, bool updateFromConfig, bool updateToConfig);
};

/// A colour or a gradient.
class DsColorComponent : public DsComponentBase<DsColorComponentConfig> {
public:
    /// A colour as assets write it, "sun_gradient" or "ink 18%". Throws AssetError for an unknown one.
    static DsColorComponent Named(std::string_view name);
    /// A colour that is no preset.
    static DsColorComponent Of(Color color);

    /// A detached copy, which fetches its preset anew unless it is frozen.
    DsColorComponent Instance() const;

    Color GetColor() const;
    Color GetTopLeftColor() const { return Corner(0); }
    Color GetTopRightColor() const { return Corner(1); }
    Color GetBottomLeftColor() const { return Corner(2); }
    Color GetBottomRightColor() const { return Corner(3); }
    Color GetNormalizedColor(Color color) const;

    /// Rewrites the four colours so that, read as four corners, they give what the orientation gave.
    void UpdateColor();
    /// Moves towards the target and stays there, whatever becomes of the presets. An empty target is an error.
    void BlendComponent(const DsColorComponent& toComponentToBlend, float percentage, bool updateFromConfig,
                        bool updateToConfig);

    float Brightness = 0;

private:
    Color Corner(int index) const;
};

/// A rounded box with its outline and shadows.
class DsSolidComponent : public DsComponentBase<DsSolidComponentConfig> {
public:
    /// Throws AssetError for an unknown preset.
    static DsSolidComponent Named(std::string_view name);
    static void SetInitialOutline(OutlineSettings& outlineSettings, const OutlineSettings& refOutlineSettings);
    static void SetInitialBoxShadow(BoxShadowSettings& boxShadowSettings);

    DsSolidComponent Instance() const;

    const SolidComponentParameters& GetSolidComponentParameters() const { return Read(); }
    void CreateNewMaterial();
    /// An effect that only one side has grows from nothing or shrinks to it.
    void BlendComponent(const DsSolidComponent& toComponentToBlend, float percentage, bool updateFromConfig,
                        bool updateToConfig);
};

/// A text style.
class DsTextComponent : public DsComponentBase<DsTextComponentConfig> {
public:
    /// Throws AssetError for an unknown preset.
    static DsTextComponent Named(std::string_view name);

    DsTextComponent Instance() const;

    float GetMinSize() const { return Read().MinSize; }
    float GetMaxSize() const { return Read().MaxSize; }
    float GetCharacterSpacing() const { return Read().CharacterSpacing; }
    float GetWordSpacing() const { return Read().WordSpacing; }
    float GetParagraphSpacing() const { return Read().ParagraphSpacing; }
    float GetLineSpacing() const { return Read().LineSpacing; }
    bool IsUnderline() const { return Read().Underline; }
    bool IsStrikeThrough() const { return Read().StrikeThrough; }
    bool IsBold() const { return Read().Bold; }
    bool IsItalic() const { return Read().Italic; }
    bool IsForceStyleCaps() const { return Read().ForceStyleCaps; }
    FontStyleCaps GetSelectedFontStyleCaps() const { return Read().SelectedFontStyleCaps; }
    Ref<Material> GetMaterial() const { return Read().Material; }
    std::optional<Font> GetFontAsset() const { return Read().FontAsset; }

    /// Sizes and spacings blend; the rest changes only at 1.
    void BlendComponent(const DsTextComponent& toComponentToBlend, float percentage, bool updateFromConfig,
                        bool updateToConfig);
};

/// A sprite and its margin.
class DsImageComponent : public DsComponentBase<DsImageComponentConfig> {
public:
    /// A copy that is bound to no manager.
    DsImageComponent Instance() const;

    /// The preset's override, or else the component's own.
    Ref<Velkor::Sprite> GetSprite() const;
    Vector4 GetMargin() const { return Read().Margin; }
    std::string GetSpriteGuid() const { return Read().SpriteGuid; }
    void SetSpriteByGuid(std::string guid);

    bool UseImageComponent = false;
    Ref<Velkor::Sprite> Sprite;
    /// The element keeps whatever sprite it has.
    bool Empty = true;
};

const TypeInfo& DescribeType(Tag<DsColorComponent>);
const TypeInfo& DescribeType(Tag<DsSolidComponent>);
const TypeInfo& DescribeType(Tag<DsTextComponent>);
const TypeInfo& DescribeType(Tag<DsImageComponent>);

}  // namespace Velkor::Tamsel::Corvex
