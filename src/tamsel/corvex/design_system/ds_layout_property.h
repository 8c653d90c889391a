#pragma once

#include <string>

#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/render/image.h"
#include "engine/text/text_options.h"

// Records of how one object is laid out, to be put back on it later.

namespace Velkor::Tamsel::Corvex {

struct DsLayoutPropertyTransform {
    REFLECTED(DsLayoutPropertyTransform);

    void SaveProperty(const RectTransform& rectTransform);
    void SetProperty(RectTransform& rectTransform, bool canUpdateSize) const;

    Vector2 Size{0};
    Vector3 Position{0};
    Vector3 Rotation{0};
    Vector3 Scale{1};
    Vector2 AnchorMin{0};
    Vector2 AnchorMax{1};
    Vector2 Pivot{0.5f};
};

NAMED_ENUM(LayoutType, Horizontal = 0, Vertical = 1);

struct DsLayoutPropertyLayoutGroup {
    REFLECTED(DsLayoutPropertyLayoutGroup);

    /// A group that is no row or column leaves the record as it is.
    void SaveProperty(const LayoutGroup& layoutGroup);
    /// Enables the group. Throws InvalidCastError when it is no row or column.
    void SetProperty(LayoutGroup& layoutGroup) const;
    void SaveAsHorizontalOrVertical(const LineLayoutGroup& group) { Settings = group.Settings(); }
    void SetAsHorizontalOrVertical(LineLayoutGroup& group) const { group.SetSettings(Settings); }

    Corvex::LayoutType LayoutType = LayoutType::Horizontal;
    LineSettings Settings;
};

struct DsLayoutPropertyLayoutElement {
    REFLECTED(DsLayoutPropertyLayoutElement);

    void SaveProperty(const LayoutElement& layoutElement) { Settings = layoutElement.Settings(); }
    void SetProperty(LayoutElement& layoutElement) const { layoutElement.SetSettings(Settings); }

    LayoutElementSettings Settings;
};

// The next five name tokens of a game's own tables, so capturing and applying them is left to the game.

struct DsLayoutPropertyImage {
    REFLECTED(DsLayoutPropertyImage);

    std::string ImageGroupId;
    std::string ImageId;
    bool UpdateColor = false;
    std::string ColorGroupId;
    std::string ColorId;
    bool AutoSize = false;
    bool UpdateByDsLayout = false;
    Velkor::ImageType ImageType = Velkor::ImageType::Simple;
    Velkor::Color Color;
    Ref<Velkor::Material> Material;
    Vector4 RaycastPadding{0};
    bool RaycastTarget = true;
    bool Maskable = true;
    bool UsePriteMesh = false;
    bool PreserveAspect = false;
};

struct DsLayoutPropertyTextLabel {
    REFLECTED(DsLayoutPropertyTextLabel);

    std::string TextId;
    bool UpdateColor = false;
    std::string ColorGroupId;
    std::string ColorId;
    HorizontalAlignment HorizontalAlignmentOptions = HorizontalAlignment::Center;
    VerticalAlignment VerticalAlignmentOptions = VerticalAlignment::Middle;
    bool EnableWordWrapping = true;
    TextOverflow TextOverflowModes = TextOverflow::Overflow;
    TextMapping HorizontalMapping = TextMapping::Character;
    TextMapping VerticalMapping = TextMapping::Character;
    float FontSize = 36;
    bool AutoSize = true;
    float FontMinSize = 24;
    float FontMaxSize = 36;
};

struct DsLayoutPropertyColor {
    REFLECTED(DsLayoutPropertyColor);

    bool UseGradient = false;
    std::string ColorGroupId;
    std::string ColorId;
};

struct DsLayoutPropertySolid {
    REFLECTED(DsLayoutPropertySolid);

    std::string SolidGroupId;
    std::string SolidId;
    bool FillColor = false;
    bool UseGradient = false;
    bool VerticalGradient = false;
    std::string FillColorGroupId;
    std::string FillColorId;
    bool BorderColor = false;
    std::string BorderColorGroupId;
    std::string BorderColorId;
    bool ShadowColor = false;
    std::string ShadowColorGroupId;
    std::string ShadowColorId;
};

struct DsLayoutPropertyLayoutStyle {
    REFLECTED(DsLayoutPropertyLayoutStyle);

    std::string LayoutName;
    std::string LayoutStyleId;
};

/// The record of one object. Each flag says whether the part after it counts.
struct DsLayoutProperty {
    REFLECTED(DsLayoutProperty);

    void SaveObjectProperty(const RectTransform& rectTransform, std::string id);
    /// The main object keeps its own transform. A group that the record does not describe is disabled.
    void SetObjectProperty(RectTransform& rectTransform, bool isMainObj) const;

    std::string Id;
    bool Enabled = true;
    DsLayoutPropertyTransform PropertyTransform;
    bool HasImageProperty = false;
    DsLayoutPropertyImage PropertyImage;
    bool HasTextLabelProperty = false;
    DsLayoutPropertyTextLabel PropertyTextLabel;
    bool HasColorProperty = false;
    DsLayoutPropertyColor PropertyColor;
    bool HasSolidProperty = false;
    DsLayoutPropertySolid PropertySolid;
    bool HasLayoutGroupProperty = false;
    DsLayoutPropertyLayoutGroup PropertyLayoutGroup;
    bool HasLayoutStyleProperty = false;
    DsLayoutPropertyLayoutStyle PropertyLayoutStyle;
    bool HasLayoutElementProperty = false;
    DsLayoutPropertyLayoutElement PropertyLayoutElement;

protected:
    void SetGroupAndElement(const RectTransform& rectTransform) const;
};

}  // namespace Velkor::Tamsel::Corvex
