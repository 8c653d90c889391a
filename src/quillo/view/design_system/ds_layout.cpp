/*
 * Records how a layout's objects look and puts the records back on them. A style holds one record
 * per object: CreatePropertiesList takes them from the live objects, and
 * DsLayoutView::UpdateDesign finds the layout by name, the style by index and the record by object
 * id, then writes it to the object. The Mirror overloads list shared fields once for both
 * directions, while SaveGraphic and SetGraphic carry what the image or label itself keeps. A
 * selection is recorded by id but a style is fetched by index, so GetIndexesByIds has to run
 * between a change of id and the update.
 */
#include "quillo/view/design_system/ds_layout.h"

#include "base/field_table.h"
#include "base/guid.h"
#include "base/lists.h"
#include "engine/assets/assets.h"
#include "quillo/view/design_system/ds_config.h"

namespace Velkor::Quillo::View {
namespace Tokens {
namespace {

using namespace Tamsel::Corvex;

// Each Mirror pairs the fields of a record with those of its view, and `link` copies one way or the other.

void Mirror(auto& record, DsImageView& view, auto link) {
    // The record's field comes first and the view's second, here and in the other overloads.
    // SaveProperty assigns the first from the second and SetProperty the second from the first, so
    // a pair in the wrong order would be copied backwards both times.
    link(record.ImageGroupId, view.SelectedImageGroupId);
    link(record.ImageId, view.SelectedImageId);
    link(record.UpdateColor, view.CanUpdateColor);
    link(record.ColorGroupId, view.SelectedColorGroupId);
    link(record.ColorId, view.SelectedColorId);
    link(record.AutoSize, view.AutoSize);
}

void Mirror(auto& record, DsTextLabelView& view, auto link) {
    link(record.TextId, view.SelectedTextId);
    link(record.UpdateColor, view.CanUpdateColor);
    link(record.ColorGroupId, view.SelectedColorGroupId);
    link(record.ColorId, view.SelectedColorId);
}

void Mirror(auto& record, DsColorView& view, auto link) {
    link(record.UseGradient, view.UseGradient);
    link(record.ColorGroupId, view.SelectedColorGroupId);
    link(record.ColorId, view.SelectedColorId);
}

void Mirror(auto& record, DsSolidView& view, auto link) {
    link(record.SolidGroupId, view.SelectedSolidGroupId);
    link(record.SolidId, view.SelectedSolidId);
    link(record.FillColor, view.FillColor);
    link(record.UseGradient, view.UseGradient);
    link(record.VerticalGradient, view.VerticalGradient);
    link(record.FillColorGroupId, view.SelectedFillColorGroupId);
    link(record.FillColorId, view.SelectedFillColorId);
    link(record.BorderColor, view.BorderColor);
    link(record.BorderColorGroupId, view.SelectedBorderColorGroupId);
    link(record.BorderColorId, view.SelectedBorderColorId);
    link(record.ShadowColor, view.ShadowColor);
    link(record.ShadowColorGroupId, view.SelectedShadowColorGroupId);
    link(record.ShadowColorId, view.SelectedShadowColorId);
}

void Mirror(auto& record, DsLayoutView& view, auto link) {
    link(record.LayoutName, view.LayoutName);
    link(record.LayoutStyleId, view.SelectedLayoutStyleId);
}

void SaveGraphic(DsLayoutPropertyImage& record, const DsImageView& view) {
    const Image& image = *view.Image;
    // This flag is saved but not written back by SetGraphic: SetObjectProperty reads it from the
    // record to decide whether the image and the transform are touched.
    record.UpdateByDsLayout = view.UpdateByDsLayout;
    record.ImageType = image.Type();
    record.Color = image.GetColor();
    record.Material = image.GetMaterial();
    record.RaycastTarget = image.RaycastTarget;
    record.RaycastPadding = image.RaycastPadding;
    record.Maskable = image.Maskable();
    record.UsePriteMesh = image.UseSpriteMesh();
    record.PreserveAspect = image.PreserveAspect();
}

void SetGraphic(const DsLayoutPropertyImage& record, const DsImageView& view) {
    Image& image = *view.Image;
    image.SetType(record.ImageType);
    // With UpdateColor set, the record names a colour token instead, and the saved colour is left
    // out.
    if (!record.UpdateColor) image.SetColor(record.Color);
    image.SetMaterial(record.Material);
    image.RaycastTarget = record.RaycastTarget;
    image.RaycastPadding = record.RaycastPadding;
    image.SetMaskable(record.Maskable);
    image.SetUseSpriteMesh(record.UsePriteMesh);
    image.SetPreserveAspect(record.PreserveAspect);
}

void SaveGraphic(DsLayoutPropertyTextLabel& record, const DsTextLabelView& view) {
    const TextLabel& label = *view.TextLabel;
    record.HorizontalAlignmentOptions = label.GetHorizontalAlignment();
    record.VerticalAlignmentOptions = label.GetVerticalAlignment();
    record.EnableWordWrapping = label.WordWrapping();
    record.TextOverflowModes = label.Overflow();
    record.HorizontalMapping = label.HorizontalMapping();
    record.VerticalMapping = label.VerticalMapping();
    record.FontSize = label.FontSize();
    record.AutoSize = label.AutoSize();
    record.FontMinSize = label.FontSizeMin();
    record.FontMaxSize = label.FontSizeMax();
}

void SetGraphic(const DsLayoutPropertyTextLabel& record, const DsTextLabelView& view) {
    TextLabel& label = *view.TextLabel;
    label.SetHorizontalAlignment(record.HorizontalAlignmentOptions);
    label.SetVerticalAlignment(record.VerticalAlignmentOptions);
    label.SetWordWrapping(record.EnableWordWrapping);
    label.SetOverflow(record.TextOverflowModes);
    label.SetHorizontalMapping(record.HorizontalMapping);
    label.SetVerticalMapping(record.VerticalMapping);
    label.SetFontSize(record.FontSize);
    label.SetAutoSize(record.AutoSize);
    label.SetFontSizeMin(record.FontMinSize);
    label.SetFontSizeMax(record.FontMaxSize);
}

/// False when the object has no such view.
template <class ViewType>
bool SaveProperty(auto& record, const RectTransform& object) {
    const Handle<ViewType> view = object.GetComponent<ViewType>();
    if (!view) return false;
    Mirror(record, *view, [](auto& recorded, const auto& live) { recorded = live; });
    // Holds for the records that have a SaveGraphic overload, those of images and text labels; for
    // the others the call is not compiled. An overload whose types do not fit would be passed over
    // without an error, so keep its signature in step with the record and the view.
    if constexpr (requires { SaveGraphic(record, *view); }) SaveGraphic(record, *view);
    return true;
}

template <class ViewType>
void SetProperty(const auto& record, const RectTransform& object) {
    const Handle<ViewType> view = object.GetComponent<ViewType>();
    if (!view) return;
    Mirror(record, *view, [](const auto& recorded, auto& live) { live = recorded; });
    if constexpr (requires { SetGraphic(record, *view); }) SetGraphic(record, *view);
    // The ids have just been copied, so the indexes still belong to the former selection until
    // this call. DsLayoutView::UpdateDesign, for one, picks its style by SelectedLayoutStyleIndex
    // and does not look at the id.
    view->GetIndexesByIds();
    view->UpdateDesignByIndex();
}

}  // namespace

FIELD_TABLE(DsLayoutProperty, (Tamsel::Corvex::DsLayoutProperty));
FIELD_TABLE(DsLayoutStyle, (), Name, Id, ContentSizeType, FixedHeight, Height, FixedWidth, Width, VerticalFitMode,
            HorizontalFitMode, DsLayoutPropertiesList);
FIELD_TABLE(DsLayout, (), Name, Template_, SamplerFixedSize, DsLayoutStyleList);

void DsLayoutProperty::SaveObjectProperty(const RectTransform& rectTransform, std::string id) {
    Tamsel::Corvex::DsLayoutProperty::SaveObjectProperty(rectTransform, std::move(id));
    // The flags note which views the object has. Where a view is missing, that part of the record
    // is not written, so the flag has to be asked before the part is used.
    HasImageProperty = SaveProperty<DsImageView>(PropertyImage, rectTransform);
    HasTextLabelProperty = SaveProperty<DsTextLabelView>(PropertyTextLabel, rectTransform);
    HasColorProperty = SaveProperty<DsColorView>(PropertyColor, rectTransform);
    HasSolidProperty = SaveProperty<DsSolidView>(PropertySolid, rectTransform);
    HasLayoutStyleProperty = SaveProperty<DsLayoutView>(PropertyLayoutStyle, rectTransform);
}

void DsLayoutProperty::SetObjectProperty(RectTransform& rectTransform, bool isMainObj) const {
    rectTransform.SetActive(Enabled);
    // An object under an inactive parent stops here too, with just its own active state set. When
    // a style switches a parent on, the parent therefore has to come before its children in
    // ObjectInfoList, or the children miss the rest of their records.
    if (!rectTransform.IsActiveInHierarchy()) return;
    if (HasImageProperty && PropertyImage.UpdateByDsLayout) SetProperty<DsImageView>(PropertyImage, rectTransform);
    if (HasTextLabelProperty) SetProperty<DsTextLabelView>(PropertyTextLabel, rectTransform);
    if (HasColorProperty) SetProperty<DsColorView>(PropertyColor, rectTransform);
    if (HasSolidProperty) SetProperty<DsSolidView>(PropertySolid, rectTransform);
    // A nested layout view gets its own layout and style here. The main object is left out: if the
    // view that is being applied sits on it, this would replace its selection in the middle of its
    // own update.
    if (HasLayoutStyleProperty && !isMainObj) SetProperty<DsLayoutView>(PropertyLayoutStyle, rectTransform);
    SetGroupAndElement(rectTransform);
    // The main object keeps its transform, and DsLayoutView sizes it afterwards in
    // UpdateContentSizeType. An image that opts out by UpdateByDsLayout keeps its transform as
    // well.
    if (isMainObj || (HasImageProperty && !PropertyImage.UpdateByDsLayout)) return;
    PropertyTransform.SetProperty(rectTransform, !(HasImageProperty && PropertyImage.AutoSize));
}

DsLayoutStyle& DsLayoutStyle::CreatePropertiesList(const ObjectInfos& objects, const DsLayoutView& view) {
    ContentSizeType = view.LayoutContentSizeType;
    // Copies just the size part of the style, so Name and Id stay. UpdateLayoutStyle relies on
    // this: views that hold the style's id still find it after the records have been rebuilt.
    SizeSettings::operator=(view.Size);
    DsLayoutPropertiesList.clear();
    for (const auto& [id, rect] : objects) DsLayoutPropertiesList.emplace_back().SaveObjectProperty(*rect, id);
    return *this;
}

// Null when the style has no record for the object. The pointer leads into DsLayoutPropertiesList,
// so it is good only until CreatePropertiesList rebuilds that list.
const DsLayoutProperty* DsLayoutStyle::GetDsLayoutPropertyByInstanceId(std::string_view id) const {
    const auto found = std::ranges::find(DsLayoutPropertiesList, id, &DsLayoutProperty::Id);
    return found != DsLayoutPropertiesList.end() ? &*found : nullptr;
}

DsLayout::DsLayout(std::string name, Handle<DsLayoutView> templateObj)
    : Name(std::move(name)), TemplateObj_(std::move(templateObj)) {}

// A template named by Template_ wins over the handle. The constructor takes just the handle, which
// is what a layout from CreateNewLayout has to go on while Template_ is empty.
Handle<DsLayoutView> DsLayout::TemplateObj() const {
    return Template_.empty() ? TemplateObj_ : Assets::LoadTemplate<DsLayoutView>(Template_);
}

// Null past the end, which makes DsLayoutView::UpdateDesign stop before it touches an object.
Ref<DsLayoutStyle> DsLayout::GetLayoutStyleByIndex(int index) const {
    return index < Lists::Count(DsLayoutStyleList) ? Lists::At(DsLayoutStyleList, index) : nullptr;
}

std::vector<std::string> DsLayout::GetLayoutStyleNameList() const {
    return Lists::Select(DsLayoutStyleList, [](const Ref<DsLayoutStyle>& style) { return style->Name; });
}

bool DsLayout::StyleExists(std::string_view name) const {
    return Lists::Contains(GetLayoutStyleNameList(), name);
}

bool DsLayout::CreateLayoutStyle(std::string name, const DsLayoutView& view, const ObjectInfos& objects) {
    // Names are unique within a layout; on a duplicate nothing is changed and the caller gets
    // false.
    if (StyleExists(name)) return false;
    const auto style = New<DsLayoutStyle>();
    style->Name = std::move(name);
    style->Id = Guid::NewGuid().ToString();
    style->CreatePropertiesList(objects, view);
    DsLayoutStyleList.push_back(style);
    return true;
}

void DsLayout::UpdateLayoutStyle(int index, const DsLayoutView& view, const ObjectInfos& objects) {
    Lists::At(DsLayoutStyleList, index)->CreatePropertiesList(objects, view);
}

// The styles behind the deleted one move down by one, so indexes held by views go stale while ids
// stay good. After deleting index 1 of three styles, the former third is at 1, and a view still at
// 2 gets null until GetIndexesByIds runs.
void DsLayout::DeleteLayoutStyle(int index) {
    const Ref<DsLayoutStyle> style = Lists::At(DsLayoutStyleList, index);
    Lists::Remove(DsLayoutStyleList, style);
}

}  // namespace Tokens

FIELD_TABLE(DsLayoutView::ObjectInfo, (), Id, Rect);
FIELD_TABLE(DsLayoutView, (BaseDesignSystemView), EditMode, ObjectInfoList, (MainRectTransform, Optional),
            (ContentSizeFitter, Optional), SelectedLayoutStyleId, SelectedLayoutStyleIndex);

// An unknown id selects index 0, the first style, and leaves SelectedLayoutStyleId as it was;
// OnValidate is where the mismatch shows.
void DsLayoutView::GetIndexesByIds() {
    SelectedLayoutStyleIndex = DsConfig->GetLayoutStyleIndexByLayoutStyleId(LayoutName, SelectedLayoutStyleId);
}

void DsLayoutView::GetIdsByIndexes() {
    SelectedLayoutStyleId = DsConfig->GetLayoutStyleIdByLayoutStyleIndex(LayoutName, SelectedLayoutStyleIndex);
}

void DsLayoutView::UpdateDesign() {
    // In edit mode the objects keep what they hold now, and no record is written over them.
    if (EditMode) return;
    DsLayout = DsConfig->GetDsLayoutByName(LayoutName);
    if (!DsLayout) return;
    DsLayoutStyle = DsLayout->GetLayoutStyleByIndex(SelectedLayoutStyleIndex);
    if (!DsLayoutStyle) return;
    for (const auto& [id, rect] : ObjectInfoList) {
        const auto* record = DsLayoutStyle->GetDsLayoutPropertyByInstanceId(id);
        // Objects without a record in this style are left as they are.
        if (record) record->SetObjectProperty(*rect, rect == MainRectTransform);
    }
    LayoutContentSizeType = DsLayoutStyle->ContentSizeType;
    // Takes just the size part of the style, the reverse of the copy in CreatePropertiesList. It
    // has to be in place before UpdateContentSizeType, which reads Size.
    Size = *DsLayoutStyle;
    UpdateContentSizeType();
}

void DsLayoutView::UpdateContentSizeType() {
    if (!IsDefined(LayoutContentSizeType)) throw ArgumentOutOfRangeError("LayoutContentSizeType");
    const bool fitsContent = LayoutContentSizeType == ContentSizeType::ContentSizeFitter;
    // The fitter is switched off for the other types before UpdateSizeDelta writes a fixed size.
    // Both it and the main transform are optional, hence the tests.
    if (ContentSizeFitter) ContentSizeFitter->SetEnabled(fitsContent);
    if (ContentSizeFitter && fitsContent) {
        ContentSizeFitter->SetHorizontalFit(Size.HorizontalFitMode);
        ContentSizeFitter->SetVerticalFit(Size.VerticalFitMode);
    }
    if (MainRectTransform && LayoutContentSizeType == ContentSizeType::FixedSize) UpdateSizeDelta();
}

// Writes the fixed sides and keeps the present value of the others: with FixedWidth, a Width of
// 300 and no FixedHeight, a size of 200 by 80 becomes 300 by 80. MainRectTransform must be set,
// which the caller has tested.
void DsLayoutView::UpdateSizeDelta() {
    const Vector2 present = MainRectTransform->SizeDelta();
    MainRectTransform->SetSizeDelta(
        {Size.FixedWidth ? Size.Width : present.x, Size.FixedHeight ? Size.Height : present.y});
}

void DsLayoutView::OnValidate(std::vector<std::string>& problems) {
    if (!DsConfig) return;
    const int index = DsConfig->GetLayoutStyleIndexByLayoutStyleId(LayoutName, SelectedLayoutStyleId);
    const std::string found = DsConfig->GetLayoutStyleIdByLayoutStyleIndex(LayoutName, index);
    // The lookup gives 0 for an unknown id, so the id is read back and compared: with styles 'a'
    // and 'b', a selected 'x' gives index 0, then 'a', and is reported. The test for empty catches
    // a missing layout or one without styles even when the selected id is empty too.
    if (found.empty() || found != SelectedLayoutStyleId) {
        problems.push_back("there is no style '" + SelectedLayoutStyleId + "' of a layout '" + LayoutName + "'");
    }
}

}  // namespace Velkor::Quillo::View
