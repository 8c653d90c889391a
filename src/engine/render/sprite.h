#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace Velkor {

/// What a drawing is made from, as a value that any thread may use.
struct SpriteDrawing {
    std::string Name;
    std::string Svg;
    Vector2 Size{};

    /// With `longerSide` pixels along its longer side.
    Bitmap Rasterize(int longerSide) const;
    /// The size of what Rasterize() makes, known before it is made.
    glm::ivec2 RasterSize(int longerSide) const;
};

/// A picture for an image: a drawing, rasterised for whatever size it appears in, or a part of a texture.
///
/// In assets a sprite is the name of a file in sprites/, without ".svg". Its size is that of its viewBox, and a
/// `data-border="left bottom right top"` on the root element gives the borders for slicing.
class Sprite : public virtual Object {
public:
    /// Throws FormatError when `svg` has no usable viewBox.
    Sprite(std::string name, std::string svg);
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// `area` is in pixels from the bottom left.
    Sprite(Ref<Texture> texture, Rect area, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    /// The shared sprite of that name; throws AssetError when there is none.
    static Ref<Sprite> Load(std::string_view name);

    const std::string& Name() const { return Name_; }
    /// In sprite pixels, as are the border and the padding.
    Vector2 Size() const { return {Area_.Width, Area_.Height}; }
    /// From 0 to 1.
    Vector2 Pivot() const { return Pivot_; }
    float PixelsPerUnit() const { return PixelsPerUnit_; }
    /// Left, bottom, right, top.
    Vector4 Border() const { return Border_; }
    /// Sprites are never trimmed, so they have no padding and their texture coordinates run from 0 to 1.
    static constexpr Vector4 Padding() { return Vector4(0); }
    static constexpr Vector4 OuterUv() { return {0, 0, 1, 1}; }
    /// The texture coordinates inside the border: left, bottom, right, top.
    Vector4 InnerUv() const;

    /// For a drawing, one made at its own size on first use.
    Ref<Texture> GetTexture() const;
    const Rect& Area() const { return Area_; }

    bool IsDrawing() const { return !Svg_.empty(); }
    /// A drawing with `longerSide` pixels along its longer side.
    Bitmap Rasterize(int longerSide) const;
    SpriteDrawing Drawing() const { return {Name_, Svg_, Size()}; }
    /// Tells drawings apart in the atlas.
    std::uint64_t Fingerprint() const { return Fingerprint_; }
    /// A drawing whose first frame need not wait for it to be made, such as a picture that came from the network at
    /// whatever moment it did: it is made on a worker and appears in the frame after.
    bool AppearsWhenMade() const { return AppearsWhenMade_; }
    void LetAppearWhenMade() { AppearsWhenMade_ = true; }

private:
    std::string Name_;
    std::string Svg_;
    std::uint64_t Fingerprint_ = 0;
    bool AppearsWhenMade_ = false;
    mutable Ref<Texture> Texture_;
    Rect Area_;
    Vector2 Pivot_{0.5f};
    Vector4 Border_{0};
    float PixelsPerUnit_ = 100;
};

}  // namespace Velkor
