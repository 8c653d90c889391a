#include "engine/render/sprite_rasters.h"

#include <memory>

#include "engine/render/raster_thread.h"

namespace Velkor {
namespace {

/// Enough for the large drawings of a screen or two; one larger than this is still kept alone. What was dropped is made
/// again on the worker pool, with another size standing in, so a small budget costs live frames none of their time.
constexpr std::size_t MostKeptBytes = std::size_t{4} << 20;

Bitmap Premultiplied(Bitmap bitmap) {
    CopyPremultiplied(bitmap.Pixels.data(), bitmap.Pixels.data(),
                      static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    return bitmap;
}

}  // namespace

SpriteRasters& SpriteRasters::Instance() {
    static SpriteRasters rasters;
    return rasters;
}

const Bitmap* SpriteRasters::Find(const Atlas::Key& key) {
    const auto found = Index_.find(key);
    if (found == Index_.end()) return nullptr;
    Kept_.splice(Kept_.begin(), Kept_, found->second);
    return &found->second->Pixels;
}

const Bitmap& SpriteRasters::Make(const Sprite& sprite, const Atlas::Key& key) {
    if (const Bitmap* made = Find(key)) return *made;
    return Keep(key, Premultiplied(sprite.Rasterize(static_cast<int>(key.second))));
}

void SpriteRasters::Request(const Sprite& sprite, const Atlas::Key& key) {
    if (Index_.contains(key) || !Pending_.insert(key).second) return;
    // The thread gets a copy of the drawing, so that the sprite may go meanwhile.
    static RasterThread thread;
    const auto result = std::make_shared<Bitmap>();
    thread.Add([result, drawing = sprite.Drawing(),
                side = static_cast<int>(key.second)] { *result = Premultiplied(drawing.Rasterize(side)); },
               [this, result, key](std::exception_ptr failure) {
                   Pending_.erase(key);
                   if (failure) std::rethrow_exception(failure);
                   Keep(key, std::move(*result));
               });
}

std::optional<int> SpriteRasters::LatestSide(std::uint64_t fingerprint) const {
    const auto found = LatestSides_.find(fingerprint);
    return found != LatestSides_.end() ? std::optional(found->second) : std::nullopt;
}

const Bitmap& SpriteRasters::Keep(const Atlas::Key& key, Bitmap bitmap) {
    if (const auto found = Index_.find(key); found != Index_.end()) {
        KeptBytes_ -= found->second->Pixels.Pixels.size();
        Kept_.erase(found->second);
        Index_.erase(found);
    }
    KeptBytes_ += bitmap.Pixels.size();
    Kept_.push_front({key, std::move(bitmap)});
    Index_[key] = Kept_.begin();
    while (KeptBytes_ > MostKeptBytes && Kept_.size() > 1) {
        KeptBytes_ -= Kept_.back().Pixels.Pixels.size();
        Index_.erase(Kept_.back().Key);
        Kept_.pop_back();
    }
    return Kept_.front().Pixels;
}

}  // namespace Velkor
