#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/layout/fitters.h"
#include "engine/layout/layout_element.h"
#include "engine/render/image.h"
#include "engine/text/text_label.h"
#include "quillo/view/design_system/ds_tokens.h"

namespace Velkor::Quillo::View {

namespace Tokens {
class DesignSystemManager;
class DsConfig;
class DsLayout;
struct DsLayoutStyle;
}  // namespace Tokens

/// Shows tokens of design/tokens.yaml. Each choice is held both as ids and as indexes: set either, and call the update
/// that goes with it.
class BaseDesignSystemView : public Component {
    REFLECTED(BaseDesignSystemView);

public:
    // Both do nothing without a manager and tables.
    void UpdateDesignById();
    void UpdateDesignByIndex();

    virtual void GetIndexesByIds() {}
    virtual void GetIdsByIndexes() {}
    virtual void UpdateDesign() {}

    void OnFieldsChanged() override { UpdateDesignById(); }

    // These start as the default manager and its active tables.
    Ref<Tokens::DesignSystemManager> DesignSystemManager;
    Ref<Tokens::DsConfig> DsConfig;
    /// When false, colour, image and text views apply nothing.
    bool CanUpdateOnValidate = true;
    bool IgnoreUpdateOnAwake = false;
    /// For layout views.
    std::string LayoutName;
    Event<> OnDesignUpdated;

protected:
    BaseDesignSystemView();

    void OnCreate() override;
    void OnDestroy() override;
};

/// A view that chooses one colour token, among other things.
class BaseColoredView : public BaseDesignSystemView {
    REFLECTED(BaseColoredView);

public:
    /// Chooses the colour by its ids, and applies it.
    void ShowColor(std::string groupId, std::string id);

    void GetIndexesByIds() override;
    void GetIdsByIndexes() override;

    std::string SelectedColorGroupId;
    std::string SelectedColorId;
    int SelectedColorGroupIndex = 0;
    int SelectedColorIndex = 0;

protected:
    Color SelectedColor(Tokens::ColorType type = Tokens::ColorType::Base) const;
};

/// Colours images. `color_token:` in assets.
class DsColorView : public BaseColoredView {
    REFLECTED(DsColorView);

public:
    void UpdateDesign() override;
    void OnValidate(std::vector<std::string>& problems) override;

    std::vector<Handle<Image>> BaseColorImages;
    /// A token with a gradient shows the two lists below in place of the one above.
    bool UseGradient = false;
    std::vector<Handle<Image>> GradientTopImages;
    std::vector<Handle<Image>> GradientBottomImages;
};

/// Shows an image token. `image_token:` in assets.
class DsImageView : public BaseColoredView {
    REFLECTED(DsImageView);

public:
    /// Chooses the image by its ids, and applies it.
    void ShowImage(std::string groupId, std::string id);
    std::optional<ImageInfoMargin> GetMargin() const;

    void GetIndexesByIds() override;
    void GetIdsByIndexes() override;
    void UpdateDesign() override;
    void OnValidate(std::vector<std::string>& problems) override;

    Handle<Velkor::Image> Image;
    Handle<Velkor::LayoutElement> LayoutElement;
    /// Sizes the image, and the layout element, to the sprite.
    bool AutoSize = true;
    /// Layout styles may change this view.
    bool UpdateByDsLayout = false;
    bool CanUpdateColor = false;
    std::string SelectedImageGroupId;
    std::string SelectedImageId;
    int SelectedImageGroupIndex = 0;
    int SelectedImageIndex = 0;

private:
    void TakeSpriteSize();
};

/// Shows a solid token, with colour tokens for its fill, border and shadow. `solid_token:` in assets.
class DsSolidView : public BaseDesignSystemView {
    REFLECTED(DsSolidView);

public:
    DsSolidView();

    /// Chooses the fill by its ids, and applies it.
    void ShowFillColor(std::string groupId, std::string id);
    std::optional<ImageInfoMargin> GetMargin() const;

    void GetIndexesByIds() override;
    void GetIdsByIndexes() override;
    void UpdateDesign() override;
    void OnValidate(std::vector<std::string>& problems) override;

    Handle<Velkor::Image> Image;
    /// Special solids are drawn with a copy of this.
    Ref<Material> SourceMaterial;
    bool FillColor = false;
    bool UseGradient = false;
    bool VerticalGradient = false;
    bool BorderColor = false;
    bool ShadowColor = false;
    Ref<Material> CopiedMaterial;

    std::string SelectedSolidGroupId;
    std::string SelectedSolidId;
    int SelectedSolidGroupIndex = 0;
    int SelectedSolidIndex = 0;
    std::string SelectedFillColorGroupId;
    std::string SelectedFillColorId;
    int SelectedFillColorGroupIndex = 0;
    int SelectedFillColorIndex = 0;
    std::string SelectedBorderColorGroupId;
    std::string SelectedBorderColorId;
    int SelectedBorderColorGroupIndex = 0;
    int SelectedBorderColorIndex = 0;
    std::string SelectedShadowColorGroupId;
    std::string SelectedShadowColorId;
    int SelectedShadowColorGroupIndex = 0;
    int SelectedShadowColorIndex = 0;

private:
    Color Fill(Tokens::ColorType type) const;
    void UpdateSpecialSolid();
};

/// Gives a label a text token. `text_token:` in assets.
class DsTextLabelView : public BaseColoredView {
    REFLECTED(DsTextLabelView);

public:
    void GetIndexesByIds() override;
    void GetIdsByIndexes() override;
    void UpdateDesign() override;
    void OnValidate(std::vector<std::string>& problems) override;

    Handle<Velkor::TextLabel> TextLabel;
    bool CanUpdateColor = false;
    std::string SelectedTextId;
    int SelectedTextIndex = 0;

private:
    void ApplyToken(const Tokens::DsTextLabel& token);
};

/// Gives the objects of a composite element one of the styles of the layout called LayoutName.
class DsLayoutView : public BaseDesignSystemView {
    REFLECTED(DsLayoutView);

public:
    NESTED_ENUM(ContentSizeType, None = 0, ContentSizeFitter = 1, FixedSize = 2);

    struct ObjectInfo {
        REFLECTED(ObjectInfo);

        std::string Id;
        Handle<RectTransform> Rect;
    };

    /// How the root is sized. A style and a view each have one.
    struct SizeSettings {
        bool FixedHeight = false;
        float Height = 0;
        bool FixedWidth = false;
        float Width = 0;
        FitMode VerticalFitMode = FitMode::Unconstrained;
        FitMode HorizontalFitMode = FitMode::Unconstrained;
    };

    void GetIndexesByIds() override;
    void GetIdsByIndexes() override;
    void UpdateDesign() override;
    void UpdateContentSizeType();
    void UpdateSizeDelta();
    void OnValidate(std::vector<std::string>& problems) override;

    /// Nothing is applied while a designer arranges the element by hand.
    bool EditMode = false;
    std::vector<ObjectInfo> ObjectInfoList;
    /// The root, which takes only its size from a style.
    Handle<RectTransform> MainRectTransform;
    Handle<Velkor::ContentSizeFitter> ContentSizeFitter;
    std::string SelectedLayoutStyleId;
    int SelectedLayoutStyleIndex = 0;

    // From the last update.
    Ref<Tokens::DsLayout> DsLayout;
    Ref<Tokens::DsLayoutStyle> DsLayoutStyle;
    SizeSettings Size;
    ContentSizeType LayoutContentSizeType = ContentSizeType::None;
};

/// Colours an image. A design-system box, which ignores the colour of its graphic, takes it as its fill, or if it is
/// hollow as its outline.
void Tint(const Handle<Image>& image, Color color);

}  // namespace Velkor::Quillo::View
