/*
 * Takes a snapshot of an object's components and rest state, and puts that state back on demand.
 * The constructor stores the transform's values and then offers the components one by one to
 * Capture, which fills the first empty handle that fits and stores the values that go with it.
 * ResetTransform writes them back through the handles that were filled. The material is kept apart
 * from this: InstantiateMaterial swaps in a private copy, and only ResetMaterial puts the original
 * back.
 */
#include "tamsel/corvex/kinem/obj_info_and_components.h"

#include <utility>

#include "tamsel/corvex/kinem/kinem_logger.h"
#include "tamsel/corvex/kinem/kinem_shift.h"

namespace Velkor::Tamsel::Corvex::Kinem {
namespace {

/// Fills an empty handle with the component if that is a T.
template <class T>
bool Take(Handle<T>& handle, Component& component) {
    // The first component of a type wins. A second one is refused here and falls through to the
    // later branches of the caller.
    if (handle) return false;
    handle = dynamic_cast<T*>(&component);
    return static_cast<bool>(handle);
}

}  // namespace

// The initialisers below read through Transform, so it must stay declared before the Original
// fields in the struct, since members are initialised in the order of their declaration.
ObjInfoAndComponents::ObjInfoAndComponents(GameObject& object, Kinem::ObjectType type)
    : ObjectType(type),
      ObjName(object.Name()),
      Transform(object.GetTransform()),
      OriginalAnchorMin(Transform->AnchorMin()),
      OriginalAnchorMax(Transform->AnchorMax()),
      OriginalAnchoredPosition(Transform->AnchoredPosition(), 0),
      OriginalPosition(Transform->LocalPosition()),
      OriginalRotation(Transform->GetState().Angles),
      OriginalScale(Transform->LocalScale()) {
    for (const auto& component : object.Components()) Capture(*component);
}

void ObjInfoAndComponents::Capture(Component& component) {
    if (Take(Image, component)) {
        OriginalImageColor = Image->GetColor();
        // Take has ended the chain for this component, so one that is both an image and a design
        // component has to be offered to the design handles here.
        CaptureDesign(component);
    } else if (Take(TextLabel, component)) {
        OriginalTextLabelColor = TextLabel->GetColor();
    } else if (Take(LayoutElement, component)) {
        OriginalLayoutElement = LayoutElement->Settings();
    } else if (Take(CanvasGroup, component)) {
        OriginalCanvasGroupAlpha = CanvasGroup->Alpha();
        OriginalCanvasGroupInteractable = CanvasGroup->Interactable();
        OriginalCanvasGroupBlockRaycast = CanvasGroup->BlocksRaycasts();
    } else if (Take(SpriteRenderer, component)) {
        // The image's colour wins in either order: an image found earlier blocks this line, and
        // one found later overwrites the colour.
        if (!Image) OriginalImageColor = SpriteRenderer->GetColor();
    } else {
        CaptureDesign(component);
    }
}

void ObjInfoAndComponents::CaptureDesign(Component& component) {
    if (Take(DsImageSolid, component)) {
        OriginalDsSolidComponent = DsImageSolid->GetSolidComponent();
        OriginalFillColor = DsImageSolid->GetFillColorComponent();
        OriginalOutlineColor = DsImageSolid->GetOutlineColorComponent();
    } else if (Take(DsText, component)) {
        OriginalDsTextComponent = DsText->GetDsTextComponent();
        OriginalDsTextColor = DsText->GetDsColorComponent();
    } else if (Take(DsImage, component)) {
        if (DsImage->GetColorScheme() == colorScheme::Presets)
            OriginalDsImageColor = DsImage->GetColor1ColorComponent();
    } else if (Take(DsSpriteRenderer, component)) {
        OriginalSpriteColor = DsSpriteRenderer->GetDsColorComponent();
    }
}

void ObjInfoAndComponents::ResetTransform() const {
    KinemLogger::ProgressLog("Reseting transform on {}", ObjName);
    if (!Transform) return;
    if (const auto shift = Transform->GetComponent<KinemShift>()) {
        for (const int axis : {0, 1}) shift->SetShift(axis, 0);
    }
    // Starting from the live state is what keeps the pivot and the size, since only the five
    // fields below are replaced.
    RectTransform::State state = Transform->GetState();
    state.Position = OriginalAnchoredPosition;
    state.AnchorMin = OriginalAnchorMin;
    state.AnchorMax = OriginalAnchorMax;
    state.Scale = OriginalScale;
    state.Angles = OriginalRotation;
    Transform->SetState(state);

    if (CanvasGroup) {
        CanvasGroup->SetAlpha(OriginalCanvasGroupAlpha);
        CanvasGroup->SetInteractable(OriginalCanvasGroupInteractable);
        CanvasGroup->SetBlocksRaycasts(OriginalCanvasGroupBlockRaycast);
    }
    if (TextLabel) TextLabel->SetColor(OriginalTextLabelColor);
    if (SpriteRenderer) SpriteRenderer->SetColor(OriginalImageColor);
    if (LayoutElement) LayoutElement->SetSettings(OriginalLayoutElement);
    ResetDesign();
    // Goes after ResetDesign, so that the captured colour is the one that stays, whatever
    // UpdateDesign does to the image.
    if (Image) Image->SetColor(OriginalImageColor);
}

void ObjInfoAndComponents::ResetDesign() const {
    if (DsImage && DsImage->GetColorScheme() == colorScheme::Presets) {
        DsImage->SetColor(OriginalDsImageColor);
        DsImage->UpdateDesign();
    } else if (DsImageSolid) {
        DsImageSolid->SetColor(OriginalFillColor, OriginalOutlineColor);
        DsImageSolid->SetSolidPreset(OriginalDsSolidComponent);
        DsImageSolid->UpdateDesign();
    }
    if (DsSpriteRenderer) {
        DsSpriteRenderer->SetColor(OriginalSpriteColor);
        DsSpriteRenderer->UpdateDesign();
    }
    if (DsText) {
        DsText->SetColor(OriginalDsTextColor);
        DsText->SetTextPreset(OriginalDsTextComponent);
    }
}

void ObjInfoAndComponents::RequireCanvasGroup() {
    // A group added here was not there to be captured, so a later reset gives it the defaults of
    // the fields: opacity 1, interactable and blocking raycasts.
    if (!CanvasGroup) CanvasGroup = Transform->GetOrAddComponent<Velkor::CanvasGroup>();
}

Handle<Graphic> ObjInfoAndComponents::MaterialHolder() const {
    return Image ? Handle<Graphic>(Image) : Handle<Graphic>(SpriteRenderer);
}

void ObjInfoAndComponents::InstantiateMaterial() {
    const Handle<Graphic> holder = MaterialHolder();
    // A second call before a reset stops here. Otherwise it would store the private copy as the
    // original, and the shared material would be lost to ResetMaterial.
    if (std::exchange(MaterialInstantiated_, true) || !holder) return;
    OriginalMaterial_ = holder->GetMaterial();
    // The copy is made once and used again after a reset, with whatever property values it has by
    // then. An object without a material gets a copy of the default one.
    if (!MaterialInstance_) MaterialInstance_ = (OriginalMaterial_ ? *OriginalMaterial_ : Material::Default()).Copy();
    holder->SetMaterial(MaterialInstance_);
}

void ObjInfoAndComponents::ResetMaterial() {
    const Handle<Graphic> holder = MaterialHolder();
    if (std::exchange(MaterialInstantiated_, false) && holder) holder->SetMaterial(OriginalMaterial_);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
