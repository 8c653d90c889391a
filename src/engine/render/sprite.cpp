/*
 * Makes sprites from SVG files or textures and turns drawings into pixels. The loader registered
 * here builds a sprite from a file, and the constructor reads its size and border from the root
 * element. Rasterising goes through SpriteDrawing, a copy without ties to the sprite, and
 * GetTexture does it once and keeps the result.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "base/files.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/assets.h"

namespace Velkor {
namespace {

/// The four numbers of an attribute of the root element.
std::optional<Vector4> RootAttribute(std::string_view svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    if (root == std::string_view::npos) return std::nullopt;
    const std::string_view element = svg.substr(root, svg.find('>', root) - root);
    const std::size_t at = element.find(name + "=");
    // The 2 skips the equals sign and the opening quote; the check keeps the substr below from
    // throwing.
    if (at == std::string_view::npos || at + name.size() + 2 > element.size()) return std::nullopt;

    // Read as a stream of numbers apart by spaces or commas would be, without the cost of a stream, since pictures
    // that come from the network are made on the main thread.
    std::string_view rest = element.substr(at + name.size() + 2);
    Vector4 value(0);
    for (int index = 0; index < 4; ++index) {
        while (!rest.empty() && (std::isspace(static_cast<unsigned char>(rest.front())) || rest.front() == ','))
            rest.remove_prefix(1);
        // from_chars refuses a leading plus.
        if (rest.starts_with('+')) rest.remove_prefix(1);
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value[index]);
        // Fewer than four numbers end here too, as from_chars fails on empty text.
        if (error != std::errc()) return std::nullopt;
        rest.remove_prefix(end - rest.data());
    }
    return value;
}

Ref<Sprite> LoadSprite(const std::string& name) {
    const auto file = Assets::FindFile("sprites/" + name + ".svg");
    return file ? New<Sprite>(name, Files::Read(*file)) : nullptr;
}

// Its initialiser does the work: it registers the loader at start-up.
const bool Registered = RegisterAssetLoader<Sprite>(LoadSprite);

}  // namespace

// The hash reads Svg_, not the moved-from `svg`, so Svg_ must stay declared ahead of Fingerprint_.
Sprite::Sprite(std::string name, std::string svg)
    : Name_(std::move(name)), Svg_(std::move(svg)), Fingerprint_(std::hash<std::string>()(Svg_)) {
    const Vector4 viewBox = RootAttribute(Svg_, "viewBox").value_or(Vector4(0));
    // Only the size counts: "-12 -12 24 24" gives an area of 24 by 24 from 0, 0.
    Area_ = {0, 0, viewBox.z, viewBox.w};
    if (Area_.IsEmpty()) throw FormatError("The sprite " + Name_ + " has no viewBox.");
    Border_ = RootAttribute(Svg_, "data-border").value_or(Vector4(0));
}

// The texture is copied, not moved, because the next argument reads its size.
Sprite::Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : Sprite(texture, Rect::FromMinMax({0, 0}, Vector2(texture->Width(), texture->Height())), pivot, pixelsPerUnit) {}

Sprite::Sprite(Ref<Texture> texture, Rect area, Vector2 pivot, float pixelsPerUnit)
    : Texture_(NotNull(std::move(texture), "texture")), Area_(area), Pivot_(pivot), PixelsPerUnit_(pixelsPerUnit) {}

Ref<Sprite> Sprite::Load(std::string_view name) {
    return Assets::Load<Sprite>(name);
}

Vector4 Sprite::InnerUv() const {
    if (Area_.IsEmpty()) return OuterUv();
    // A border of 10, 5, 4, 2 on a sprite of 40 by 20 gives (0.25, 0.25, 0.9, 0.9).
    const Vector4 shares = Border_ / Vector4(Size(), Size());
    return {shares.x, shares.y, 1 - shares.z, 1 - shares.w};
}

Ref<Texture> Sprite::GetTexture() const {
    // Fills Texture_ without a lock, so two threads must not make the first call together.
    if (!Texture_) Texture_ = New<Texture>(Rasterize(static_cast<int>(std::ceil(std::max(Area_.Width, Area_.Height)))));
    return Texture_;
}

Bitmap Sprite::Rasterize(int longerSide) const {
    return Drawing().Rasterize(longerSide);
}

Bitmap SpriteDrawing::Rasterize(int longerSide) const {
    const bool isWide = Size.x >= Size.y;
    const int ample = longerSide + 1;
    const std::optional<Bitmap> drawn = Bitmap::FromSvg(Svg, isWide ? longerSide : ample, isWide ? ample : longerSide);
    if (!drawn) throw FormatError("The sprite " + Name + " is not a readable SVG drawing.");

    // The rasteriser rounds sizes up, which would leave a faint or empty last row.
    const glm::ivec2 size = RasterSize(longerSide);
    // At 100, a 30 by 10 drawing gets 33 rows here, where rounding 33.3 up gives 34. Rows are
    // copied one by one, as the two widths may differ.
    const int copied = std::min(size.x, drawn->Width) * Bitmap::BytesPerPixel;
    Bitmap bitmap = Bitmap::Blank(size.x, size.y);
    for (int y = 0; y < std::min(size.y, drawn->Height); ++y) {
        std::copy_n(&drawn->Pixels[y * drawn->Width * Bitmap::BytesPerPixel], copied,
                    &bitmap.Pixels[y * size.x * Bitmap::BytesPerPixel]);
    }
    return bitmap;
}

glm::ivec2 SpriteDrawing::RasterSize(int longerSide) const {
    const bool isWide = Size.x >= Size.y;
    const int ample = longerSide + 1;
    const float scale = static_cast<float>(longerSide) / std::max(Size.x, Size.y);
    // A 1000 by 1 drawing at 100 would round to no rows; the clamp leaves one.
    return glm::clamp(glm::ivec2(glm::round(Size * scale)), {1, 1},
                      {isWide ? longerSide : ample, isWide ? ample : longerSide});
}

}  // namespace Velkor
