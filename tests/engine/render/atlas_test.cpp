#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velkor {
namespace {

/// Keys that differ only in the bits that a glyph's key varies in, and keys that differ only in their face.
std::vector<Atlas::Key> ManyKeys() {
    std::vector<Atlas::Key> keys;
    for (std::uint64_t glyph = 0; glyph < 2000; ++glyph) keys.push_back({0x7f00'1234'5000, glyph << 32 | 40 << 8});
    for (std::uint64_t face = 0; face < 1000; ++face) keys.push_back({0x7f00'1234'5000 + face * 64, 7});
    for (std::uint64_t side = 1; side < 500; ++side) keys.push_back({side << 40, side});
    return keys;
}

TEST(AtlasTest, FindsEveryDrawingItHoldsWhereItFirstLayAndNothingElse) {
    Atlas atlas;
    const std::vector<Atlas::Key> keys = ManyKeys();
    std::vector<const Atlas::Region*> placed;
    std::vector<Atlas::Region> copies;
    for (const Atlas::Key& key : keys) {
        ASSERT_EQ(atlas.Find(key), nullptr);
        const Atlas::Region* region = atlas.Reserve(key, {1 + static_cast<int>(key.second % 5), 2});
        ASSERT_NE(region, nullptr);
        placed.push_back(region);
        copies.push_back(*region);
    }
    EXPECT_EQ(atlas.EntryCount(), keys.size());
    EXPECT_FALSE(atlas.HasOverflowed());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Painters hold the regions of drawings while they place more.
        EXPECT_EQ(atlas.Find(keys[i]), placed[i]);
        EXPECT_EQ(atlas.Peek(keys[i]), placed[i]);
        EXPECT_EQ(placed[i]->Position, copies[i].Position);
        EXPECT_EQ(placed[i]->Size, copies[i].Size);
    }
    EXPECT_EQ(atlas.Find({0x7f00'1234'5000, 2000ull << 32 | 40 << 8}), nullptr);
    EXPECT_EQ(atlas.Find({1, 1}), nullptr);
}

// Each shelf spans the page, so tall drawings that each took one of their own left too little height for a taller one
// that came later, however empty the page was.
TEST(AtlasTest, PutsATallDrawingOnATallerShelfBesideAnother) {
    Atlas atlas;
    const int side = atlas.Side();
    EXPECT_NE(atlas.Reserve({1, 1}, {side / 3, side / 3}), nullptr);
    EXPECT_NE(atlas.Reserve({2, 2}, {side / 4, side / 4}), nullptr);
    EXPECT_NE(atlas.Reserve({3, 3}, {side / 2, side / 2}), nullptr);
    EXPECT_FALSE(atlas.HasOverflowed());
}

TEST(AtlasTest, PlacesADrawingAgainUnderItsKeyAndForgetsEverythingWhenEmptied) {
    Atlas atlas;
    const Atlas::Key key{12, 34};
    const Atlas::Region* first = atlas.Reserve(key, {4, 4});
    const Atlas::Region* again = atlas.Insert(key, Bitmap::Blank(6, 3));
    EXPECT_EQ(again, first);
    EXPECT_EQ(atlas.Find(key)->Size, glm::ivec2(6, 3));
    EXPECT_EQ(atlas.EntryCount(), 1u);

    const std::vector<Atlas::Key> keys = ManyKeys();
    for (const Atlas::Key& each : keys) atlas.Reserve(each, {1, 1});
    const std::uint64_t generation = atlas.Generation();
    atlas.Clear();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.EntryCount(), 0u);
    EXPECT_EQ(atlas.Find(key), nullptr);
    for (const Atlas::Key& each : keys) ASSERT_EQ(atlas.Peek(each), nullptr);

    const Atlas::Region* after = atlas.Reserve(keys[3], {2, 2});
    EXPECT_EQ(atlas.Find(keys[3]), after);
    EXPECT_EQ(atlas.EntryCount(), 1u);
}

}  // namespace
}  // namespace Velkor
