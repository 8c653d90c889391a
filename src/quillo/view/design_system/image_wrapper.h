#pragma once

#include <optional>

#include "quillo/view/design_system/ds_views.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Quillo::View {

/// Sizes a child image so that what its sprite shows fits this rectangle, and the sprite's margin lies outside.
class ImageWrapper : public Component {
    REFLECTED(ImageWrapper);

public:
    struct WrapperInfo {
        bool Streched = false;
        float StrechFactor = 0;
        float ScaleFactor = 0;
    };

    ImageInfoMargin GetImageMargin() const { return IgnoreMargin ? ImageInfoMargin() : ImageMargin; }
    bool UseFullStretch() const;
    /// There is an image with a sprite, under a canvas.
    bool CanRun();

    void UpdateImageSize();
    // These first take the margin of the linked view, if there is one.
    void UpdateImageByDsImageView();
    void UpdateImageByDsSolidView();
    void ResetImageProperties(bool stretch);

    /// How far the sprite is enlarged on the screen.
    std::optional<WrapperInfo> GetWrapperInfo();
    Vector3 GetFixedScale() const;

    bool IgnoreMargin = false;
    ImageInfoMargin ImageMargin;

protected:
    void OnStart() override;
    void OnRectResized() override;
    void OnDestroy() override;

private:
    void Stretch(const ImageInfoMargin& margin);
    void Fit(const ImageInfoMargin& margin);

    Handle<Image> Image_;
    Handle<DsImageView> DsImageView_;
    Handle<DsSolidView> DsSolidView_;
    Ref<Sprite> SourceImage_;
    Handle<Canvas> Canvas_;
};

/// An image whose nine slices carry each vertex's place in the whole, for a material that paints a gradient across.
class Image2Gradient : public Image {
    REFLECTED(Image2Gradient);

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void GenerateSlicedSprite(Mesh& mesh) const;
};

}  // namespace Velkor::Quillo::View
