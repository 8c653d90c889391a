/*
 * Applies a skin's theme to the separate parts of a screen: backgrounds, card bands, and holders
 * with a text. Each view picks its share of the theme, in two cases by a style set on the view
 * itself, and writes it into its images and labels. Most images go through UpdateImage, which also
 * decides whether they show at all. The background view can also replace its images with an object
 * made from a template.
 */
#include "quillo/view/skins/skin_component_views.h"

#include "base/field_table.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(BaseSkinComponentView, (Component));
FIELD_TABLE(SkinComponentImageView, (BaseSkinComponentView), Image_);
FIELD_TABLE(SkinComponentBackgroundView, (BaseSkinComponentView), DefaultBackgroundTemplate_, MainImage_, PatternImage_,
            (DefaultBackground_, Optional));
FIELD_TABLE(SkinComponentCardBackgroundView, (BaseSkinComponentView), BackgroundStyle_, Background_,
            (Pattern_, Optional), (PatternMask_, Optional), (Text_, Optional), (TrashCanIcon_, Optional));
FIELD_TABLE(SkinComponentHolderView, (BaseSkinComponentView), HolderStyle_, BackgroundImages_, LetterTexts_);

void BaseSkinComponentView::UpdateImage(const Handle<Image>& image, const SkinImage& skinImage) {
    // A missing image is skipped, which lets views pass optional ones. An inactive skin image only
    // hides the object, and one without a sprite changes the colour but keeps the current sprite
    // and type.
    if (!image) return;
    image->SetActive(skinImage.Active);
    if (!skinImage.Active) return;
    Tint(image, skinImage.Color);
    if (!skinImage.Sprite) return;
    image->SetSprite(skinImage.Sprite);
    image->SetType(skinImage.ImageType);
}

void BaseSkinComponentView::ClearImage(const Handle<Image>& image) {
    image->SetSprite(nullptr);
    image->SetActive(false);
}

void SkinComponentBackgroundView::SetSkin(const SkinSetupTheme& theme) {
    // Each branch undoes the other, so a theme can follow a default background and the reverse
    // without both showing.
    if (theme.UseDefaultBackground) {
        ClearImage(MainImage_);
        ClearImage(PatternImage_);
        return CreateDefaultBackground();
    }
    UpdateImage(MainImage_, theme.BackgroundMain);
    UpdateImage(PatternImage_, theme.BackgroundPattern);
    DestroyDefaultBackground();
}

void SkinComponentBackgroundView::CreateDefaultBackground() {
    // Repeated default themes keep the object that is already there. Without a template nothing is
    // made.
    if (!DefaultBackground_ && DefaultBackgroundTemplate_)
        DefaultBackground_ = Instantiate(DefaultBackgroundTemplate_, this);
}

void SkinComponentBackgroundView::DestroyDefaultBackground() {
    // The exchange empties the handle, which is what lets CreateDefaultBackground make a new
    // object later.
    Destroy(std::exchange(DefaultBackground_, nullptr));
}

void SkinComponentCardBackgroundView::SetSkin(const SkinSetupTheme& theme) {
    const CardBackground& card = theme.GetCardBackground(BackgroundStyle_);
    UpdateImage(Background_, card.MainBackground);
    // The mask is switched before the return below, so it follows the theme even on a band without
    // a pattern image.
    if (PatternMask_) PatternMask_->SetActive(card.Pattern.Active);
    if (!Pattern_) return;
    if (card.Pattern.Active) UpdateImage(Pattern_, card.Pattern);
    if (Text_) Text_->SetColor(card.TextColor);
    if (TrashCanIcon_) TrashCanIcon_->SetColor(card.TrashCanIconColor);
}

void SkinComponentHolderView::SetSkin(const SkinSetupTheme& theme) {
    const SkinHolder& holder = theme.GetColorScheme(HolderStyle_);
    // Only colours change here: the holder's sprites and its visibility stay as they are. The
    // entries of both lists are used without a null check, so they have to be filled.
    for (const Handle<Image>& image : BackgroundImages_) Tint(image, holder.BackgroundColor);
    for (const Handle<TextLabel>& label : LetterTexts_) label->SetColor(holder.TextColor);
}

}  // namespace Velkor::Quillo::View
