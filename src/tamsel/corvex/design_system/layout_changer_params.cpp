/*
 * Copies the state of one part of an object into a set and writes it back later, once for every
 * kind of part that a layout can change. SaveParam in the base stores the handle and then calls
 * SaveMyParam here; UpdateParam calls UpdateMyParam if the handle still points at something, so
 * the bodies below use Param without checking it. The two methods of a set have to agree: a value
 * that is saved but not applied stays at whatever the previous layout left. For the design
 * system's own components the fields are written first and UpdateDesignFromDsLayoutChanger is
 * called last.
 */
#include "tamsel/corvex/design_system/layout_changer_params.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_button.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Tamsel::Corvex {

// Sets are recorded, never written in assets, and are cloned by assignment; their tables only name what a clone has to
// point at its own objects.
FIELD_TABLE(DsLayoutParamRectTransform, (), Param);
FIELD_TABLE(DsLayoutParamTransform, (), Param);
FIELD_TABLE(DsLayoutParamDsImage, (), Param);
FIELD_TABLE(DsLayoutParamDsSolid, (), Param);
FIELD_TABLE(DsLayoutParamDsText, (), Param);
FIELD_TABLE(DsLayoutParamDsSpriteRenderer, (), Param);
FIELD_TABLE(DsLayoutParamDsLayoutChanger, (), Param);
FIELD_TABLE(DsLayoutParamDsButton, (), Param);
FIELD_TABLE(DsLayoutParamCanvasGroup, (), Param);
FIELD_TABLE(DsLayoutParamLayoutGroup, (), Param);
FIELD_TABLE(DsLayoutParamGridLayoutGroup, (), Param);
FIELD_TABLE(DsLayoutParamAspectRatioFitter, (), Param);
FIELD_TABLE(DsLayoutParamContentSizeFitter, (), Param);
FIELD_TABLE(DsLayoutParamCanvas, (), Param);
FIELD_TABLE(DsLayoutParamLayoutElement, (), Param);
// IsSelf and Active are left out because they are plain values with no object behind them. A new
// boxed set has to be added here, or a clone would keep a Param that points into the object it was
// cloned from.
FIELD_TABLE(ObjectParameter, (), Obj, DsLayoutParamDsImage, DsLayoutParamDsSolid, DsLayoutParamDsText,
            DsLayoutParamDsLayoutChanger, DsLayoutParamDsButton, DsLayoutParamDsSpriteRenderer, DsLayoutParamTransform,
            DsLayoutParamRectTransform, DsLayoutParamCanvasGroup, DsLayoutParamLayoutGroup,
            DsLayoutParamGridLayoutGroup, DsLayoutParamAspectRatioFitter, DsLayoutParamContentSizeFitter,
            DsLayoutParamCanvas, DsLayoutParamLayoutElement, OtherFields);
FIELD_TABLE(ConfigParameters, (), LayoutName, ObjectParameterList);

// The angles come from GetState, the same source that ReleaseOwnRectangle compares them with, so
// an unchanged rotation compares as equal. AnchoredPosition and the two offsets are recorded but
// not written back.
void DsLayoutParamRectTransform::SaveMyParam() {
    AnchoredPosition = Param->AnchoredPosition();
    LocalEulerAngles = Param->GetState().Angles;
    Scale = Param->LocalScale();
    AnchoredPosition3D = Param->AnchoredPosition3D();
    Pivot = Param->Pivot();
    AnchorMax = Param->AnchorMax();
    AnchorMin = Param->AnchorMin();
    OffsetMax = Param->OffsetMax();
    OffsetMin = Param->OffsetMin();
    SizeDelta = Param->SizeDelta();
}

// The offsets are another view of the position and the size, so one change of state sets them too.
void DsLayoutParamRectTransform::UpdateMyParam() const {
    // The values are matched to the state by position, not by name. Several neighbours share a
    // type, such as the two anchors, so a swapped pair would still compile. The position is the 3D
    // one, which keeps the depth that AnchoredPosition lacks.
    Param->SetState({AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition3D, LocalEulerAngles, Scale});
}

void DsLayoutParamTransform::SaveMyParam() {
    Position = Param->LocalPosition();
    LocalEulerAngles = Param->LocalEulerAngles();
    Scale = Param->LocalScale();
}

void DsLayoutParamTransform::UpdateMyParam() const {
    Param->SetLocalPosition(Position);
    Param->SetLocalEulerAngles(LocalEulerAngles);
    Param->SetLocalScale(Scale);
}

// A set always holds the whole group of fields, even if the layouts change just one of them. Going
// from any layout to any other then needs no knowledge of which field differed.
void DsLayoutParamDsImage::SaveMyParam() {
    Enabled = Param->IsEnabled();
    ColorScheme = Param->ColorScheme;
    ImageComponent = Param->ImageComponent.Instance();
    Color1ColorComponent = Param->GetColor1ColorComponent();
    Color2ColorComponent = Param->GetColor2ColorComponent();
    Color3ColorComponent = Param->GetColor3ColorComponent();
    Margin = Param->Margin;
}

void DsLayoutParamDsImage::UpdateMyParam() const {
    Param->SetEnabled(Enabled);
    // Leaving the scheme would otherwise leave its colour behind in the graphic.
    if (Param->ColorScheme == colorScheme::Presets && ColorScheme != colorScheme::Presets)
        Param->SetColor(Color::White);
    // This has to come after the test above, which compares the scheme still in force with the
    // recorded one. Going from Presets to None resets the colour to white; going from Presets to
    // Presets leaves it alone.
    Param->ColorScheme = ColorScheme;
    // The set is const and may be applied many times, so the part gets an instance and not the
    // recorded reference itself. Later changes to the part then stay out of the recording.
    Param->ImageComponent = ImageComponent.Instance();
    Param->Color1ColorComponent = Color1ColorComponent.Instance();
    Param->Color2ColorComponent = Color2ColorComponent.Instance();
    Param->Color3ColorComponent = Color3ColorComponent.Instance();
    Param->Margin = Margin;
    // Comes last so that the part refreshes from the complete new state, not from a mixture of two
    // layouts.
    Param->UpdateDesignFromDsLayoutChanger();
}

void DsLayoutParamDsSolid::SaveMyParam() {
    Enabled = Param->IsEnabled();
    SolidComponent = Param->GetSolidComponent();
    Opacity = Param->Opacity;
    // The material is held by reference and is handed back as it is, unlike the components around
    // it, which go through Instance.
    OriginalMaterialHolder = Param->OriginalMaterialHolder;
    FillColorComponent = Param->GetFillColorComponent();
    OutlineColorComponent = Param->GetOutlineColorComponent();
}

void DsLayoutParamDsSolid::UpdateMyParam() const {
    Param->SetEnabled(Enabled);
    Param->SolidComponent = SolidComponent.Instance();
    Param->Opacity = Opacity;
    Param->OriginalMaterialHolder = OriginalMaterialHolder;
    Param->FillColorComponent = FillColorComponent.Instance();
    Param->OutlineColorComponent = OutlineColorComponent.Instance();
    Param->UpdateDesignFromDsLayoutChanger();
}

void DsLayoutParamDsText::SaveMyParam() {
    Enabled = Param->IsEnabled();
    DsColorComponent = Param->GetDsColorComponent();
    DsTextComponent = Param->GetDsTextComponent();
    // The alignment is optional. An empty one is recorded too, and applying it clears an alignment
    // that another layout had set.
    TextAlignmentOptions = Param->TextAlignmentOptions;
}

void DsLayoutParamDsText::UpdateMyParam() const {
    Param->SetEnabled(Enabled);
    Param->DsColorComponent = DsColorComponent.Instance();
    Param->DsTextComponent = DsTextComponent.Instance();
    Param->TextAlignmentOptions = TextAlignmentOptions;
    Param->UpdateDesignFromDsLayoutChanger();
}

// Unlike the image, solid and text sets, this one does not hold the enabled flag. If layouts
// change that flag, it stays on the part's list of fields and is captured among OtherFields.
void DsLayoutParamDsSpriteRenderer::SaveMyParam() {
    OverrideColor = Param->OverrideColor;
    ColorComponent = Param->GetDsColorComponent();
    ImageComponent = Param->GetDsImageComponent();
    Size = Param->Size();
    DrawMode = Param->DrawMode();
}

void DsLayoutParamDsSpriteRenderer::UpdateMyParam() const {
    Param->OverrideColor = OverrideColor;
    Param->SetColor(ColorComponent);
    Param->SetSprite(ImageComponent.Instance());
    Param->SetSize(Size);
    Param->SetDrawMode(DrawMode);
    Param->UpdateDesignFromDsLayoutChanger();
}

void DsLayoutParamDsLayoutChanger::SaveMyParam() {
    LayoutName = Param->LayoutName;
}

// The update call takes no argument, so the name has to be in place before it. This is how one
// changer's layout selects a layout of another changer.
void DsLayoutParamDsLayoutChanger::UpdateMyParam() const {
    Param->LayoutName = LayoutName;
    Param->UpdateDesignFromDsLayoutChanger();
}

void DsLayoutParamDsButton::SaveMyParam() {
    SelectedPresetIndex = Param->SelectedPresetIndex;
}

// CaptureObject puts this set into an entry of its own, apart from the object's other sets, and
// does not record it for the changer's own object.
void DsLayoutParamDsButton::UpdateMyParam() const {
    Param->SelectedPresetIndex = SelectedPresetIndex;
    Param->UpdateDesignFromDsLayoutChanger();
}

// Two field names differ slightly from the part's, such as BlocksRaycast for BlocksRaycasts. The
// name lists in CapturePart follow the part's spelling.
void DsLayoutParamCanvasGroup::SaveMyParam() {
    Alpha = Param->Alpha();
    Interactable = Param->Interactable();
    BlocksRaycast = Param->BlocksRaycasts();
    IgnoreParentsGroup = Param->IgnoreParentGroups();
}

void DsLayoutParamCanvasGroup::UpdateMyParam() const {
    Param->SetAlpha(Alpha);
    Param->SetInteractable(Interactable);
    Param->SetBlocksRaycasts(BlocksRaycast);
    Param->SetIgnoreParentGroups(IgnoreParentsGroup);
}

void DsLayoutParamLayoutGroup::SaveMyParam() {
    Settings = Param->Settings();
}

void DsLayoutParamLayoutGroup::UpdateMyParam() const {
    Param->SetSettings(Settings);
}

void DsLayoutParamGridLayoutGroup::SaveMyParam() {
    Settings = Param->Settings();
}

void DsLayoutParamGridLayoutGroup::UpdateMyParam() const {
    GridSettings settings = Settings;
    // The count is taken from the grid as it stands. With 3 recorded and 5 in the grid now, the
    // grid keeps 5 and gets everything else from the recording. A count that the layouts
    // themselves change travels through OtherFields, because CapturePart leaves the grid's
    // settings on the list.
    settings.ConstraintCount = Param->Settings().ConstraintCount;
    Param->SetSettings(settings);
}

void DsLayoutParamAspectRatioFitter::SaveMyParam() {
    AspectMode = Param->Mode();
    AspectRatio = Param->AspectRatio();
}

void DsLayoutParamAspectRatioFitter::UpdateMyParam() const {
    Param->SetMode(AspectMode);
    Param->SetAspectRatio(AspectRatio);
}

void DsLayoutParamContentSizeFitter::SaveMyParam() {
    HorizontalFit = Param->HorizontalFit();
    VerticalFit = Param->VerticalFit();
}

void DsLayoutParamContentSizeFitter::UpdateMyParam() const {
    Param->SetHorizontalFit(HorizontalFit);
    Param->SetVerticalFit(VerticalFit);
}

void DsLayoutParamCanvas::SaveMyParam() {
    PixelPerfect = Param->PixelPerfect;
    OverrideSorting = Param->OverrideSorting();
    SortingOrder = Param->SortingOrder();
}

void DsLayoutParamCanvas::UpdateMyParam() const {
    Param->PixelPerfect = PixelPerfect;
    Param->SetOverrideSorting(OverrideSorting);
    Param->SetSortingOrder(SortingOrder);
}

void DsLayoutParamLayoutElement::SaveMyParam() {
    IgnoreLayout = Param->IgnoreLayout();
    MinWidth = Param->MinWidth();
    MinHeight = Param->MinHeight();
    PreferredWidth = Param->PreferredWidth();
    PreferredHeight = Param->PreferredHeight();
    FlexibeWidth = Param->FlexibleWidth();
    FlexibeHeight = Param->FlexibleHeight();
    LayoutPriority = Param->Settings().LayoutPriority;
}

void DsLayoutParamLayoutElement::UpdateMyParam() const {
    // Matched by position: preferred sizes come before minimum ones, then the flexible ones. Six
    // floats in a row would compile in any order. A size of -1 passes through unchanged and
    // remains unset.
    Param->SetSettings({PreferredWidth, PreferredHeight, MinWidth, MinHeight, FlexibeWidth, FlexibeHeight, IgnoreLayout,
                        LayoutPriority});
}

}  // namespace Velkor::Tamsel::Corvex
