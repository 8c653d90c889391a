#include "engine/render/area_footprint.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Velkor {
namespace {

/// Whether two triangles or records are the same to the bit, which is all that drawing them reads; comparing their
/// numbers one by one costs several times as much.
template <class Drawn>
bool IsSame(const Drawn& one, const Drawn& other) {
    return std::memcmp(&one, &other, sizeof(Drawn)) == 0;
}
static_assert(sizeof(AreaFootprint::Triangle) == 3 * sizeof(DrawVertex) + sizeof(std::uint32_t) &&
                  sizeof(DrawVertex) == 2 * sizeof(float) + 3 * sizeof(Vector4) + 2 * sizeof(std::uint32_t),
              "A triangle's bytes hold no padding that its comparison would read.");
static_assert(sizeof(DrawItem) == DrawItem::Texels * sizeof(Vector4), "A record's bytes hold no padding.");

}  // namespace

std::size_t AreaFootprint::Alike(const AreaFootprint& other, std::size_t from) const {
    return AlikeFrom(other, from, 0, 0, 0);
}

std::size_t AreaFootprint::AlikeFrom(const AreaFootprint& other, std::size_t from, std::size_t triangles,
                                     std::uint32_t items, std::uint32_t batches) const {
    const std::size_t common = std::min(Triangles.size(), triangles + other.Triangles.size());
    // Alike until here, the two number the records and batches that they have met alike too, by where each first
    // appears; so each needs comparing only where it first appears.
    from = std::min(from, common);
    auto [itemsMet, batchesMet] = NamedBy(from);
    for (std::size_t place = from; place < common; ++place) {
        const Triangle& mine = Triangles[place];
        if (!IsSame(mine, other.Triangles[place - triangles])) return place;
        if (mine.Batch >= batchesMet) {
            if (!(Batches[mine.Batch] == other.Batches[mine.Batch - batches])) return place;
            if (mine.Batch == batchesMet) ++batchesMet;
        }
        for (const DrawVertex& corner : mine.Corners) {
            if (corner.Item == NoPlace || corner.Item < itemsMet) continue;
            if (!IsSame(Items[corner.Item], other.Items[corner.Item - items])) return place;
            if (corner.Item == itemsMet) ++itemsMet;
        }
    }
    return common;
}

std::size_t AreaFootprint::Remake(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                                  std::vector<std::uint32_t>& places, std::uint32_t from, AreaFootprint& before) {
    from -= from % 3;
    const std::size_t kept = CountBefore(from);
    const auto [items, batches] = NamedBy(kept);
    // Those that it keeps name the first records and batches; the rest were first named by the triangles after them.
    // Whichever of the two is the shorter is copied: at rest, a part's few changing drawings often lie under most of
    // what it holds, and then `before` takes the whole and this only the first few back.
    if (kept >= Triangles.size() - kept) {
        before.Triangles.assign(Triangles.begin() + static_cast<std::ptrdiff_t>(kept), Triangles.end());
        before.Items.assign(Items.begin() + items, Items.end());
        before.Batches.assign(Batches.begin() + batches, Batches.end());
        MakeFrom(list, area, areas, places, from, kept);
        return AlikeFrom(before, kept, kept, items, batches);
    }
    std::swap(before.Triangles, Triangles);
    std::swap(before.Items, Items);
    std::swap(before.Batches, Batches);
    Triangles.assign(before.Triangles.begin(), before.Triangles.begin() + static_cast<std::ptrdiff_t>(kept));
    Items.assign(before.Items.begin(), before.Items.begin() + items);
    Batches.assign(before.Batches.begin(), before.Batches.begin() + batches);
    MakeFrom(list, area, areas, places, from, kept);
    return AlikeFrom(before, kept, 0, 0, 0);
}

void AreaFootprint::Truncate(std::size_t triangles) {
    Triangles.resize(std::min(Triangles.size(), triangles));
    Firsts.resize(Triangles.size());
    NamedUpTo.resize(Triangles.size());
}

std::size_t AreaFootprint::CountBefore(std::uint32_t index) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(Firsts, index) - Firsts.begin());
}

void AreaFootprint::Make(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                         std::vector<std::uint32_t>& places, std::uint32_t from) {
    from -= from % 3;
    MakeFrom(list, area, areas, places, from, CountBefore(from));
}

void AreaFootprint::MakeFrom(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                             std::vector<std::uint32_t>& places, std::uint32_t from, std::size_t kept) {
    // What it keeps names the records and batches that come first.
    const auto [items, batches] = NamedBy(kept);
    Triangles.resize(kept);
    Firsts.resize(kept);
    NamedUpTo.resize(kept);
    Items.resize(items);
    ItemSources.resize(items);
    Batches.resize(batches);
    // Every place is NoPlace between footprints.
    if (places.size() < list.Items.size()) places.resize(list.Items.size(), NoPlace);
    for (std::uint32_t place = 0; place < items; ++place) places[ItemSources[place]] = place;
    const auto batchOf = [&](std::uint32_t index) {
        const auto after = std::ranges::upper_bound(list.Batches, static_cast<int>(index), {}, &DrawBatch::FirstIndex);
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - list.Batches.begin() - 1, 0));
    };
    const std::size_t firstBatch = from > 0 ? batchOf(from) : 0;
    for (std::size_t batch = firstBatch; batch < list.Batches.size(); ++batch) {
        const DrawBatch& drawn = list.Batches[batch];
        std::uint32_t batchPlace = NoPlace;
        if (batch == firstBatch && kept > 0 && batchOf(Firsts.back()) == batch) batchPlace = Triangles.back().Batch;
        const std::size_t end = list.BatchEnd(batch);
        for (std::size_t first = areas.NextTouching(std::max<std::size_t>(drawn.FirstIndex, from), end, area);
             first + 3 <= end; first = areas.NextTouching(first + 3, end, area)) {
            if (batchPlace == NoPlace) {
                batchPlace = static_cast<std::uint32_t>(Batches.size());
                BatchLook& look = Batches.emplace_back();
                look.OwnProgram = drawn.OwnProgram;
                look.Picture = drawn.Picture ? drawn.Picture->Version() : 0;
                for (const Ref<Texture>& texture : drawn.MaterialTextures)
                    look.MaterialTextures.push_back(texture ? texture->Version() : 0);
            }
            Triangle& triangle = Triangles.emplace_back();
            triangle.Batch = batchPlace;
            for (int corner = 0; corner < 3; ++corner) {
                DrawVertex vertex = list.Vertices[list.Indices[first + corner]];
                if (vertex.Item < list.Items.size()) {
                    std::uint32_t& place = places[vertex.Item];
                    if (place == NoPlace) {
                        place = static_cast<std::uint32_t>(Items.size());
                        Items.push_back(list.Items[vertex.Item]);
                        ItemSources.push_back(vertex.Item);
                    }
                    vertex.Item = place;
                } else {
                    vertex.Item = NoPlace;
                }
                triangle.Corners[corner] = vertex;
            }
            Firsts.push_back(static_cast<std::uint32_t>(first));
            NamedUpTo.push_back({static_cast<std::uint32_t>(Items.size()), static_cast<std::uint32_t>(Batches.size())});
        }
    }
    for (const std::uint32_t source : ItemSources) places[source] = NoPlace;
}

}  // namespace Velkor
