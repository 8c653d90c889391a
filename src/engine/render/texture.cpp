/*
 * Stores a bitmap and gives it a new version with each change.
 */
#include "engine/render/texture.h"

#include <atomic>

namespace Velkor {
namespace {

// Atomic, since textures made on several threads count from it; the first gets 1.
std::atomic<std::uint64_t> latestVersion = 0;

}  // namespace

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height) : Texture(Bitmap::Blank(width, height)) {}

void Texture::SetPixels(Bitmap pixels) {
    Pixels_ = std::move(pixels);
    Version_ = ++latestVersion;
}

std::uint64_t Texture::LatestVersion() {
    return latestVersion;
}

}  // namespace Velkor
