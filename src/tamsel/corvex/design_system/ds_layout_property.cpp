/*
 * Takes a snapshot of one object's layout and puts it back later. SaveObjectProperty reads the
 * active flag, the rectangle, the row or column group and the layout element into a record.
 * SetObjectProperty writes them back in a fixed order: active flag, group and element, then
 * rectangle. The Has flags link the two halves, since a flag set while saving decides what is
 * applied.
 */
#include "tamsel/corvex/design_system/ds_layout_property.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex {

FIELD_TABLE(DsLayoutPropertyTransform, (), Size, Position, Rotation, Scale, AnchorMin, AnchorMax, Pivot);
FIELD_TABLE(DsLayoutPropertyLayoutGroup, (), LayoutType, Settings);
FIELD_TABLE(DsLayoutPropertyLayoutElement, (), Settings);
FIELD_TABLE(DsLayoutPropertyImage, (), ImageGroupId, ImageId, UpdateColor, ColorGroupId, ColorId, AutoSize,
            UpdateByDsLayout, ImageType, Color, Material, RaycastPadding, RaycastTarget, Maskable, UsePriteMesh,
            PreserveAspect);
FIELD_TABLE(DsLayoutPropertyTextLabel, (), TextId, UpdateColor, ColorGroupId, ColorId, HorizontalAlignmentOptions,
            VerticalAlignmentOptions, EnableWordWrapping, TextOverflowModes, HorizontalMapping, VerticalMapping,
            FontSize, AutoSize, FontMinSize, FontMaxSize);
FIELD_TABLE(DsLayoutPropertyColor, (), UseGradient, ColorGroupId, ColorId);
FIELD_TABLE(DsLayoutPropertySolid, (), SolidGroupId, SolidId, FillColor, UseGradient, VerticalGradient,
            FillColorGroupId, FillColorId, BorderColor, BorderColorGroupId, BorderColorId, ShadowColor,
            ShadowColorGroupId, ShadowColorId);
FIELD_TABLE(DsLayoutPropertyLayoutStyle, (), LayoutName, LayoutStyleId);
FIELD_TABLE(DsLayoutProperty, (), Id, Enabled, PropertyTransform, HasImageProperty, PropertyImage, HasTextLabelProperty,
            PropertyTextLabel, HasColorProperty, PropertyColor, HasSolidProperty, PropertySolid, HasLayoutGroupProperty,
            PropertyLayoutGroup, HasLayoutStyleProperty, PropertyLayoutStyle, HasLayoutElementProperty,
            PropertyLayoutElement);

void DsLayoutPropertyTransform::SaveProperty(const RectTransform& rectTransform) {
    // The two positional lists follow different orders: this record starts with the size, the
    // engine's state with the anchors. A field moved in either struct must be moved here too.
    const RectTransform::State& state = rectTransform.GetState();
    *this = {state.SizeDelta, state.Position, state.Angles, state.Scale, state.AnchorMin, state.AnchorMax, state.Pivot};
}

void DsLayoutPropertyTransform::SetProperty(RectTransform& rectTransform, bool canUpdateSize) const {
    // Without permission to resize, the current size is written back, as SetState takes all seven
    // values together.
    const Vector2 size = canUpdateSize ? Size : rectTransform.SizeDelta();
    rectTransform.SetState({AnchorMin, AnchorMax, Pivot, size, Position, Rotation, Scale});
}

void DsLayoutPropertyLayoutGroup::SaveProperty(const LayoutGroup& layoutGroup) {
    const auto* line = dynamic_cast<const LineLayoutGroup*>(&layoutGroup);
    if (!line) return;
    // Anything that is a line group but not a vertical one is recorded as a row.
    LayoutType = dynamic_cast<const VerticalLayoutGroup*>(line) ? LayoutType::Vertical : LayoutType::Horizontal;
    SaveAsHorizontalOrVertical(*line);
}

void DsLayoutPropertyLayoutGroup::SetProperty(LayoutGroup& layoutGroup) const {
    layoutGroup.SetEnabled(true);
    // The type is checked but does not pick the class: a column's record applied to a row hands
    // over its settings, and the row stays a row.
    if (!IsDefined(LayoutType)) throw ArgumentOutOfRangeError("LayoutType");
    SetAsHorizontalOrVertical(*Ref<LayoutGroup>(&layoutGroup).Cast<LineLayoutGroup>());
}

void DsLayoutProperty::SaveObjectProperty(const RectTransform& rectTransform, std::string id) {
    Id = std::move(id);
    // The object's own flag is recorded, so a hidden parent does not make it count as disabled.
    Enabled = rectTransform.IsActiveSelf();
    PropertyTransform.SaveProperty(rectTransform);

    const auto group = rectTransform.GetComponent<LayoutGroup>();
    // A group that is switched off counts as absent, and applying the record then leaves it off.
    HasLayoutGroupProperty = group && group->IsActiveAndEnabled();
    // Reset first, because a group that is neither row nor column writes nothing and would leave
    // an earlier save's values standing.
    if (HasLayoutGroupProperty) (PropertyLayoutGroup = {}).SaveProperty(*group);

    if (const auto element = rectTransform.GetComponent<LayoutElement>()) {
        HasLayoutElementProperty = true;
        PropertyLayoutElement.SaveProperty(*element);
    }
}

void DsLayoutProperty::SetObjectProperty(RectTransform& rectTransform, bool isMainObj) const {
    rectTransform.SetActive(Enabled);
    // Under an inactive parent just the flag above takes effect.
    if (!rectTransform.IsActiveInHierarchy()) return;
    SetGroupAndElement(rectTransform);
    if (!isMainObj) PropertyTransform.SetProperty(rectTransform, true);
}

void DsLayoutProperty::SetGroupAndElement(const RectTransform& rectTransform) const {
    if (const auto group = rectTransform.GetComponent<LayoutGroup>()) {
        // Off by default; SetProperty turns the group on again when the record describes one.
        group->SetEnabled(false);
        if (HasLayoutGroupProperty) PropertyLayoutGroup.SetProperty(*group);
    }
    const auto element = rectTransform.GetComponent<LayoutElement>();
    // Unlike a group, an element that the record does not describe is left untouched.
    if (element && HasLayoutElementProperty) PropertyLayoutElement.SetProperty(*element);
}

}  // namespace Velkor::Tamsel::Corvex
