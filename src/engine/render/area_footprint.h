#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/triangle_areas.h"

namespace Velkor {

/// The triangles of a list that touch a small area of the screen, in their order, in a form that can be compared with
/// those of another list: records and batches are numbered by where they first appear. Where every one of them begins
/// is known; the copies may be only of the first of them, as after it follows a list's changes (Follow).
struct AreaFootprint {
    /// The place of a record that a vertex does not name.
    static constexpr std::uint32_t NoPlace = ~0u;

    struct Triangle {
        std::array<DrawVertex, 3> Corners;  ///< Each `Item` is a place in Items.
        std::uint32_t Batch = 0;            ///< A place in Batches.

        bool operator==(const Triangle&) const = default;
    };
    /// What a batch draws with; textures by their versions, which differ between any two pictures.
    struct BatchLook {
        const Shader* OwnProgram = nullptr;
        std::uint64_t Picture = 0;
        std::vector<std::uint64_t> MaterialTextures;

        bool operator==(const BatchLook&) const = default;
    };
    /// Copies of the first of its triangles, and of the records and batches that they name.
    std::vector<Triangle> Triangles;
    std::vector<DrawItem> Items;
    std::vector<BatchLook> Batches;
    /// Where each of its triangles begins among the list's indices, those that it holds no copy of too, and where each
    /// record lies among the list's.
    std::vector<std::uint32_t> Firsts;
    std::vector<std::uint32_t> ItemSources;
    /// How many records and batches the copied triangles up to each, and it, name: those first named after it come
    /// later in Items and Batches.
    struct Named {
        std::uint32_t Items = 0;
        std::uint32_t Batches = 0;

        bool operator==(const Named&) const = default;
    };
    std::vector<Named> NamedUpTo;

    /// Makes it that of the list's triangles that touch the area, with a copy of each, keeping the copies of its own
    /// that begin before `from`: they must be of the list's that do. `places`, kept from one footprint to the next so
    /// as not to be made anew, is NoPlace wherever it reaches before and after.
    void Make(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
              std::vector<std::uint32_t>& places, std::uint32_t from = 0);
    /// Makes it anew from `from` on as Make does, and says how many triangles from the first it has alike with what it
    /// was, which it finds as it writes over its copies; those before `from` must be as they were, and a triangle that
    /// it held no copy of counts as alike only there. The list's triangles from `until` on, when it lies within the
    /// list, must be those that it was made from and touch the area as they did: when it holds copies of every one,
    /// those of them are then kept as they stand where those before name what they named.
    std::size_t Remake(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                       std::vector<std::uint32_t>& places, std::uint32_t from, std::uint32_t until = NoPlace);
    /// Follows the changes of a list that it was the footprint of: the triangles that the areas found from the runs
    /// rewritten since (TriangleAreas::VisitChangedIn), which must all know which of their triangles changed, are the
    /// only ones that changed, or came into the area or left it. Says how many triangles from the first are as they
    /// were, before the first of those that touched the area or touch it now, and keeps the copies of no more.
    std::size_t Follow(const PixelArea& area, const TriangleAreas& areas);
    /// Makes the copies that it lacks, of the list's triangles that it says begin where they do.
    void Complete(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                  std::vector<std::uint32_t>& places);
    /// How many triangles from the first the two have alike among those that both hold copies of, given that the first
    /// `from` are.
    std::size_t Alike(const AreaFootprint& other, std::size_t from = 0) const;
    void Truncate(std::size_t triangles);
    /// How many of its triangles begin before that index of the list.
    std::size_t CountBefore(std::uint32_t index) const;
    /// Whether its triangles begin where those of another, made whole from the same list, do, and it holds what that
    /// holds of as many of them as it holds copies of.
    bool BeginsAsMadeWhole(const AreaFootprint& whole) const;

    bool operator==(const AreaFootprint&) const = default;

private:
    /// What the first `count` triangles name.
    Named NamedBy(std::size_t count) const { return count == 0 ? Named{} : NamedUpTo[count - 1]; }
    /// Keeps the copies of no more than the first `count` triangles.
    void ForgetCopiesFrom(std::size_t count);
    /// Where to make it anew from, on the way to `from`, and how many triangles that keeps: no more than it holds
    /// copies of.
    struct Start {
        std::uint32_t From = 0;
        std::size_t Kept = 0;
    };
    Start StartOf(std::uint32_t from) const;
    /// Make, given the first of the index and how many triangles that keeps; when it `compares`, how many triangles
    /// from the first it has alike with what it was, and it may keep what it held from `until` on as Remake does.
    std::size_t MakeFrom(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                         std::vector<std::uint32_t>& places, std::uint32_t from, std::size_t kept, bool compares,
                         std::uint32_t until);
    /// How many triangles from the first this has alike with the other, given that the first `from` are, where the
    /// other holds only what comes from its `triangles`th triangle, `items`th record and `batches`th batch on.
    std::size_t AlikeFrom(const AreaFootprint& other, std::size_t from, std::size_t triangles, std::uint32_t items,
                          std::uint32_t batches) const;
};

}  // namespace Velkor
