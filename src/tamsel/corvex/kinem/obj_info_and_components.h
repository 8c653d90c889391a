#pragma once

#include <string>
#include <vector>

#include "engine/layout/layout_element.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/text/text_label.h"
#include "tamsel/corvex/design_system/ds_image.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_text.h"
#include "tamsel/corvex/kinem/kinemation_setup.h"
#include "tamsel/corvex/kinem/object_animation_data.h"

namespace Velkor::Tamsel::Corvex::Kinem {

/// An object that an animator may animate: its components, each null when it lacks that, and its rest state, which is
/// the state that it had when the entry was made.
struct ObjInfoAndComponents {
    ObjInfoAndComponents(GameObject& object, Kinem::ObjectType type);

    Kinem::ObjectType ObjectType;
    std::string ObjName;

    Handle<Velkor::RectTransform> Transform;
    Vector2 OriginalAnchorMin;
    Vector2 OriginalAnchorMax;
    Vector3 OriginalAnchoredPosition;
    /// Local.
    Vector3 OriginalPosition;
    Vector3 OriginalRotation;
    Vector3 OriginalScale;

    Handle<Velkor::CanvasGroup> CanvasGroup;
    float OriginalCanvasGroupAlpha = 1;
    bool OriginalCanvasGroupInteractable = true;
    bool OriginalCanvasGroupBlockRaycast = true;

    Handle<Velkor::LayoutElement> LayoutElement;
    LayoutElementSettings OriginalLayoutElement;

    Handle<Velkor::TextLabel> TextLabel;
    Color OriginalTextLabelColor;

    Handle<Velkor::Image> Image;
    Handle<Velkor::SpriteRenderer> SpriteRenderer;
    /// The image's, or else the sprite renderer's.
    Color OriginalImageColor;

    Handle<Corvex::DsImage> DsImage;
    /// Empty unless the image takes its colour from a preset.
    DsColorComponent OriginalDsImageColor;

    Handle<Corvex::DsImageSolid> DsImageSolid;
    DsSolidComponent OriginalDsSolidComponent;
    DsColorComponent OriginalFillColor;
    DsColorComponent OriginalOutlineColor;

    Handle<Corvex::DsSpriteRenderer> DsSpriteRenderer;
    DsColorComponent OriginalSpriteColor;

    Handle<Corvex::DsText> DsText;
    DsTextComponent OriginalDsTextComponent;
    DsColorComponent OriginalDsTextColor;

    /// Pivot, size, active state and material properties stay as they are.
    void ResetTransform() const;

    /// Gives the object a group if it has none.
    void RequireCanvasGroup();

    /// Gives the image or sprite a material of its own, so that animating it leaves the shared one alone.
    void InstantiateMaterial();
    void ResetMaterial();

private:
    void Capture(Component& component);
    void CaptureDesign(Component& component);
    void ResetDesign() const;
    Handle<Graphic> MaterialHolder() const;

    Ref<Material> MaterialInstance_;
    Ref<Material> OriginalMaterial_;
    bool MaterialInstantiated_ = false;
};

/// An animator's objects, depth first and its own first.
using ObjectCache = std::vector<Ref<ObjInfoAndComponents>>;

/// What one step does to one object.
struct AnimAttr {
    int Loops;
    const Kinem::KinemationAttrs& KinemationAttrs;
    const Kinem::ObjectAnimationData& ObjectAnimationData;
    Ref<Kinem::ObjInfoAndComponents> ObjInfoAndComponents;
};

}  // namespace Velkor::Tamsel::Corvex::Kinem
