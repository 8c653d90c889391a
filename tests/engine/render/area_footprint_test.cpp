#include "engine/render/area_footprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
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

/// A list's footprint of an area, made whole, with the triangles' areas and the places that it was made from.
struct MadeFootprint {
    MadeFootprint(const DrawList& list, const PixelArea& area) {
        Areas.Find(list, nullptr);
        Footprint.Make(list, area, Areas, Places);
    }

    TriangleAreas Areas;
    std::vector<std::uint32_t> Places;
    AreaFootprint Footprint;
};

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
        MadeFootprint made(list, area);
        auto& [areas, places, footprint] = made;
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

TEST(AreaFootprintTest, MadeAgainOnlyUpToWhereTheListIsAsItWasItComesOutAsIfMadeWhole) {
    // Each change lies before the index up to which it is made again; the triangles after are as they were, but what
    // the footprint held of them stays only where those before still name the same records and batches in the same
    // order.
    const PixelArea area{{0, 0}, {100, 100}};
    const auto moveTriangle = [](DrawList& list, std::uint32_t triangle, float by) {
        for (std::uint32_t corner = 0; corner < 3; ++corner)
            list.Vertices[list.Indices[3 * triangle + corner]].Position.x += by;
    };
    const struct {
        const char* What;
        std::function<void(DrawList&)> Change;
        std::uint32_t From;
        std::uint32_t Until;
        std::size_t Alike;
        /// What differs already when it is first made.
        std::function<void(DrawList&)> Before = [](DrawList&) {};
    } cases[] = {
        {"nothing", [](DrawList&) {}, 0, 3, 6},
        {"a corner of the first", [](DrawList& list) { list.Vertices[0].Position.x += 1; }, 0, 3, 0},
        {"the record of the first, which the second names too", [](DrawList& list) { list.Items[0].Opacity = 1; }, 0, 3,
         0},
        {"the first gone from the area", [&](DrawList& list) { moveTriangle(list, 0, 1000); }, 0, 3, 0},
        {"the last of the first batch gone, so that the next begins its batch",
         [&](DrawList& list) { moveTriangle(list, 2, 1000); }, 6, 9, 2},
        {"the first gone from the area and back beside the second", [&](DrawList& list) { moveTriangle(list, 0, 5); },
         0, 3, 0},
        {"the first naming the second record, which moves the first's",
         [](DrawList& list) {
             for (std::uint32_t corner = 0; corner < 3; ++corner) list.Vertices[list.Indices[corner]].Item = 1;
         },
         0, 3, 1},
        {"the third naming the first record, which leaves the second to the fourth",
         [](DrawList& list) {
             for (std::uint32_t corner = 6; corner < 9; ++corner) list.Vertices[list.Indices[corner]].Item = 0;
         },
         6, 9, 2},
        {"the first gone, the second naming its record still", [&](DrawList& list) { moveTriangle(list, 0, 1000); }, 0,
         6, 0},
        {"the first of the second batch back and the last of the first gone, the same records named",
         [&](DrawList& list) {
             moveTriangle(list, 3, -1000);
             moveTriangle(list, 2, 1000);
         },
         6, 12, 2, [&](DrawList& list) { moveTriangle(list, 3, 1000); }},
        {"the first of the second batch in the place of the last of the first, naming the same record",
         [&](DrawList& list) {
             moveTriangle(list, 3, -1000);
             moveTriangle(list, 2, 1000);
         },
         6, 12, 0,
         [&](DrawList& list) {
             for (const std::uint32_t triangle : {0, 1, 3}) moveTriangle(list, triangle, 1000);
         }},
        {"a later triangle in the area again", [&](DrawList& list) { moveTriangle(list, 4, 1000); }, 12, 15, 4},
    };
    for (const auto& change : cases) {
        DrawList list = SixTriangles(New<Texture>(Bitmap::Blank(2, 2)));
        change.Before(list);
        MadeFootprint made(list, area);
        auto& [areas, places, footprint] = made;
        const AreaFootprint held = footprint;

        change.Change(list);
        areas.Find(list, nullptr);
        AreaFootprint whole;
        whole.Make(list, area, areas, places);
        EXPECT_EQ(footprint.Remake(list, area, areas, places, change.From, change.Until), change.Alike) << change.What;
        EXPECT_EQ(whole.Alike(held), change.Alike) << change.What;
        EXPECT_EQ(footprint, whole) << change.What;
        EXPECT_TRUE(std::ranges::all_of(places, [](std::uint32_t place) { return place == AreaFootprint::NoPlace; }))
            << change.What;
    }
}

/// Moves a triangle of a list along x.
void MoveTriangle(DrawList& list, std::uint32_t triangle, float by) {
    for (std::uint32_t corner = 0; corner < 3; ++corner)
        list.Vertices[list.Indices[3 * triangle + corner]].Position.x += by;
}

/// The runs that a renderer hands on when it has written the whole list again in place and found those triangles
/// changed, in that order, each with the area that it touches now; runs of their own when `apart`.
RewrittenRuns ChangedIn(const DrawList& list, const std::vector<std::uint32_t>& triangles, bool apart = false) {
    RewrittenRuns rewritten;
    const auto end = static_cast<std::uint32_t>(list.Indices.size());
    if (!apart) rewritten.Runs.push_back({.First = 0, .End = end, .KnowsChanged = true});
    for (const std::uint32_t triangle : triangles) {
        const auto at = static_cast<std::uint32_t>(rewritten.Changed.size());
        if (apart)
            rewritten.Runs.push_back(
                {.First = 3 * triangle, .End = 3 * triangle + 3, .KnowsChanged = true, .FirstChanged = at});
        rewritten.Changed.push_back({3 * triangle, TriangleArea(list, 3 * triangle)});
        rewritten.Runs.back().EndChanged = at + 1;
    }
    return rewritten;
}

TEST(AreaFootprintTest, FollowingTheTrianglesThatChangedItKeepsWhereEachBeginsAndCopiesOnlyOfThoseBeforeTheFirst) {
    // The first four triangles touch the area, the last two lie beyond it.
    const PixelArea area{{0, 0}, {35, 100}};
    const struct {
        const char* What;
        std::function<void(DrawList&)> Change;
        /// The triangles that the renderer found changed, and how many from the first it then counts as they were.
        std::vector<std::uint32_t> Changed;
        std::size_t Alike;
    } cases[] = {
        {"none", [](DrawList&) {}, {}, 4},
        {"one that moves inside the area", [](DrawList& list) { MoveTriangle(list, 2, 1); }, {2}, 2},
        {"one that leaves it", [](DrawList& list) { MoveTriangle(list, 1, 1000); }, {1}, 1},
        {"one that comes into it, after the last", [](DrawList& list) { MoveTriangle(list, 4, -20); }, {4}, 4},
        {"one beyond it that stays beyond it", [](DrawList& list) { MoveTriangle(list, 5, 5); }, {5}, 4},
        {"one written again and back, found changed both times", [](DrawList&) {}, {2, 2}, 2},
        {"two, the later first", [](DrawList& list) { MoveTriangle(list, 3, 1), MoveTriangle(list, 1, 1); }, {3, 1}, 1},
        {"the record of the second two", [](DrawList& list) { list.Items[1].Opacity = 1; }, {2, 3}, 2},
        {"the first gone and one come in its place",
         [](DrawList& list) { MoveTriangle(list, 0, 1000), MoveTriangle(list, 5, -30); },
         {0, 5},
         0},
    };
    for (const auto& change : cases) {
        for (const bool apart : {false, true}) {
            DrawList list = SixTriangles(New<Texture>(Bitmap::Blank(2, 2)));
            MadeFootprint made(list, area);
            auto& [areas, places, footprint] = made;
            const AreaFootprint was = footprint;

            change.Change(list);
            const RewrittenRuns rewritten = ChangedIn(list, change.Changed, apart);
            areas.Find(list, &rewritten);
            ASSERT_TRUE(areas.RewrittenIn(area, 18)->KnowsChanged);
            EXPECT_EQ(footprint.Follow(area, areas), change.Alike) << change.What;
            AreaFootprint whole;
            whole.Make(list, area, areas, places);
            EXPECT_GE(whole.Alike(was), change.Alike) << change.What;
            EXPECT_EQ(footprint.Firsts, whole.Firsts) << change.What;
            EXPECT_EQ(footprint.Triangles.size(), change.Alike) << change.What;
            EXPECT_TRUE(footprint.BeginsAsMadeWhole(whole)) << change.What;

            footprint.Complete(list, area, areas, places);
            EXPECT_EQ(footprint, whole) << change.What;
            EXPECT_TRUE(std::ranges::all_of(places, [](std::uint32_t place) {
                return place == AreaFootprint::NoPlace;
            })) << change.What;
        }
    }
}

TEST(AreaFootprintTest, FollowingFramesWhoseRunsComeAndGoItStaysAsIfMadeWholeButForTheCopiesItLacks) {
    const PixelArea area{{0, 0}, {35, 100}};
    DrawList list = SixTriangles(New<Texture>(Bitmap::Blank(2, 2)));
    MadeFootprint made(list, area);
    auto& [areas, places, footprint] = made;
    const struct {
        const char* What;
        std::function<void(DrawList&)> Change;
        std::vector<std::uint32_t> Changed;
        /// How many copies it keeps after.
        std::size_t Copies;
    } frames[] = {
        {"the third moves", [](DrawList& list) { MoveTriangle(list, 2, 1); }, {2}, 2},
        {"only one beyond the area", [](DrawList& list) { MoveTriangle(list, 5, 1); }, {5}, 2},
        {"the first leaves", [](DrawList& list) { MoveTriangle(list, 0, 1000); }, {0}, 0},
        {"none", [](DrawList&) {}, {}, 0},
        {"the first back where it was, the third too",
         [](DrawList& list) { MoveTriangle(list, 0, -1000), MoveTriangle(list, 2, -1); },
         {0, 2},
         0},
    };
    for (const auto& frame : frames) {
        frame.Change(list);
        const RewrittenRuns rewritten = ChangedIn(list, frame.Changed, true);
        areas.Find(list, &rewritten);
        footprint.Follow(area, areas);
        AreaFootprint whole;
        whole.Make(list, area, areas, places);
        EXPECT_TRUE(footprint.BeginsAsMadeWhole(whole)) << frame.What;
        EXPECT_EQ(footprint.Triangles.size(), frame.Copies) << frame.What;
    }
    // Back as it was first: made again from a run whose changes are not known, it counts alike the triangles before
    // the run, and makes the copies it lacks.
    MoveTriangle(list, 3, 1);
    RewrittenRuns unknown;
    unknown.Runs.push_back({.First = 9, .End = 12});
    areas.Find(list, &unknown);
    EXPECT_FALSE(areas.RewrittenIn(area, 18)->KnowsChanged);
    EXPECT_EQ(footprint.Remake(list, area, areas, places, 9, 12), 3);
    AreaFootprint whole;
    whole.Make(list, area, areas, places);
    EXPECT_EQ(footprint, whole);
}

TEST(AreaFootprintTest, TheRewrittenRunsOfAnAreaSpanFromTheFirstThatTouchesItToTheEndOfTheLastOnWholeTriangles) {
    // The first four triangles touch the area, the last two lie beyond it.
    const PixelArea area{{0, 0}, {35, 100}};
    using Run = RewrittenRuns::Run;
    const struct {
        const char* What;
        std::vector<Run> Runs;
        /// Whether the last triangle moves into the area.
        bool Comes;
        TriangleAreas::Span Expected;
        /// The triangles that changed, when the one run knows them: it touches the area only where they do.
        std::optional<std::vector<std::uint32_t>> Changed = std::nullopt;
    } cases[] = {
        {"none", {}, false, {18, 18}},
        {"one beyond the area", {{.First = 15, .End = 18}}, false, {18, 18}},
        {"two inside and one beyond, the second ending inside a triangle",
         {{.First = 3, .End = 6}, {.First = 7, .End = 11}, {.First = 15, .End = 18}},
         false,
         {3, 12}},
        {"the same, the later first", {{.First = 7, .End = 11}, {.First = 3, .End = 6}}, false, {3, 12}},
        {"one that comes into the area", {{.First = 3, .End = 6}, {.First = 15, .End = 18}}, true, {3, 18}},
        {"one over all that knows that only one beyond the area changed", {}, false, {18, 18}, {{5}}},
        {"the same, the one beyond coming into the area", {}, true, {0, 18}, {{5}}},
        {"the same, one inside and one beyond changed", {}, false, {0, 18}, {{2, 5}}},
    };
    for (const auto& each : cases) {
        DrawList list = SixTriangles(New<Texture>(Bitmap::Blank(2, 2)));
        TriangleAreas areas;
        areas.Find(list, nullptr);
        EXPECT_FALSE(areas.RewrittenIn(area, 18)) << "runs not known";
        if (each.Comes) {
            for (std::uint32_t corner = 15; corner < 18; ++corner) list.Vertices[list.Indices[corner]].Position.x -= 40;
        }
        const RewrittenRuns rewritten = each.Changed ? ChangedIn(list, *each.Changed) : RewrittenRuns{each.Runs, {}};
        areas.Find(list, &rewritten);
        const std::optional<TriangleAreas::Span> span = areas.RewrittenIn(area, 18);
        ASSERT_TRUE(span) << each.What;
        EXPECT_EQ(span->First, each.Expected.First) << each.What;
        EXPECT_EQ(span->End, each.Expected.End) << each.What;
        // Known or not, a run that does not touch the area leaves its changes known.
        EXPECT_EQ(span->KnowsChanged, each.Changed || span->First == span->End) << each.What;
    }
}

}  // namespace
}  // namespace Velkor
