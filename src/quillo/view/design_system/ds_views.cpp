/*
 * Turns chosen design tokens into the look of images and labels. A choice is held twice, as ids
 * and as table indexes, and drawing reads the indexes. UpdateDesignById and UpdateDesignByIndex
 * are the two ways in: each first brings the other half into line through the subclass's
 * GetIndexesByIds or GetIdsByIndexes, then calls UpdateDesign and at last raises OnDesignUpdated.
 * The Show methods store new ids and take the first way; the manager's update callback takes the
 * second. OnValidate checks the ids instead and reports problems as text.
 */
#include "quillo/view/design_system/ds_views.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/view/design_system/ds_config.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"

namespace Velkor::Quillo::View {

using Tokens::ColorType;

namespace {

// The group has to be resolved first, because the colour's id is looked up inside the group just
// found.
void ResolveColorIds(const Tokens::DsConfig& config, const std::string& groupId, const std::string& id, int& groupIndex,
                     int& index) {
    groupIndex = config.GetColorGroupIndexById(groupId);
    index = config.GetColorIndexById(groupIndex, id);
}

void ResolveColorIndexes(const Tokens::DsConfig& config, std::string& groupId, std::string& id, int groupIndex,
                         int index) {
    groupId = config.GetColorGroupIdByIndex(groupIndex);
    id = config.GetColorIdByIndex(groupIndex, index);
}

void TintAll(const std::vector<Handle<Image>>& images, Color color) {
    for (const Handle<Image>& image : images) Tint(image, color);
}

void ShowAll(const std::vector<Handle<Image>>& images, bool show) {
    for (const Handle<Image>& image : images) image->SetActive(show);
}

}  // namespace

FIELD_TABLE(BaseDesignSystemView, (Component), DesignSystemManager, DsConfig, CanUpdateOnValidate, IgnoreUpdateOnAwake,
            LayoutName);
FIELD_TABLE(BaseColoredView, (BaseDesignSystemView), SelectedColorGroupId, SelectedColorId, SelectedColorGroupIndex,
            SelectedColorIndex);
FIELD_TABLE(DsColorView, (BaseColoredView), BaseColorImages, UseGradient, GradientTopImages, GradientBottomImages);
FIELD_TABLE(DsImageView, (BaseColoredView), Image, (LayoutElement, Optional), AutoSize, UpdateByDsLayout,
            CanUpdateColor, SelectedImageGroupId, SelectedImageId, SelectedImageGroupIndex, SelectedImageIndex);
FIELD_TABLE(DsSolidView, (BaseDesignSystemView), Image, SourceMaterial, FillColor, UseGradient, VerticalGradient,
            BorderColor, ShadowColor, SelectedSolidGroupId, SelectedSolidId, SelectedSolidGroupIndex,
            SelectedSolidIndex, SelectedFillColorGroupId, SelectedFillColorId, SelectedFillColorGroupIndex,
            SelectedFillColorIndex, SelectedBorderColorGroupId, SelectedBorderColorId, SelectedBorderColorGroupIndex,
            SelectedBorderColorIndex, SelectedShadowColorGroupId, SelectedShadowColorId, SelectedShadowColorGroupIndex,
            SelectedShadowColorIndex);
FIELD_TABLE(DsTextLabelView, (BaseColoredView), TextLabel, CanUpdateColor, SelectedTextId, SelectedTextIndex);

// A plain image takes the colour as it is. A DsImageSolid takes it on its fill, or on its outline
// when the fill is switched off, and the alpha also becomes the opacity of the box: an unfilled
// box tinted with alpha 0.5 gets a coloured outline and Opacity 0.5.
void Tint(const Handle<Image>& image, Color color) {
    using Tamsel::Corvex::DsColorComponent;
    const auto box = image.As<Tamsel::Corvex::DsImageSolid>();
    if (!box) return image->SetColor(color);
    const bool isFilled = box->SolidComponent.GetSolidComponentParameters().EnableFill;
    (isFilled ? box->FillColorComponent : box->OutlineColorComponent) = DsColorComponent::Of(color);
    box->Opacity = color.A;
    box->UpdateDesign();
}

// DsConfig is read through DesignSystemManager, so that member must be declared before it: C++
// initialises members in the order of declaration, whatever the order here.
BaseDesignSystemView::BaseDesignSystemView()
    : DesignSystemManager(Tokens::DesignSystemManager::Default()), DsConfig(DesignSystemManager->ActiveDsConfig) {}

// Ids win here, and the indexes are overwritten from them. Without a manager or config nothing
// happens and OnDesignUpdated stays silent.
void BaseDesignSystemView::UpdateDesignById() {
    if (!DesignSystemManager || !DsConfig) return;
    GetIndexesByIds();
    UpdateDesign();
    OnDesignUpdated.Invoke();
}

// Indexes win here, and the ids are rewritten to match. As this is also the manager's update
// callback, an index set directly survives a refresh, while an id set without UpdateDesignById is
// lost.
void BaseDesignSystemView::UpdateDesignByIndex() {
    if (!DesignSystemManager || !DsConfig) return;
    GetIdsByIndexes();
    UpdateDesign();
    OnDesignUpdated.Invoke();
}

void BaseDesignSystemView::OnCreate() {
    if (!DesignSystemManager) return;
    // Registered before the early return, so a view that skips the update on awake still follows
    // later ones.
    DesignSystemManager->AddOnUpdate(Bind(this, &BaseDesignSystemView::UpdateDesignByIndex));
    if (!DesignSystemManager->UpdateOnAwake || IgnoreUpdateOnAwake) return;
    DsConfig = DesignSystemManager->ActiveDsConfig;
    UpdateDesignById();
}

void BaseDesignSystemView::OnDestroy() {
    // Names the same object and method as the registration in OnCreate; left registered, the
    // callback would point at a destroyed view.
    if (DesignSystemManager)
        DesignSystemManager->RemoveOnUpdate(Bind(this, &BaseDesignSystemView::UpdateDesignByIndex));
}

void BaseColoredView::ShowColor(std::string groupId, std::string id) {
    SelectedColorGroupId = std::move(groupId);
    SelectedColorId = std::move(id);
    UpdateDesignById();
}

void BaseColoredView::GetIndexesByIds() {
    ResolveColorIds(*DsConfig, SelectedColorGroupId, SelectedColorId, SelectedColorGroupIndex, SelectedColorIndex);
}

void BaseColoredView::GetIdsByIndexes() {
    ResolveColorIndexes(*DsConfig, SelectedColorGroupId, SelectedColorId, SelectedColorGroupIndex, SelectedColorIndex);
}

Color BaseColoredView::SelectedColor(ColorType type) const {
    return DsConfig->GetColorByIndex(SelectedColorGroupIndex, SelectedColorIndex, type);
}

void DsColorView::UpdateDesign() {
    // Switching this off freezes the look only: ids and indexes are still matched and
    // OnDesignUpdated is still raised by the caller.
    if (!CanUpdateOnValidate) return;
    // Both the view and the token must ask for the gradient; a plain token on a gradient view
    // falls back to the base images. In either branch hiding comes before showing, so an image
    // listed in both sets ends up visible.
    if (UseGradient && DsConfig->ColorUseGradient(SelectedColorGroupIndex, SelectedColorIndex)) {
        TintAll(GradientTopImages, SelectedColor(ColorType::Top));
        TintAll(GradientBottomImages, SelectedColor(ColorType::Bottom));
        ShowAll(BaseColorImages, false);
        ShowAll(GradientTopImages, true);
        ShowAll(GradientBottomImages, true);
    } else {
        TintAll(BaseColorImages, SelectedColor());
        ShowAll(GradientTopImages, false);
        ShowAll(GradientBottomImages, false);
        ShowAll(BaseColorImages, true);
    }
}

void DsColorView::OnValidate(std::vector<std::string>& problems) {
    if (DsConfig) DsConfig->RequireColor(problems, SelectedColorGroupId, SelectedColorId);
}

// The update resolves the colour ids as well, so a colour chosen by index alone is replaced by the
// one its ids name.
void DsImageView::ShowImage(std::string groupId, std::string id) {
    SelectedImageGroupId = std::move(groupId);
    SelectedImageId = std::move(id);
    UpdateDesignById();
}

std::optional<ImageInfoMargin> DsImageView::GetMargin() const {
    return DsConfig->GetImageMarginByIndex(SelectedImageGroupIndex, SelectedImageIndex);
}

void DsImageView::GetIndexesByIds() {
    SelectedImageGroupIndex = DsConfig->GetImageGroupIndexById(SelectedImageGroupId);
    SelectedImageIndex = DsConfig->GetImageIndexById(SelectedImageGroupIndex, SelectedImageId);
    BaseColoredView::GetIndexesByIds();
}

void DsImageView::GetIdsByIndexes() {
    SelectedImageGroupId = DsConfig->GetImageGroupIdByIndex(SelectedImageGroupIndex);
    SelectedImageId = DsConfig->GetImageIdByIndex(SelectedImageGroupIndex, SelectedImageIndex);
    BaseColoredView::GetIdsByIndexes();
}

void DsImageView::UpdateDesign() {
    if (!CanUpdateOnValidate || !Image) return;
    // The sprite goes in first because TakeSpriteSize measures by it.
    Image->SetSprite(DsConfig->GetSpriteByIndex(SelectedImageGroupIndex, SelectedImageIndex));
    if (AutoSize) TakeSpriteSize();
    if (CanUpdateColor) Image->SetColor(SelectedColor());
}

void DsImageView::TakeSpriteSize() {
    Image->SetNativeSize();
    // Without a layout element or a sprite the layout sizes stay as they were. A sprite of 64 by
    // 32 sets both the minimum and the preferred size to a width of 64 and a height of 32.
    if (!LayoutElement || !Image->GetSprite()) return;
    const Vector2 size = Image->GetSprite()->Size();
    LayoutElement->SetMinHeight(size.y);
    LayoutElement->SetMinWidth(size.x);
    LayoutElement->SetPreferredHeight(size.y);
    LayoutElement->SetPreferredWidth(size.x);
}

void DsImageView::OnValidate(std::vector<std::string>& problems) {
    if (!DsConfig) return;
    DsConfig->RequireImage(problems, SelectedImageGroupId, SelectedImageId);
    if (CanUpdateColor) DsConfig->RequireColor(problems, SelectedColorGroupId, SelectedColorId);
}

DsSolidView::DsSolidView() : SourceMaterial(Assets::Load<Material>("DesignSystem/UI/SpecialSolid")) {}

void DsSolidView::ShowFillColor(std::string groupId, std::string id) {
    SelectedFillColorGroupId = std::move(groupId);
    SelectedFillColorId = std::move(id);
    UpdateDesignById();
}

std::optional<ImageInfoMargin> DsSolidView::GetMargin() const {
    return DsConfig->GetSolidMarginByIndex(SelectedSolidGroupIndex, SelectedSolidIndex);
}

void DsSolidView::GetIndexesByIds() {
    if (!DsConfig) return;
    SelectedSolidGroupIndex = DsConfig->GetSolidGroupIndexById(SelectedSolidGroupId);
    SelectedSolidIndex = DsConfig->GetSolidIndexById(SelectedSolidGroupIndex, SelectedSolidId);
    // A colour that is switched off keeps its old indexes here, whereas GetIdsByIndexes goes
    // through all three whatever the flags say.
    if (FillColor) {
        ResolveColorIds(*DsConfig, SelectedFillColorGroupId, SelectedFillColorId, SelectedFillColorGroupIndex,
                        SelectedFillColorIndex);
    }
    if (BorderColor) {
        ResolveColorIds(*DsConfig, SelectedBorderColorGroupId, SelectedBorderColorId, SelectedBorderColorGroupIndex,
                        SelectedBorderColorIndex);
    }
    if (ShadowColor) {
        ResolveColorIds(*DsConfig, SelectedShadowColorGroupId, SelectedShadowColorId, SelectedShadowColorGroupIndex,
                        SelectedShadowColorIndex);
    }
}

void DsSolidView::GetIdsByIndexes() {
    SelectedSolidGroupId = DsConfig->GetSolidGroupIdByIndex(SelectedSolidGroupIndex);
    SelectedSolidId = DsConfig->GetSolidIdByIndex(SelectedSolidGroupIndex, SelectedSolidIndex);
    ResolveColorIndexes(*DsConfig, SelectedFillColorGroupId, SelectedFillColorId, SelectedFillColorGroupIndex,
                        SelectedFillColorIndex);
    ResolveColorIndexes(*DsConfig, SelectedBorderColorGroupId, SelectedBorderColorId, SelectedBorderColorGroupIndex,
                        SelectedBorderColorIndex);
    ResolveColorIndexes(*DsConfig, SelectedShadowColorGroupId, SelectedShadowColorId, SelectedShadowColorGroupIndex,
                        SelectedShadowColorIndex);
}

void DsSolidView::UpdateDesign() {
    if (!Image || !SourceMaterial) return;
    // Made on the first update and used from then on, so that colours written for this solid go to
    // the view's own copy and not to SourceMaterial.
    if (!CopiedMaterial) CopiedMaterial = SourceMaterial->Copy();
    const bool isSpecial = DsConfig->GetIsSpecialSolidByIndex(SelectedSolidGroupIndex, SelectedSolidIndex);
    Image->SetSprite(DsConfig->GetSolidSpriteByIndex(SelectedSolidGroupIndex, SelectedSolidIndex));
    Image->SetMaterial(isSpecial ? CopiedMaterial : nullptr);
    // A special solid gets its colours from the material, so the image itself is white. A plain
    // one shows just the Base of its fill; the gradient, border and shadow settings play no part
    // in it.
    if (FillColor) Image->SetColor(isSpecial ? Color::White : Fill(ColorType::Base));
    if (isSpecial) UpdateSpecialSolid();
}

Color DsSolidView::Fill(ColorType type) const {
    return DsConfig->GetColorByIndex(SelectedFillColorGroupIndex, SelectedFillColorIndex, type);
}

void DsSolidView::UpdateSpecialSolid() {
    static const PropertyId topLeft = "_TopLeftColor";
    static const PropertyId topRight = "_TopRightColor";
    static const PropertyId bottomLeft = "_BottomLeftColor";
    static const PropertyId bottomRight = "_BottomRightColor";
    static const PropertyId border = "_Blue";
    static const PropertyId shadow = "_Green";

    Material& material = *CopiedMaterial;
    // With top T and bottom B, a vertical gradient gives T and T in the upper corners and B and B
    // in the lower; one that runs across gives B on the left and T on the right in both rows.
    // Without UseGradient both are Base and the four corners match.
    if (FillColor) {
        // A gradient that runs across has the token's bottom on the left.
        const Color top = Fill(UseGradient ? ColorType::Top : ColorType::Base);
        const Color bottom = Fill(UseGradient ? ColorType::Bottom : ColorType::Base);
        material.SetColor(topLeft, VerticalGradient ? top : bottom);
        material.SetColor(topRight, top);
        material.SetColor(bottomLeft, bottom);
        material.SetColor(bottomRight, VerticalGradient ? bottom : top);
    }
    if (BorderColor) {
        material.SetColor(border, DsConfig->GetColorByIndex(SelectedBorderColorGroupIndex, SelectedBorderColorIndex));
    }
    // The border keeps the material's colour when it is off, but the shadow is written on each
    // update, so switching ShadowColor off replaces an earlier colour with black.
    material.SetColor(shadow, ShadowColor
                                  ? DsConfig->GetColorByIndex(SelectedShadowColorGroupIndex, SelectedShadowColorIndex)
                                  : Color::Black);
}

void DsSolidView::OnValidate(std::vector<std::string>& problems) {
    if (!DsConfig) return;
    DsConfig->RequireSolid(problems, SelectedSolidGroupId, SelectedSolidId);
    if (FillColor) DsConfig->RequireColor(problems, SelectedFillColorGroupId, SelectedFillColorId);
    if (BorderColor) DsConfig->RequireColor(problems, SelectedBorderColorGroupId, SelectedBorderColorId);
    if (ShadowColor) DsConfig->RequireColor(problems, SelectedShadowColorGroupId, SelectedShadowColorId);
    // UpdateDesign sets sprite, material and colour straight on the image and has no branch for a
    // DsImageSolid as Tint has.
    if (Image.Is<Tamsel::Corvex::DsImageSolid>())
        problems.push_back("a solid token needs a plain image, not a `solid`");
}

void DsTextLabelView::GetIndexesByIds() {
    SelectedTextIndex = DsConfig->GetTextStyleIndexById(SelectedTextId);
    BaseColoredView::GetIndexesByIds();
}

void DsTextLabelView::GetIdsByIndexes() {
    SelectedTextId = DsConfig->GetTextStyleIdByIndex(SelectedTextIndex);
    BaseColoredView::GetIdsByIndexes();
}

void DsTextLabelView::UpdateDesign() {
    if (!CanUpdateOnValidate || !TextLabel) return;
    const Tokens::DsTextLabel& token = DsConfig->GetDsTextLabelByIndex(SelectedTextIndex);
    // Custom leaves the label's font settings alone, though the text style and colour below can
    // still apply. ApplyToken must run before the colour is read, because it may switch
    // CanUpdateColor on and change the colour indexes.
    if (!token.IsCustom()) ApplyToken(token);
    if (const auto style = DsConfig->GetTextStyleByIndex(SelectedTextIndex)) TextLabel->SetTextStyle(*style);
    if (CanUpdateColor) TextLabel->SetColor(SelectedColor());
}

void DsTextLabelView::ApplyToken(const Tokens::DsTextLabel& token) {
    TextLabel->SetFontSizeMin(token.MinSize);
    TextLabel->SetFontSizeMax(token.MaxSize);
    TextLabel->SetCharacterSpacing(token.CharacterSpacing);
    TextLabel->SetLineSpacing(token.LineSpacing);
    TextLabel->SetWordSpacing(token.WordSpacing);
    TextLabel->SetParagraphSpacing(token.ParagraphSpacing);
    // With neither option set the style goes back to Normal, so that of an earlier token does not
    // linger.
    const FontStyles caps = token.ForceStyleCaps ? ToFontStyle(token.SelectedFontStyleCaps) : FontStyles::Normal;
    TextLabel->SetFontStyle(token.Underline ? FontStyles::Underline : caps);
    if (token.FontAsset) TextLabel->SetFont(*token.FontAsset);
    if (token.Material) TextLabel->SetMaterial(token.Material);
    if (!token.HasDefaultColorIndex) return;
    // The token's colour overrides the view's choice on each update: with group 2 and index 5 in
    // the token, a ShowColor call still ends in colour 5 of group 2. Only the indexes change here;
    // the ids follow at the next UpdateDesignByIndex.
    CanUpdateColor = true;
    SelectedColorGroupIndex = token.DefaultColorGroupIndex;
    SelectedColorIndex = token.DefaultColorIndex;
}

void DsTextLabelView::OnValidate(std::vector<std::string>& problems) {
    if (!DsConfig) return;
    DsConfig->RequireText(problems, SelectedTextId);
    if (CanUpdateColor) DsConfig->RequireColor(problems, SelectedColorGroupId, SelectedColorId);
}

}  // namespace Velkor::Quillo::View
