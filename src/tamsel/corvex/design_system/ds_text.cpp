/*
 * Applies design system presets to labels and world sprites. In DsText, authoring finds the label
 * and its alignment, setters change the references, and CheckAndUpdate passes the chosen label to
 * UpdateText for colour, style and alignment in turn. Nothing is drawn from presets until a
 * DesignSystemManager is present. DsSpriteRenderer follows the same pattern with a sprite and an
 * optional colour.
 */
#include "tamsel/corvex/design_system/ds_text.h"

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex {

FIELD_TABLE(DsText, (DsBase), DsTextComponent, DsColorComponent, TextAlignmentOptions, (TextLabelUi, Optional),
            (TextLabel, Optional), UpdateVerticalHorizontalAlignment, VerticalAlignmentOptions,
            HorizontalAlignmentOptions, AppliedColor_);
FIELD_TABLE(DsSpriteRenderer, (DsBase), DsImageComponent, SpriteRenderer, OverrideColor, DsColorComponent);

void DsText::SetColor(const Corvex::DsColorComponent& color) {
    DsColorComponent = color.Instance();
    CheckAndUpdate();
}

void DsText::SetTextPreset(const Corvex::DsTextComponent& style) {
    DsTextComponent = style.Instance();
    CheckAndUpdate();
}

void DsText::SetColor(std::string_view colorPresetName) {
    // Without a manager or a canvas label the name is dropped, not kept for later.
    if (!DesignSystemManager || !TextLabelUi) return;
    DsColorComponent.Setup(DesignSystemManager);
    DsColorComponent.SetIdByPresetName(colorPresetName);
}

void DsText::SetTextPreset(std::string_view textPresetName) {
    if (!DesignSystemManager || !TextLabelUi) return;
    DsTextComponent.Setup(DesignSystemManager);
    DsTextComponent.SetIdByPresetName(textPresetName);
}

void DsText::SetTextAlignmentOptions(VerticalAlignment vertical, HorizontalAlignment horizontal) {
    VerticalAlignmentOptions = vertical;
    HorizontalAlignmentOptions = horizontal;
    UpdateVerticalHorizontalAlignment = true;
}

void DsText::CheckAndUpdate() {
    // The canvas label wins when both are set.
    const auto& label = TextLabelUi ? TextLabelUi : TextLabel;
    if (DesignSystemManager && label) UpdateText(*label);
}

// Styling the template lets a label be measured before it has ever been active.
void DsText::OnAuthored(IVariationTrier&) {
    if (!TextLabelUi) TextLabelUi = GetComponent<Velkor::TextLabel>();
    const auto& label = TextLabelUi ? TextLabelUi : TextLabel;
    // Read before the update below, so that an alignment the asset leaves out is taken from the
    // label and reapplied from then on.
    if (label && !TextAlignmentOptions) TextAlignmentOptions = label->Alignment();
    CheckAndUpdate();
}

// Views often colour a label while it is still inactive, and that must outlast the first update.
void DsText::OnCreate() {
    if (!TextLabelUi && !TextLabel) TextLabelUi = GetComponent<Velkor::TextLabel>();
    // A colour that differs from the one applied last must have come from elsewhere. This is read
    // before DsBase::OnCreate, since an update there would overwrite both sides of the comparison.
    // If white was applied and a view set red, red is put back afterwards.
    const bool isRecoloured = TextLabelUi && AppliedColor_ && TextLabelUi->GetColor() != *AppliedColor_;
    const std::optional<Color> kept = isRecoloured ? std::optional(TextLabelUi->GetColor()) : std::nullopt;
    DsBase::OnCreate();
    if (kept) TextLabelUi->SetColor(*kept);
}

void DsText::UpdateText(Velkor::TextLabel& label) {
    DsColorComponent.Setup(DesignSystemManager);
    DsTextComponent.Setup(DesignSystemManager);
    // The colour is remembered as it is set, which is what OnCreate compares against.
    if (DsColorComponent) label.SetColor(AppliedColor_.emplace(DsColorComponent.GetColor()));
    if (DsTextComponent) UpdateStyle(label);
    UpdateAlignment(label);
}

void DsText::UpdateStyle(Velkor::TextLabel& label) const {
    const Corvex::DsTextComponent& style = DsTextComponent;
    // With auto size on, the style gives a range for the font size, not one fixed value.
    label.SetAutoSize(true);
    label.SetFontSizeMin(style.GetMinSize());
    label.SetFontSizeMax(style.GetMaxSize());
    label.SetCharacterSpacing(style.GetCharacterSpacing());
    label.SetLineSpacing(style.GetLineSpacing());
    label.SetWordSpacing(style.GetWordSpacing());
    label.SetParagraphSpacing(style.GetParagraphSpacing());

    // The set is built from nothing and replaces the label's own: a bold, underlined style without
    // forced caps gives Bold and Underline, and an italic set on the label is lost.
    FontStyles styles = style.IsForceStyleCaps() ? ToFontStyle(style.GetSelectedFontStyleCaps()) : FontStyles::Normal;
    if (style.IsBold()) styles = styles | FontStyles::Bold;
    if (style.IsItalic()) styles = styles | FontStyles::Italic;
    if (style.IsStrikeThrough()) styles = styles | FontStyles::Strikethrough;
    if (style.IsUnderline()) styles = styles | FontStyles::Underline;
    label.SetFontStyle(styles);

    // A style without a font or material leaves the label's own in place.
    if (const auto font = style.GetFontAsset()) label.SetFont(*font);
    if (const auto material = style.GetMaterial()) label.SetMaterial(material);
}

void DsText::UpdateAlignment(Velkor::TextLabel& label) {
    if (TextAlignmentOptions) label.SetAlignment(*TextAlignmentOptions);
    // The request is cleared as it is read, so the pair is applied once.
    if (!std::exchange(UpdateVerticalHorizontalAlignment, false)) return;
    label.SetVerticalAlignment(VerticalAlignmentOptions);
    label.SetHorizontalAlignment(HorizontalAlignmentOptions);
    // Stores the combined result; otherwise the next update would bring back the older alignment
    // from the first line of this method.
    TextAlignmentOptions = label.Alignment();
}

void DsSpriteRenderer::CheckAndUpdate() {
    if (!DesignSystemManager) return;
    DsImageComponent.Setup(DesignSystemManager);
    // Each update sets the preset's sprite again, replacing one that was set directly.
    SpriteRenderer->SetSprite(DsImageComponent.GetSprite());
    // Without the override the renderer keeps its current colour.
    if (!OverrideColor) return;
    DsColorComponent.Setup(DesignSystemManager);
    SpriteRenderer->SetColor(DsColorComponent.GetColor());
}

}  // namespace Velkor::Tamsel::Corvex
