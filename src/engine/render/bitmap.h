#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace Velkor {

/// Pixels in memory: 8-bit RGBA with straight alpha, top row first. Needs no GL and may be used on any thread.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    /// A transparent bitmap.
    static Bitmap Blank(int width, int height);
    /// Reads a PNG or JPEG file's bytes; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    /// Draws an SVG document as large as fits the given size, from the top left corner.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

    std::vector<std::uint8_t> EncodePng() const;
    std::vector<std::uint8_t> EncodeJpg(int quality = 90) const;

    /// From the bottom left, like everything on screen. Reading clamps to the edge; writing outside does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    /// Makes every pixel opaque.
    void DropAlpha();

    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

}  // namespace Velkor
