#pragma once

#include "base/enum.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace Velkor {

NAMED_ENUM(ImageType, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3);
NAMED_ENUM(FillMethod, Horizontal = 0, Vertical = 1, Radial360 = 4);
/// Where a fill starts. Left and Bottom are the low end of a straight fill, Right and Top the high end.
NAMED_ENUM(FillOrigin, Left, Bottom, Right, Top);

/// A sprite in a rectangle, or without one the rectangle in a plain colour. Its stock meshes carry each vertex's
/// place in the whole image, from 0 to 1, in Uv1.
class Image : public Graphic {
    REFLECTED(Image);

public:
    const Ref<Sprite>& GetSprite() const { return Sprite_; }
    void SetSprite(Ref<Sprite> sprite);

    ImageType Type() const { return Type_; }
    void SetType(ImageType type);
    /// For simple and filled images.
    bool PreserveAspect() const { return PreserveAspect_; }
    void SetPreserveAspect(bool preserve) { SetMeshField(PreserveAspect_, preserve); }
    /// Asks for the sprite's tight mesh, which for the untrimmed sprites here is its quad.
    bool UseSpriteMesh() const { return UseSpriteMesh_; }
    void SetUseSpriteMesh(bool use) { SetMeshField(UseSpriteMesh_, use); }

    // For sliced and tiled images.
    bool FillCenter() const { return FillCenter_; }
    void SetFillCenter(bool fill) { SetMeshField(FillCenter_, fill); }
    /// Above 1 it makes borders and tiles smaller.
    float PixelsPerUnitMultiplier() const { return PixelsPerUnitMultiplier_; }

    // For filled images.
    float FillAmount() const { return FillAmount_; }
    void SetFillAmount(float amount) { SetMeshField(FillAmount_, Clamp01(amount)); }
    void SetFillOrigin(FillOrigin origin) { SetMeshField(FillOrigin_, origin); }

    /// Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    bool HasBorder() const;
    /// Joins the anchors and takes the sprite's own size. Does nothing without a sprite.
    virtual void SetNativeSize();

    float PreferredSize(int axis) const override;

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    void Paint(Painter& painter) override;

    /// The largest part of `rect` that has the proportions of `spriteSize`, placed by the pivot.
    Rect FitToAspect(Rect rect, Vector2 spriteSize) const;

private:
    void AddFilled(Mesh& mesh, const Rect& rect) const;

    Ref<Sprite> Sprite_;
    ImageType Type_ = ImageType::Simple;
    bool PreserveAspect_ = false;
    bool UseSpriteMesh_ = false;
    bool FillCenter_ = true;
    float PixelsPerUnitMultiplier_ = 1;
    float FillAmount_ = 1;
    FillMethod FillMethod_ = FillMethod::Horizontal;
    FillOrigin FillOrigin_ = FillOrigin::Left;
    bool FillClockwise_ = true;
};

NAMED_ENUM(SpriteDrawMode, Simple = 0, Sliced = 1, Tiled = 2);

/// A sprite in the world. It ignores the object's rectangle: a simple one measures its pixels divided by its pixels
/// per unit, and the others measure Size().
class SpriteRenderer : public Graphic {
    REFLECTED(SpriteRenderer);

public:
    SpriteRenderer() { RaycastTarget = false; }

    void SetSprite(Ref<Sprite> sprite) { SetMeshField(Sprite_, std::move(sprite)); }
    SpriteDrawMode DrawMode() const { return DrawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { SetMeshField(DrawMode_, mode); }
    Vector2 Size() const { return Size_; }
    void SetSize(Vector2 size) { SetMeshField(Size_, size); }

protected:
    void OnPopulateMesh(Mesh& mesh) override;
    void Paint(Painter& painter) override;

private:
    Ref<Sprite> Sprite_;
    SpriteDrawMode DrawMode_ = SpriteDrawMode::Simple;
    Vector2 Size_{1};
};

/// Borders (left, bottom, right, top) shrunk where they would overlap in `size`: 10 and 10 in 12 become 6 and 6.
Vector4 FitBorders(Vector4 borders, Vector2 size);

}  // namespace Velkor
