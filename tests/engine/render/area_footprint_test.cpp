#include "engine/render/area_footprint.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/triangle_areas.h"

namespace Velkor {
namespace {

/// Six small triangles side by side in two batches, the second with a picture; each two name a record of their own.
DrawList SixTriangles(const Ref<Texture>& picture) {
    DrawList list;
    for (int item = 0; item < 3; ++item) {
        DrawItem& record = list.Items.emplace_back();
        record.Opacity = 0.5f;
        record.Clip = {-1e5f, -1e5f, 1e5f, 1e5f};
    }
    list.Batches.emplace_back();
    DrawBatch& pictured = list.Batches.emplace_back();
    pictured.Picture = picture;
    pictured.FirstIndex = 9;
    for (std::uint32_t triangle = 0; triangle < 6; ++triangle) {
        const float left = 10.f * static_cast<float>(triangle);
        for (const Vector2& corner : {Vector2(left, 10), Vector2(left + 8, 10), Vector2(left, 20)}) {
            list.Indices.push_back(static_cast<std::uint32_t>(list.Vertices.size()));
            list.Vertices.push_back({.Position = corner, .Color = {255, 255, 255, 255}, .Item = triangle / 2});
        }
    }
    return list;
}

TEST(AreaFootprintTest, MadeAgainFromARewrittenTriangleItCountsTheTrianglesAlikeWithWhatItHeld) {
    const PixelArea area{{0, 0}, {100, 100}};
    const struct {
        const char* What;
        std::function<void(DrawList&)> Change;
        /// The index from which it is made again, and how many triangles from the first stay alike.
        std::uint32_t From;
        std::size_t Alike;
    } cases[] = {
        {"nothing", [](DrawList&) {}, 6, 6},
        {"the record that a later triangle names first", [](DrawList& list) { list.Items[2].Opacity = 1; }, 6, 4},
        {"the picture of the batch that a later triangle begins",
         [](DrawList& list) { list.Batches[1].Picture->SetPixels(Bitmap::Blank(2, 2)); }, 6, 3},
        {"a corner of a later triangle", [](DrawList& list) { list.Vertices[15].Position.x += 1; }, 6, 5},
        {"triangles after the last",
         [](DrawList& list) {
             const std::uint32_t first = list.Indices[15];
             for (std::uint32_t corner = 0; corner < 3; ++corner) list.Indices.push_back(first + corner);
         },
         12, 6},
        {"the last two gone", [](DrawList& list) { list.Indices.resize(12); }, 9, 4},
    };
    for (const auto& change : cases) {
        DrawList list = SixTriangles(New<Texture>(Bitmap::Blank(2, 2)));
        TriangleAreas areas;
        areas.Find(list, nullptr);
        std::vector<std::uint32_t> places;
        AreaFootprint footprint;
        footprint.Make(list, area, areas, places);
        const AreaFootprint held = footprint;

        change.Change(list);
        areas.Find(list, nullptr);
        EXPECT_EQ(footprint.Remake(list, area, areas, places, change.From), change.Alike) << change.What;
        EXPECT_EQ(footprint.Alike(held), change.Alike) << change.What;
        AreaFootprint whole;
        whole.Make(list, area, areas, places);
        EXPECT_EQ(footprint, whole) << change.What;
    }
}

}  // namespace
}  // namespace Velkor
