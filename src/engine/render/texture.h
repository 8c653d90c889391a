#pragma once

#include <cstdint>

#include "base/ref.h"
#include "engine/render/bitmap.h"

namespace Velkor {

/// A bitmap that can be drawn. It reaches the graphics card when it is first on screen, so it may be made on any
/// thread.
class Texture : public virtual Object {
public:
    explicit Texture(Bitmap pixels);
    /// Transparent.
    Texture(int width, int height);

    int Width() const { return Pixels_.Width; }
    int Height() const { return Pixels_.Height; }

    const Bitmap& Pixels() const { return Pixels_; }
    void SetPixels(Bitmap pixels);

    /// Differs between any two textures, and after each SetPixels.
    std::uint64_t Version() const { return Version_; }
    /// The highest version of any texture so far.
    static std::uint64_t LatestVersion();

private:
    Bitmap Pixels_;
    std::uint64_t Version_ = 0;
    [[no_unique_address]] LiveCount<Texture> Counted_;
};

}  // namespace Velkor
