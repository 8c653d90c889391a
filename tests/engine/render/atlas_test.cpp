/*
 * Places drawings of many sizes in an atlas page and checks that they can be found again, keep
 * their place and never touch one another. The tests reserve regions under keys, keep the returned
 * pointers or copies of the regions, and then compare these with what the atlas answers later or
 * hand them to a shared check of the geometry. The packing tests depend on order: a drawing placed
 * late must still find room after all those before it. The last test covers reuse of a key and
 * emptying the atlas.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velkor {
namespace {

/// Keys that differ only in the bits that a glyph's key varies in, and keys that differ only in their face.
std::vector<Atlas::Key> ManyKeys() {
    std::vector<Atlas::Key> keys;
    // The low 32 bits of the second number stay at 40 << 8 = 10240 while the glyph counts up above
    // them, so a lookup that told keys apart by the low bits alone would see 2000 equal ones.
    for (std::uint64_t glyph = 0; glyph < 2000; ++glyph) keys.push_back({0x7f00'1234'5000, glyph << 32 | 40 << 8});
    for (std::uint64_t face = 0; face < 1000; ++face) keys.push_back({0x7f00'1234'5000 + face * 64, 7});
    // Here both numbers vary, the first only above its low 40 bits. No key occurs twice in the
    // three groups, which the entry count checked later relies on: 2000 + 1000 + 499 = 3499.
    for (std::uint64_t side = 1; side < 500; ++side) keys.push_back({side << 40, side});
    return keys;
}

/// Drawings placed in a page lie within it and apart, with a clear pixel between any two for filtering to read.
void ExpectApart(const Atlas& atlas, const std::vector<Atlas::Region>& regions) {
    // Each region is compared with those before it, so every pair is checked once. A failed
    // assertion here returns from this helper only, and the calling test goes on.
    for (std::size_t one = 0; one < regions.size(); ++one) {
        const glm::ivec2 min = regions[one].Position;
        const glm::ivec2 max = min + regions[one].Size;
        ASSERT_TRUE(min.x >= 0 && min.y >= 0 && max.x <= atlas.Side() && max.y <= atlas.Side()) << "drawing " << one;
        for (std::size_t other = 0; other < one; ++other) {
            const glm::ivec2 otherMin = regions[other].Position;
            const glm::ivec2 otherMax = otherMin + regions[other].Size;
            // The ends are exclusive, so the strict comparison is what demands the clear pixel: a
            // drawing at x 0, 4 wide, ends at 4, and a neighbour in the same rows may begin at 5
            // but not at 4.
            const bool apart = max.x < otherMin.x || otherMax.x < min.x || max.y < otherMin.y || otherMax.y < min.y;
            ASSERT_TRUE(apart) << "drawings " << other << " and " << one;
        }
    }
}

TEST(AtlasTest, FindsEveryDrawingItHoldsWhereItFirstLayAndNothingElse) {
    Atlas atlas;
    const std::vector<Atlas::Key> keys = ManyKeys();
    std::vector<const Atlas::Region*> placed;
    std::vector<Atlas::Region> copies;
    for (const Atlas::Key& key : keys) {
        // Looked up before it is placed, each key must be missing, which also shows that no
        // earlier key is taken for it.
        ASSERT_EQ(atlas.Find(key), nullptr);
        const Atlas::Region* region = atlas.Reserve(key, {1 + static_cast<int>(key.second % 5), 2});
        ASSERT_NE(region, nullptr);
        placed.push_back(region);
        // The pointer shows whether the region stays at its address, the copy whether its contents
        // stay the same; either could change without the other.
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
    // Near misses: glyph 2000 is one past the last placed, and {1, 1} shares its second number
    // with the placed key {1 << 40, 1}.
    EXPECT_EQ(atlas.Find({0x7f00'1234'5000, 2000ull << 32 | 40 << 8}), nullptr);
    EXPECT_EQ(atlas.Find({1, 1}), nullptr);
}

// Tall drawings that each took rows of the page's whole width for themselves left too little height for a taller one
// that came later, however empty the page was.
TEST(AtlasTest, PutsTallDrawingsBesideEachOther) {
    Atlas atlas;
    const int side = atlas.Side();
    std::vector<Atlas::Region> placed;
    // The shares add up to 13/12 of the side, so the three fit neither stacked in one column nor
    // in one row: on a page of 1200 they are 400, 300 and 600, together 1300.
    for (const int share : {3, 4, 2}) {
        const Atlas::Region* region =
            atlas.Reserve({static_cast<std::uint64_t>(share), 0}, {side / share, side / share});
        ASSERT_NE(region, nullptr) << share;
        placed.push_back(*region);
    }
    EXPECT_FALSE(atlas.HasOverflowed());
    ExpectApart(atlas, placed);
}

// The drawings and letters of a frame of a screen about 3000 pixels high, in the order in which it painted them, the
// backdrop's rays last. They take two fifths of the largest page, which refused the rays when each size of drawing
// took the page's width for itself.
TEST(AtlasTest, PlacesALargeDrawingLastInAPageFarFromFull) {
    const std::vector<glm::ivec2> sizes{
        {724, 724},  {512, 512}, {64, 64}, {48, 55},     {41, 41},   {37, 40},   {39, 54},   {17, 56},   {57, 40},
        {35, 41},    {30, 52},   {36, 41}, {37, 56},     {39, 41},   {32, 41},   {128, 128}, {208, 208}, {47, 57},
        {14, 56},    {30, 37},   {24, 27}, {25, 27},     {26, 38},   {28, 27},   {38, 27},   {18, 27},   {10, 38},
        {28, 27},    {8, 38},    {34, 44}, {12, 45},     {29, 32},   {34, 41},   {38, 44},   {26, 32},   {13, 45},
        {28, 32},    {64, 64},   {26, 37}, {208, 208},   {36, 55},   {27, 40},   {39, 57},   {29, 37},   {26, 36},
        {23, 27},    {20, 37},   {17, 27}, {11, 38},     {26, 27},   {13, 44},   {30, 32},   {34, 32},   {24, 41},
        {30, 32},    {232, 232}, {41, 46}, {35, 34},     {30, 34},   {33, 47},   {28, 34},   {35, 59},   {34, 46},
        {14, 13},    {34, 46},   {91, 91}, {64, 64},     {192, 192}, {52, 46},   {14, 47},   {31, 34},   {36, 44},
        {32, 45},    {33, 32},   {28, 37}, {25, 37},     {25, 27},   {10, 38},   {21, 27},   {24, 38},   {38, 27},
        {22, 27},    {11, 38},   {27, 27}, {24, 27},     {20, 35},   {27, 27},   {25, 27},   {23, 27},   {18, 27},
        {24, 27},    {25, 35},   {23, 27}, {21, 27},     {10, 37},   {216, 216}, {112, 112}, {32, 38},   {26, 39},
        {27, 28},    {39, 38},   {11, 39}, {27, 36},     {26, 28},   {27, 39},   {21, 36},   {39, 38},   {29, 28},
        {30, 36},    {28, 37},   {52, 52}, {28, 37},     {27, 38},   {27, 37},   {28, 37},   {25, 38},   {59, 66},
        {46, 49},    {74, 47},   {48, 65}, {43, 49},     {69, 48},   {136, 136}, {136, 136}, {27, 37},   {136, 136},
        {41, 46},    {48, 34},   {32, 34}, {136, 136},   {136, 136}, {180, 180}, {236, 236}, {29, 46},   {36, 34},
        {12, 47},    {34, 46},   {25, 37}, {27, 37},     {26, 37},   {22, 40},   {27, 37},   {28, 37},   {88, 88},
        {116, 116},  {25, 37},   {25, 27}, {9, 38},      {64, 64},   {27, 27},   {116, 116}, {34, 46},   {88, 88},
        {48, 48},    {95, 54},   {32, 39}, {25, 40},     {11, 40},   {22, 29},   {29, 29},   {25, 29},   {27, 29},
        {21, 37},    {25, 29},   {27, 40}, {28, 39},     {9, 40},    {43, 29},   {18, 29},   {27, 40},   {10, 18},
        {27, 38},    {25, 29},   {10, 10}, {1024, 1024}, {103, 107}, {79, 79},   {71, 78},   {50, 79},   {74, 102},
        {30, 111},   {63, 77},   {74, 79}, {68, 85},     {56, 86},   {54, 62},   {56, 61},   {61, 86},   {49, 62},
        {42, 85},    {63, 62},   {40, 61}, {65, 79},     {55, 61},   {59, 80},   {54, 62},   {58, 62},   {23, 85},
        {2000, 2000}};
    // The page reaches its size before anything is placed, so no drawing is moved or lost to
    // growth along the way.
    Atlas atlas;
    while (atlas.Side() < 4096) atlas.Grow();
    std::uint64_t key = 0;
    std::int64_t area = 0;
    std::vector<Atlas::Region> placed;
    for (const glm::ivec2& size : sizes) {
        area += static_cast<std::int64_t>(size.x) * size.y;
        // Sizes repeat in the list, so a running number gives each drawing a key of its own; a key
        // used again would name the entry already there.
        const Atlas::Region* region = atlas.Reserve({++key, 0}, size);
        ASSERT_NE(region, nullptr) << size.x << "x" << size.y;
        placed.push_back(*region);
    }
    EXPECT_FALSE(atlas.HasOverflowed());
    ExpectApart(atlas, placed);
    // Holds the list to its premise: the drawings, without the gaps between them, cover less than
    // half of the page.
    EXPECT_LT(area * 2, std::int64_t{atlas.Side()} * atlas.Side());
}

// Whatever the order, drawings of many sizes that together take half of a page all find a place in it.
TEST(AtlasTest, HoldsDrawingsOfManySizesThatTakeHalfThePage) {
    for (const bool largestFirst : {false, true}) {
        Atlas atlas;
        const std::int64_t page = std::int64_t{atlas.Side()} * atlas.Side();
        std::vector<glm::ivec2> sizes;
        std::int64_t area = 0;
        // The unsigned seed wraps around at 32 bits, so every run gets the same sizes. The loop
        // stops once the drawings fill half the page, each counted two pixels wider and higher to
        // allow for gaps.
        for (std::uint32_t seed = 1; area * 2 < page; seed = seed * 1664525u + 1013904223u) {
            // Sides run from 8 to 67, or up to 707 when the seed is a multiple of 7, so a few
            // large drawings fall among many small ones. The shift leaves 24 bits, which keeps the
            // int from being negative.
            const int side = 8 + static_cast<int>(seed >> 8) % (seed % 7 == 0 ? 700 : 60);
            // The height is between a half and one and a half times the width: the first seed, 1,
            // gives 8 by 8 * 3 / 4 = 6.
            const glm::ivec2 size(side, side * (2 + static_cast<int>(seed % 5)) / 4);
            sizes.push_back(size);
            area += static_cast<std::int64_t>(size.x + 2) * (size.y + 2);
        }
        // Largest means tallest here; the width plays no part in the order.
        if (largestFirst) std::ranges::sort(sizes, [](glm::ivec2 a, glm::ivec2 b) { return a.y > b.y; });
        std::uint64_t key = 0;
        std::vector<Atlas::Region> placed;
        for (const glm::ivec2& size : sizes) {
            const Atlas::Region* region = atlas.Reserve({++key, 0}, size);
            ASSERT_NE(region, nullptr) << size.x << "x" << size.y;
            placed.push_back(*region);
        }
        EXPECT_FALSE(atlas.HasOverflowed());
        ExpectApart(atlas, placed);
    }
}

TEST(AtlasTest, PlacesADrawingAgainUnderItsKeyAndForgetsEverythingWhenEmptied) {
    Atlas atlas;
    const Atlas::Key key{12, 34};
    const Atlas::Region* first = atlas.Reserve(key, {4, 4});
    const Atlas::Region* again = atlas.Insert(key, Bitmap::Blank(6, 3));
    // The entry is reused in place: a pointer from the first call stays good and shows the new
    // size, and the count stays at one.
    EXPECT_EQ(again, first);
    EXPECT_EQ(atlas.Find(key)->Size, glm::ivec2(6, 3));
    EXPECT_EQ(atlas.EntryCount(), 1u);

    const std::vector<Atlas::Key> keys = ManyKeys();
    for (const Atlas::Key& each : keys) atlas.Reserve(each, {1, 1});
    // Read just before emptying, so that only the step made by Clear is measured, whatever the
    // placing before it did.
    const std::uint64_t generation = atlas.Generation();
    atlas.Clear();
    EXPECT_EQ(atlas.Generation(), generation + 1);
    EXPECT_EQ(atlas.EntryCount(), 0u);
    EXPECT_EQ(atlas.Find(key), nullptr);
    for (const Atlas::Key& each : keys) ASSERT_EQ(atlas.Peek(each), nullptr);

    // A key held before the emptying can be placed anew, and the count of one shows that none of
    // the old entries come back with it.
    const Atlas::Region* after = atlas.Reserve(keys[3], {2, 2});
    EXPECT_EQ(atlas.Find(keys[3]), after);
    EXPECT_EQ(atlas.EntryCount(), 1u);
}

}  // namespace
}  // namespace Velkor
