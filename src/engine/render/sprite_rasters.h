#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

namespace Velkor {

/// Drawings rasterised at sizes large enough to cost a frame its time. Live frames have them made on a thread of their
/// own and borrow another size of the same drawing meanwhile; what was made is kept a while, so that an emptied atlas
/// fills again by copying instead of by rasterising.
class SpriteRasters {
public:
    /// Up to this side a drawing is cheap enough to rasterise in the frame that needs it.
    static constexpr int QuickSide = 160;
    /// The size of the stand-in for a drawing of which no other size is at hand.
    static constexpr int StandInSide = 128;

    static SpriteRasters& Instance();

    /// Premultiplied; null when it was not made, or was dropped to make room.
    const Bitmap* Find(const Atlas::Key& key);
    /// Rasterises it now, and keeps it.
    const Bitmap& Make(const Sprite& sprite, const Atlas::Key& key);
    /// Has it made on the worker pool, unless that is under way or done.
    void Request(const Sprite& sprite, const Atlas::Key& key);
    bool IsPending(const Atlas::Key& key) const { return Pending_.contains(key); }
    /// The size at which a drawing last went into the atlas.
    std::optional<int> LatestSide(std::uint64_t fingerprint) const;
    void NoteSide(const Atlas::Key& key) { LatestSides_[key.first] = static_cast<int>(key.second); }

private:
    struct Kept {
        Atlas::Key Key;
        Bitmap Pixels;
    };
    struct KeyHash {
        std::size_t operator()(const Atlas::Key& key) const { return key.first * 0x9E3779B97F4A7C15u ^ key.second; }
    };

    const Bitmap& Keep(const Atlas::Key& key, Bitmap bitmap);

    /// Most recently used first.
    std::list<Kept> Kept_;
    std::unordered_map<Atlas::Key, std::list<Kept>::iterator, KeyHash> Index_;
    std::unordered_set<Atlas::Key, KeyHash> Pending_;
    std::unordered_map<std::uint64_t, int> LatestSides_;
    std::size_t KeptBytes_ = 0;
};

}  // namespace Velkor
