#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/enum.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/text/text_options.h"

// The values that the four kinds of preset hold.

namespace Velkor::Tamsel::Corvex {

/// Vertical runs from Color1 at the bottom to Color2, Horizontal from Color1 on the left to Color2, and FourCorners
/// clockwise from the top left.
NAMED_ENUM(Orientation, Simple = 0, Vertical = 1, Horizontal = 2, FourCorners = 3);

struct ColorComponentParameters {
    /// Towards opaque white for a positive brightness, and towards opaque black for a negative one.
    static Color GetNormalizedColor(Color color, float brightness);

    /// Top left, top right, bottom left, bottom right. Throws ArgumentOutOfRangeError for an unknown orientation.
    std::array<Color, 4> GetColors(float brightness) const;

    Color Color1;
    Color Color2;
    Color Color3;
    Color Color4;
    Orientation GetOrientation = Orientation::Simple;
};

struct BorderSettings {
    int TopLeft = 0;
    int TopRight = 0;
    int BottomLeft = 0;
    int BottomRight = 0;

    bool operator==(const BorderSettings&) const = default;
};

NAMED_ENUM(outlineAlignment, Center = 0, Inner = 1, Outer = 2, CustomWip = 3);

struct OutlineSettings {
    int Thickness = 0;
    bool SendToBack = false;
    float OffsetX = 0;
    float OffsetY = 0;
    outlineAlignment OutlineAlignment = outlineAlignment::Inner;
    /// The share of the outline that lies outside the box.
    float OutlineAlignmentOffset = 0;

    bool operator==(const OutlineSettings&) const = default;
};

/// Positive offsets point right and down.
struct BoxShadowSettings {
    int OffsetX = 0;
    int OffsetY = 0;
    float Opacity = 1;
    int Blur = 0;

    bool operator==(const BoxShadowSettings&) const = default;
};

struct SolidComponentParameters {
    /// A copy without the material.
    SolidComponentParameters GetInstance() const;

    Ref<Velkor::Material> Material;
    BorderSettings BorderSettingsRadius;
    bool EnableFill = true;
    bool EnableOutline = false;
    OutlineSettings Outline;
    bool EnableOuterShadow = false;
    BoxShadowSettings OuterShadow;
    bool EnableInnerShadow = false;
    BoxShadowSettings InnerShadow;
    /// Widens the box to the left, bottom, right and top.
    Vector4 RectOffset{0};

    bool operator==(const SolidComponentParameters&) const = default;
};

NAMED_ENUM(FontStyleCaps, LowerCase = 0, UpperCase = 1, SmallCap = 2);

/// Throws ArgumentOutOfRangeError for an unknown value.
FontStyles ToFontStyle(FontStyleCaps caps);

struct TextComponentParameters {
    float MinSize = 0;
    float MaxSize = 0;
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float ParagraphSpacing = 0;
    float LineSpacing = 0;
    bool Underline = false;
    bool StrikeThrough = false;
    bool Bold = false;
    bool Italic = false;
    bool ForceStyleCaps = false;
    FontStyleCaps SelectedFontStyleCaps = FontStyleCaps::LowerCase;
    Ref<Velkor::Material> Material;
    std::optional<Font> FontAsset;
};

struct ImageComponentParameters {
    /// The name of the sprite, which is also the preset's id.
    std::string SpriteGuid;
    /// Left, top, right and bottom, in sprite pixels.
    Vector4 Margin{0};
    Ref<Sprite> OverrideSprite;
};

}  // namespace Velkor::Tamsel::Corvex
