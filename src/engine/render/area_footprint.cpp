/*
 * Picks out a draw list's triangles that touch a screen area and copies them with their records
 * and batches renumbered by first appearance, so that two footprints can be compared byte for
 * byte. Making and remaking both go through MakeFrom, which keeps a prefix of the copies,
 * overwrites the rest in place and can report where the result first differs. Follow only edits
 * Firsts and cuts the copies back to a prefix; Complete later makes the missing ones. The vectors
 * therefore move together: Triangles and NamedUpTo are equally long, Firsts is at least as long
 * and ascending, and Items, ItemSources and Batches are filled in the order of first naming.
 */
#include "engine/render/area_footprint.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace Velkor {
namespace {

/// Whether two triangles or records are the same to the bit, which is all that drawing them reads; comparing their
/// numbers one by one costs several times as much.
template <class Drawn>
bool IsSame(const Drawn& one, const Drawn& other) {
    // Equality of bits is stricter than that of numbers for zeros, as 0.0 and -0.0 differ here,
    // while a NaN equals a NaN of the same bits.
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

// The other's vectors may begin late, but its triangles still carry full numbers, which is why
// they are compared unshifted and only the indices into its vectors are reduced. With `triangles`
// at 5, place 7 here meets its element 2. `from` must not lie below `triangles`, or the
// subtraction would wrap.
std::size_t AreaFootprint::AlikeFrom(const AreaFootprint& other, std::size_t from, std::size_t triangles,
                                     std::uint32_t items, std::uint32_t batches) const {
    const std::size_t common = std::min(Triangles.size(), triangles + other.Triangles.size());
    // Alike until here, the two number the records and batches that they have met alike too, by where each first
    // appears; so each needs comparing only where it first appears.
    from = std::min(from, common);
    // What the first `from` triangles name counts as compared already, so only higher numbers are
    // looked up below.
    auto [itemsMet, batchesMet] = NamedBy(from);
    for (std::size_t place = from; place < common; ++place) {
        const Triangle& mine = Triangles[place];
        if (!IsSame(mine, other.Triangles[place - triangles])) return place;
        if (mine.Batch >= batchesMet) {
            if (!(Batches[mine.Batch] == other.Batches[mine.Batch - batches])) return place;
            if (mine.Batch == batchesMet) ++batchesMet;
        }
        for (const DrawVertex& corner : mine.Corners) {
            // NoPlace is the largest number and would pass for a record not met yet, so it has to
            // be ruled out before Items is indexed.
            if (corner.Item == NoPlace || corner.Item < itemsMet) continue;
            if (!IsSame(Items[corner.Item], other.Items[corner.Item - items])) return place;
            if (corner.Item == itemsMet) ++itemsMet;
        }
    }
    return common;
}

// `from` is rounded down to the start of its triangle, so 7 becomes 6 and a change to any corner
// remakes the whole triangle.
std::size_t AreaFootprint::Remake(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                                  std::vector<std::uint32_t>& places, std::uint32_t from, std::uint32_t until) {
    from -= from % 3;
    const std::size_t unchanged = CountBefore(from);
    if (Triangles.size() == Firsts.size()) return MakeFrom(list, area, areas, places, from, unchanged, true, until);
    // Without copies of the last triangles, none of theirs is kept, and the first that it lacks differs from what
    // takes its place, unless it lies before `from`.
    const Start start = StartOf(from);
    // With 10 triangles known, 4 copied and 6 before `from`, making starts at the fifth and finds
    // 4 alike, since there was no copy to compare it with. The 6 are unchanged by precondition, so
    // 6 is the answer.
    return std::max(unchanged, MakeFrom(list, area, areas, places, start.From, start.Kept, true, NoPlace));
}

// Firsts is brought up to date here without reading the list. With Firsts at 0, 6, 12 and the
// triangle at 6 leaving the area, it becomes 0, 12, the result is 1 and at most one copy stays. A
// triangle that changed but still touches leaves Firsts as it is, yet lowers the result too, as
// its copy may be out of date.
std::size_t AreaFootprint::Follow(const PixelArea& area, const TriangleAreas& areas) {
    std::size_t alike = Firsts.size();
    areas.VisitChangedIn(area, [&](std::uint32_t first) {
        const auto at = std::ranges::lower_bound(Firsts, first);
        const bool isIn = at != Firsts.end() && *at == first;
        const bool touches = areas.At(first).Overlaps(area);
        if (!isIn && !touches) return;
        // A triangle that comes or goes moves those after it, which lie past the first change anyway.
        alike = std::min(alike, static_cast<std::size_t>(at - Firsts.begin()));
        if (!touches) {
            Firsts.erase(at);
        } else if (!isIn) {
            Firsts.insert(at, first);
        }
    });
    // The result may exceed the number of copies, in which case none is dropped.
    ForgetCopiesFrom(alike);
    return alike;
}

void AreaFootprint::Complete(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                             std::vector<std::uint32_t>& places) {
    // The first triangle without a copy is where making resumes, so all present copies are kept.
    if (Triangles.size() < Firsts.size()) Make(list, area, areas, places, Firsts[Triangles.size()]);
}

// Numbering by first appearance puts whatever only the dropped triangles name at the ends of Items
// and Batches, so cutting the ends suffices. Firsts stays whole, which is how Complete knows what
// is lacking.
void AreaFootprint::ForgetCopiesFrom(std::size_t count) {
    if (count >= Triangles.size()) return;
    const Named named = NamedBy(count);
    Triangles.resize(count);
    NamedUpTo.resize(count);
    Items.resize(named.Items);
    ItemSources.resize(named.Items);
    Batches.resize(named.Batches);
}

AreaFootprint::Start AreaFootprint::StartOf(std::uint32_t from) const {
    const std::size_t before = CountBefore(from);
    if (before <= Triangles.size()) return {from, before};
    // The copies end before `from`, so making has to go back to the first triangle without one; a
    // later start would leave a gap in the prefix.
    return {Firsts[Triangles.size()], Triangles.size()};
}

bool AreaFootprint::BeginsAsMadeWhole(const AreaFootprint& whole) const {
    const std::size_t copied = Triangles.size();
    const Named named = NamedBy(copied);
    const auto begins = [](const auto& mine, const auto& theirs, std::size_t count) {
        // The size must match exactly, so leftovers beyond the count fail the test, and the check
        // against the other's size keeps std::equal from reading past its end.
        return mine.size() == count && count <= theirs.size() && std::equal(mine.begin(), mine.end(), theirs.begin());
    };
    return Firsts == whole.Firsts && begins(Triangles, whole.Triangles, copied) &&
           begins(NamedUpTo, whole.NamedUpTo, copied) && begins(Items, whole.Items, named.Items) &&
           begins(ItemSources, whole.ItemSources, named.Items) && begins(Batches, whole.Batches, named.Batches);
}

// Unlike ForgetCopiesFrom this shortens Firsts as well, so the dropped triangles are no longer
// known to be in the area. Items, ItemSources and Batches keep their lengths.
void AreaFootprint::Truncate(std::size_t triangles) {
    Triangles.resize(std::min(Triangles.size(), triangles));
    Firsts.resize(Triangles.size());
    NamedUpTo.resize(Triangles.size());
}

// Needs Firsts in ascending order. With 0, 6, 12 the index 6 gives 1 and 7 gives 2.
std::size_t AreaFootprint::CountBefore(std::uint32_t index) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(Firsts, index) - Firsts.begin());
}

void AreaFootprint::Make(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                         std::vector<std::uint32_t>& places, std::uint32_t from) {
    from -= from % 3;
    const Start start = StartOf(from);
    MakeFrom(list, area, areas, places, start.From, start.Kept, false, NoPlace);
}

// Works in two stretches when a tail may be kept: first up to `until`, then, only if the tail
// cannot stay, from there to the end of the list. The first `kept` triangles must already be
// copied and match the list.
std::size_t AreaFootprint::MakeFrom(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                                    std::vector<std::uint32_t>& places, std::uint32_t from, std::size_t kept,
                                    bool compares, std::uint32_t until) {
    // What it keeps names the records and batches that come first. The rest is written over what it held, which is
    // compared as it goes, while alike, with what comes in its place: the two number records and batches alike by
    // where each first appears, so each needs comparing only there.
    const auto [items, batches] = NamedBy(kept);
    const std::size_t heldTriangles = Triangles.size();
    const std::size_t heldItems = Items.size();
    const std::size_t heldBatches = Batches.size();
    std::size_t triangleCount = kept;
    std::uint32_t itemCount = items;
    std::uint32_t batchCount = batches;
    // Starting with a difference already found switches off every comparison below, as each first
    // asks whether one is still being looked for.
    std::optional<std::size_t> unlikeAt = compares ? std::nullopt : std::optional<std::size_t>(0);
    const auto batchOf = [&](std::uint32_t index) {
        // Finds the last batch that begins at or before the index: with batches at 0, 30 and 60,
        // index 29 gives 0 and 30 gives 1. An index before the first batch gives 0.
        const auto after = std::ranges::upper_bound(list.Batches, static_cast<int>(index), {}, &DrawBatch::FirstIndex);
        return static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - list.Batches.begin() - 1, 0));
    };
    // What it held of the triangles that begin from `until` on can stay as it is when those before come to name as
    // many records and batches, the same records in the same order, and end in the same batch: the triangles after
    // then name the same places as they did.
    const bool mayKeepTail = compares && until < list.Indices.size() && until > from;
    // These are taken before anything is written, because the making below overwrites Firsts and
    // NamedUpTo.
    const std::size_t heldBefore = mayKeepTail ? CountBefore(until) : 0;
    const Named heldNamed = NamedBy(heldBefore);
    const std::size_t heldLastBatch = heldBefore > 0 ? batchOf(Firsts[heldBefore - 1]) : 0;
    bool sourcesAlike = true;
    // Every place is NoPlace between footprints.
    if (places.size() < list.Items.size()) places.resize(list.Items.size(), NoPlace);
    // Records that the kept triangles name get their places back, so that later triangles naming
    // them reuse those numbers.
    for (std::uint32_t place = 0; place < items; ++place) places[ItemSources[place]] = place;
    // Writes over what it held, in place, so that what it keeps after `until` stays.
    const auto put = [](auto& values, std::size_t place, const auto& value) {
        if (place == values.size()) {
            values.push_back(value);
        } else {
            values[place] = value;
        }
    };
    const auto makeBetween = [&](std::uint32_t begin, std::size_t stop) {
        const std::size_t firstBatch = begin > 0 ? batchOf(begin) : 0;
        for (std::size_t batch = firstBatch; batch < list.Batches.size(); ++batch) {
            const DrawBatch& drawn = list.Batches[batch];
            if (static_cast<std::size_t>(drawn.FirstIndex) >= stop) break;
            std::uint32_t batchPlace = NoPlace;
            // A start in the middle of a batch continues the number that the last triangle before
            // it has. If a batch spans indices 0 to 29 and making starts at 12 after a triangle at
            // 9, a new number would list that batch twice.
            if (batch == firstBatch && triangleCount > 0 && batchOf(Firsts[triangleCount - 1]) == batch)
                batchPlace = Triangles[triangleCount - 1].Batch;
            const std::size_t end = std::min(list.BatchEnd(batch), stop);
            for (std::size_t first = areas.NextTouching(std::max<std::size_t>(drawn.FirstIndex, begin), end, area);
                 first + 3 <= end; first = areas.NextTouching(first + 3, end, area)) {
                const std::size_t place = triangleCount++;
                if (!unlikeAt && place >= heldTriangles) unlikeAt = place;
                // A batch gets its number only at its first triangle that touches the area, so
                // batches without one leave no gap.
                if (batchPlace == NoPlace) {
                    batchPlace = batchCount++;
                    if (batchPlace == Batches.size()) Batches.emplace_back();
                    BatchLook& look = Batches[batchPlace];
                    const std::uint64_t picture = drawn.Picture ? drawn.Picture->Version() : 0;
                    // Compared before the fields are overwritten, with the textures following one
                    // by one in the loop.
                    bool isSame = batchPlace < heldBatches && look.OwnProgram == drawn.OwnProgram &&
                                  look.Picture == picture &&
                                  look.MaterialTextures.size() == drawn.MaterialTextures.size();
                    look.OwnProgram = drawn.OwnProgram;
                    look.Picture = picture;
                    for (std::size_t texture = 0; texture < drawn.MaterialTextures.size(); ++texture) {
                        const Ref<Texture>& source = drawn.MaterialTextures[texture];
                        const std::uint64_t version = source ? source->Version() : 0;
                        if (texture < look.MaterialTextures.size()) {
                            isSame = isSame && look.MaterialTextures[texture] == version;
                            look.MaterialTextures[texture] = version;
                        } else {
                            look.MaterialTextures.push_back(version);
                        }
                    }
                    look.MaterialTextures.resize(drawn.MaterialTextures.size());
                    if (!unlikeAt && !isSame) unlikeAt = place;
                }
                Triangle triangle;
                triangle.Batch = batchPlace;
                for (int corner = 0; corner < 3; ++corner) {
                    DrawVertex vertex = list.Vertices[list.Indices[first + corner]];
                    if (vertex.Item < list.Items.size()) {
                        std::uint32_t& itemPlace = places[vertex.Item];
                        // First naming of this record, which fixes its number; later corners find
                        // it in `places`.
                        if (itemPlace == NoPlace) {
                            itemPlace = itemCount++;
                            const DrawItem& item = list.Items[vertex.Item];
                            if (itemPlace == Items.size()) {
                                Items.push_back(item);
                                if (!unlikeAt) unlikeAt = place;
                            } else {
                                if (!unlikeAt && (itemPlace >= heldItems || !IsSame(Items[itemPlace], item)))
                                    unlikeAt = place;
                                Items[itemPlace] = item;
                            }
                            // Has to read the old source before `put` replaces it. Equal records
                            // from other positions in the list still count as a change here, since
                            // the tail's places would then stand for different sources.
                            sourcesAlike =
                                sourcesAlike && itemPlace < ItemSources.size() && ItemSources[itemPlace] == vertex.Item;
                            put(ItemSources, itemPlace, vertex.Item);
                        }
                        vertex.Item = itemPlace;
                    } else {
                        // Any item number outside the list becomes the same NoPlace, so such
                        // vertices do not differ by that number.
                        vertex.Item = NoPlace;
                    }
                    triangle.Corners[corner] = vertex;
                }
                if (place == Triangles.size()) {
                    Triangles.push_back(triangle);
                } else {
                    if (!unlikeAt && !IsSame(Triangles[place], triangle)) unlikeAt = place;
                    Triangles[place] = triangle;
                }
                put(Firsts, place, static_cast<std::uint32_t>(first));
                put(NamedUpTo, place, Named{itemCount, batchCount});
            }
        }
    };
    makeBetween(from, mayKeepTail ? until : list.Indices.size());
    // If 4 triangles lay before `until` and 5 do now, the tail would have to move by one, so it is
    // made again. The batch is checked because the tail's first triangle either shares the number
    // of the one before it or begins a new one.
    const bool keepsTail = mayKeepTail && triangleCount == heldBefore && itemCount == heldNamed.Items &&
                           batchCount == heldNamed.Batches && sourcesAlike &&
                           (triangleCount == 0 || batchOf(Firsts[triangleCount - 1]) == heldLastBatch);
    if (mayKeepTail && !keepsTail) makeBetween(until, list.Indices.size());
    // Must run before either return, so that the next footprint finds every place empty. Only the
    // records numbered here were entered, so clearing these is enough.
    for (std::uint32_t place = 0; place < itemCount; ++place) places[ItemSources[place]] = NoPlace;
    // The counts reach only up to `until` here, so the resizing below would cut off the tail that
    // was kept.
    if (keepsTail) return unlikeAt.value_or(heldTriangles);
    Triangles.resize(triangleCount);
    Firsts.resize(triangleCount);
    NamedUpTo.resize(triangleCount);
    Items.resize(itemCount);
    ItemSources.resize(itemCount);
    Batches.resize(batchCount);
    // Without a difference the shorter length decides: 8 made over 10 held gives 8.
    return unlikeAt.value_or(std::min(triangleCount, heldTriangles));
}

}  // namespace Velkor
