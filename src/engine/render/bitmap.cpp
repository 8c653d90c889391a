/*
 * Turns encoded pictures into RGBA bytes and back through SDL surfaces, and reads and writes
 * single pixels. Decode() and FromSvg() wrap the input in a memory stream and hand the loaded
 * surface to Adopt(), which converts it and copies it out. EncodePng() and EncodeJpg() share
 * Encode(), which lends the bitmap's pixels to SDL and gathers the output in a vector. Loading
 * reports failure as an empty optional, encoding by throwing.
 */
#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Velkor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream, which callers test.
Stream OpenMemory(const void* data, std::size_t size) {
    return {size > 0 ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr, SDL_RWclose};
}

/// The codecs load on first use, which SDL does not guard against other threads.
void LoadCodecs() {
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Takes ownership of the surface, null included, so a loader's result can be passed straight in.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface source(loaded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Bitmap bitmap = Bitmap::Blank(rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.Width) * Bitmap::BytesPerPixel;
    for (int y = 0; y < bitmap.Height; ++y) {
        // Rows are copied one by one because a surface's pitch may exceed its row bytes through
        // padding.
        std::memcpy(&bitmap.Pixels[y * rowBytes], static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    }
    return bitmap;
}

/// Runs `save` on the bitmap's surface and a stream that collects what it writes.
template <class Save>
std::vector<std::uint8_t> Encode(const Bitmap& bitmap, Save save) {
    using Bytes = std::vector<std::uint8_t>;
    LoadCodecs();
    Bytes bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    // SDL expects the number of objects written, not of bytes, hence count rather than size *
    // count.
    sink.write = [](SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
        auto& target = *static_cast<Bytes*>(stream->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        target.insert(target.end(), first, first + size * count);
        return count;
    };
    sink.size = [](SDL_RWops* stream) -> Sint64 {
        return std::ssize(*static_cast<Bytes*>(stream->hidden.unknown.data1));
    };
    // The sink only appends, so the position is always the end: any seek moves nothing and gives
    // the size so far.
    sink.seek = [](SDL_RWops* stream, Sint64, int) { return stream->size(stream); };

    // The surface borrows the bitmap's pixels without copying them; the cast only satisfies SDL's
    // signature.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                           32, bitmap.Width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (bitmap.Pixels.empty() || !surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    }
    return bytes;
}

// Flips y, as rows are stored top first. In a bitmap 4 wide and 3 high, (1, 0) is pixel (3 - 1 -
// 0) * 4 + 1 = 9, at byte 36.
std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    return (static_cast<std::size_t>(bitmap.Height - 1 - y) * bitmap.Width + x) * Bitmap::BytesPerPixel;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * BytesPerPixel)};
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    LoadCodecs();
    const Stream stream = OpenMemory(bytes.data(), bytes.size());
    if (!stream) return std::nullopt;
    // The format checks put the stream back where it was, so the next check or the loader starts
    // from the first byte.
    if (IMG_isPNG(stream.get())) return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return Adopt(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    const Stream stream = OpenMemory(svg.data(), svg.size());
    return stream ? Adopt(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // The 0 tells SDL_image not to close the sink, which lives on Encode()'s stack and has no
    // close function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<std::uint8_t> Bitmap::EncodeJpg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Color Bitmap::GetPixel(int x, int y) const {
    // Must precede the clamping, whose upper bound would be -1 for an empty bitmap.
    if (Pixels.empty()) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &Pixels[OffsetOf(*this, std::clamp(x, 0, Width - 1), std::clamp(y, 0, Height - 1))];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return;
    std::ranges::copy(color.ToBytes(), &Pixels[OffsetOf(*this, x, y)]);
}

void Bitmap::DropAlpha() {
    for (std::size_t alpha = 3; alpha < Pixels.size(); alpha += BytesPerPixel) Pixels[alpha] = 255;
}

}  // namespace Velkor
