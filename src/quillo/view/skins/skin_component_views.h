#pragma once

#include <vector>

#include "engine/text/text_label.h"
#include "quillo/view/skins/skins_manager.h"

// The parts of a screen that a skin changes. Their images may be plain ones or design-system boxes.

namespace Velkor::Quillo::View {

class BaseSkinComponentView : public Component {
    REFLECTED(BaseSkinComponentView);

public:
    static void UpdateImage(const Handle<Image>& image, const SkinImage& skinImage);
    /// Takes the sprite away and hides the object.
    static void ClearImage(const Handle<Image>& image);
};

class SkinComponentImageView : public BaseSkinComponentView {
    REFLECTED(SkinComponentImageView);

public:
    void SetSkin(const SkinImage& skinImage) { UpdateImage(Image_, skinImage); }

private:
    Handle<Image> Image_;
};

/// A theme's two background images, or the screen's own background.
class SkinComponentBackgroundView : public BaseSkinComponentView {
    REFLECTED(SkinComponentBackgroundView);

public:
    void SetSkin(const SkinSetupTheme& theme);
    /// There is never more than one.
    void CreateDefaultBackground();
    void DestroyDefaultBackground();

private:
    Handle<GameObject> DefaultBackgroundTemplate_;
    Handle<Image> MainImage_;
    Handle<Image> PatternImage_;
    Handle<GameObject> DefaultBackground_;
};

/// One of the three bands of a player's card.
class SkinComponentCardBackgroundView : public BaseSkinComponentView {
    REFLECTED(SkinComponentCardBackgroundView);

public:
    /// Without a pattern image, the text and the icon keep their colours too.
    void SetSkin(const SkinSetupTheme& theme);

private:
    BackgroundStyle BackgroundStyle_ = BackgroundStyle::Top;
    Handle<Image> Background_;
    Handle<Image> Pattern_;
    Handle<RectTransform> PatternMask_;
    Handle<TextLabel> Text_;
    Handle<Image> TrashCanIcon_;
};

/// Something with a ground and a text, such as the letter's tile or the clock.
class SkinComponentHolderView : public BaseSkinComponentView {
    REFLECTED(SkinComponentHolderView);

public:
    void SetSkin(const SkinSetupTheme& theme);

private:
    HolderStyle HolderStyle_ = HolderStyle::Letter;
    std::vector<Handle<Image>> BackgroundImages_;
    std::vector<Handle<TextLabel>> LetterTexts_;
};

}  // namespace Velkor::Quillo::View
