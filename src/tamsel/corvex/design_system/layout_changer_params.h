#pragma once

#include <optional>
#include <string>

#include "base/boxed.h"
#include "engine/layout/fitters.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_text.h"

// The state that one part of an object has in a named layout. References are kept and applied as detached copies.

namespace Velkor::Tamsel::Corvex {

class DsButton;
class DsLayoutChanger;

template <class T>
struct DsLayoutParamBase {
    using Part = T;

    virtual ~DsLayoutParamBase() = default;

    /// Captures the part's present state.
    void SaveParam(Handle<T> part) {
        if (!part) return;
        Param = std::move(part);
        SaveMyParam();
    }
    /// Applies the state, if the part still exists.
    void UpdateParam([[maybe_unused]] bool setDirty) const {
        if (Param) UpdateMyParam();
    }

    virtual void SaveMyParam() = 0;
    virtual void UpdateMyParam() const = 0;

    Handle<T> Param;
};

struct DsLayoutParamRectTransform : DsLayoutParamBase<RectTransform> {
    REFLECTED(DsLayoutParamRectTransform);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    Vector2 Pivot{0.5f};
    Vector2 AnchoredPosition{0};
    Vector2 AnchorMax{0};
    Vector2 AnchorMin{0};
    Vector2 OffsetMax{0};
    Vector2 OffsetMin{0};
    Vector2 SizeDelta{0};
    Vector3 AnchoredPosition3D{0};
    Vector3 LocalEulerAngles{0};
    Vector3 Scale{1};
};

/// For sprites in the world, which have no use for their rectangle.
struct DsLayoutParamTransform : DsLayoutParamBase<Transform> {
    REFLECTED(DsLayoutParamTransform);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    Vector3 Position{0};  ///< Local.
    Vector3 LocalEulerAngles{0};
    Vector3 Scale{1};
};

struct DsLayoutParamDsImage : DsLayoutParamBase<DsImage> {
    REFLECTED(DsLayoutParamDsImage);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool Enabled = true;
    colorScheme ColorScheme = colorScheme::None;
    DsImageComponent ImageComponent;
    DsColorComponent Color1ColorComponent;
    DsColorComponent Color2ColorComponent;
    DsColorComponent Color3ColorComponent;
    Vector4 Margin{0};
};

struct DsLayoutParamDsSolid : DsLayoutParamBase<DsImageSolid> {
    REFLECTED(DsLayoutParamDsSolid);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool Enabled = true;
    DsSolidComponent SolidComponent;
    float Opacity = 1;
    Ref<Material> OriginalMaterialHolder;
    DsColorComponent FillColorComponent;
    DsColorComponent OutlineColorComponent;
};

struct DsLayoutParamDsText : DsLayoutParamBase<DsText> {
    REFLECTED(DsLayoutParamDsText);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool Enabled = true;
    std::optional<TextAlignment> TextAlignmentOptions;
    Corvex::DsColorComponent DsColorComponent;
    Corvex::DsTextComponent DsTextComponent;
};

struct DsLayoutParamDsSpriteRenderer : DsLayoutParamBase<DsSpriteRenderer> {
    REFLECTED(DsLayoutParamDsSpriteRenderer);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool OverrideColor = false;
    SpriteDrawMode DrawMode = SpriteDrawMode::Simple;
    Vector2 Size{1};
    DsColorComponent ColorComponent;
    DsImageComponent ImageComponent;
};

struct DsLayoutParamDsLayoutChanger : DsLayoutParamBase<DsLayoutChanger> {
    REFLECTED(DsLayoutParamDsLayoutChanger);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    std::string LayoutName;
};

struct DsLayoutParamDsButton : DsLayoutParamBase<DsButton> {
    REFLECTED(DsLayoutParamDsButton);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    int SelectedPresetIndex = 0;
};

struct DsLayoutParamCanvasGroup : DsLayoutParamBase<CanvasGroup> {
    REFLECTED(DsLayoutParamCanvasGroup);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycast = true;
    bool IgnoreParentsGroup = false;
};

struct DsLayoutParamLayoutGroup : DsLayoutParamBase<LineLayoutGroup> {
    REFLECTED(DsLayoutParamLayoutGroup);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    LineSettings Settings;
};

struct DsLayoutParamGridLayoutGroup : DsLayoutParamBase<GridLayoutGroup> {
    REFLECTED(DsLayoutParamGridLayoutGroup);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    /// All of it is applied but the constraint's count.
    GridSettings Settings;
};

struct DsLayoutParamAspectRatioFitter : DsLayoutParamBase<AspectRatioFitter> {
    REFLECTED(DsLayoutParamAspectRatioFitter);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    Velkor::AspectMode AspectMode = Velkor::AspectMode::None;
    float AspectRatio = 1;
};

struct DsLayoutParamContentSizeFitter : DsLayoutParamBase<ContentSizeFitter> {
    REFLECTED(DsLayoutParamContentSizeFitter);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;
};

struct DsLayoutParamCanvas : DsLayoutParamBase<Canvas> {
    REFLECTED(DsLayoutParamCanvas);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool PixelPerfect = false;
    bool OverrideSorting = false;
    int SortingOrder = 0;
};

/// A negative size is not set.
struct DsLayoutParamLayoutElement : DsLayoutParamBase<LayoutElement> {
    REFLECTED(DsLayoutParamLayoutElement);
    void SaveMyParam() override;
    void UpdateMyParam() const override;

    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibeWidth = -1;
    float FlexibeHeight = -1;
    int LayoutPriority = 1;
};

/// One object in one layout. A part without a set is left as it is. Few objects have more than one or two sets, and a
/// screen records thousands of entries, so each set is kept apart.
struct ObjectParameter {
    REFLECTED(ObjectParameter);

    /// The object is the changer's own.
    bool IsSelf = false;
    Handle<GameObject> Obj;
    /// Absent when no layout of the changer cares, which leaves the flag to code.
    std::optional<bool> Active;

    Boxed<Corvex::DsLayoutParamDsImage> DsLayoutParamDsImage;
    Boxed<Corvex::DsLayoutParamDsSolid> DsLayoutParamDsSolid;
    Boxed<Corvex::DsLayoutParamDsText> DsLayoutParamDsText;
    Boxed<Corvex::DsLayoutParamDsLayoutChanger> DsLayoutParamDsLayoutChanger;
    Boxed<Corvex::DsLayoutParamDsButton> DsLayoutParamDsButton;
    Boxed<Corvex::DsLayoutParamDsSpriteRenderer> DsLayoutParamDsSpriteRenderer;
    Boxed<Corvex::DsLayoutParamTransform> DsLayoutParamTransform;
    Boxed<Corvex::DsLayoutParamRectTransform> DsLayoutParamRectTransform;
    Boxed<Corvex::DsLayoutParamCanvasGroup> DsLayoutParamCanvasGroup;
    Boxed<Corvex::DsLayoutParamLayoutGroup> DsLayoutParamLayoutGroup;
    Boxed<Corvex::DsLayoutParamGridLayoutGroup> DsLayoutParamGridLayoutGroup;
    Boxed<Corvex::DsLayoutParamAspectRatioFitter> DsLayoutParamAspectRatioFitter;
    Boxed<Corvex::DsLayoutParamContentSizeFitter> DsLayoutParamContentSizeFitter;
    Boxed<Corvex::DsLayoutParamCanvas> DsLayoutParamCanvas;
    Boxed<Corvex::DsLayoutParamLayoutElement> DsLayoutParamLayoutElement;
    /// Whatever else the layouts change, such as a plain image's sprite or a label's text.
    std::vector<FieldSnapshot> OtherFields;
};

/// One named layout.
struct ConfigParameters {
    REFLECTED(ConfigParameters);

    std::string LayoutName;
    std::vector<ObjectParameter> ObjectParameterList;
};

/// A layout's entries that its changer may update, with the changer's flags.
struct DsLayoutConfigParameters {
    bool UpdateSelf = false;
    bool IgnorePosition = true;
    bool IgnoreRotation = true;
    bool IgnoreScale = true;
    bool IgnoreWidth = true;
    bool IgnoreHeight = true;
    std::vector<ObjectParameter> ObjectParameterList;
};

}  // namespace Velkor::Tamsel::Corvex
