#include "engine/render/texture.h"

#include <atomic>

namespace Velkor {
namespace {

std::atomic<std::uint64_t> latestVersion = 0;

}  // namespace

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height) : Texture(Bitmap::Blank(width, height)) {}

Ref<Texture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    return pixels ? New<Texture>(std::move(*pixels)) : nullptr;
}

void Texture::SetPixels(Bitmap pixels) {
    Pixels_ = std::move(pixels);
    Version_ = ++latestVersion;
}

std::uint64_t Texture::LatestVersion() {
    return latestVersion;
}

}  // namespace Velkor
