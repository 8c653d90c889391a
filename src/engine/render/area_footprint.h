#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/triangle_areas.h"

namespace Velkor {

/// The triangles of a list that touch a small area of the screen, in their order, in a form that can be compared with
/// those of another list: records and batches are numbered by where they first appear.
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
    std::vector<Triangle> Triangles;
    std::vector<DrawItem> Items;
    std::vector<BatchLook> Batches;
    /// Where each triangle begins among the list's indices, and where each record lies among the list's.
    std::vector<std::uint32_t> Firsts;
    std::vector<std::uint32_t> ItemSources;
    /// How many records and batches the triangles up to each, and it, name: those first named after it come later in
    /// Items and Batches.
    struct Named {
        std::uint32_t Items = 0;
        std::uint32_t Batches = 0;

        bool operator==(const Named&) const = default;
    };
    std::vector<Named> NamedUpTo;

    /// Makes it that of the list's triangles that touch the area, keeping those of its own that begin before `from`:
    /// they must be the list's that do. `places`, kept from one footprint to the next so as not to be made anew, is
    /// NoPlace wherever it reaches before and after.
    void Make(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
              std::vector<std::uint32_t>& places, std::uint32_t from = 0);
    /// Makes it anew from `from` on as Make does, and says how many triangles from the first it has alike with what it
    /// was, which it finds as it writes over that. The list's triangles from `until` on, when it lies within the list,
    /// must be those that it was made from and touch the area as they did: what it holds of them is then kept as it
    /// stands where those before name what they named.
    std::size_t Remake(const DrawList& list, const PixelArea& area, const TriangleAreas& areas,
                       std::vector<std::uint32_t>& places, std::uint32_t from, std::uint32_t until = NoPlace);
    /// How many triangles from the first the two have alike, given that the first `from` are.
    std::size_t Alike(const AreaFootprint& other, std::size_t from = 0) const;
    void Truncate(std::size_t triangles);
    /// How many of its triangles begin before that index of the list.
    std::size_t CountBefore(std::uint32_t index) const;

    bool operator==(const AreaFootprint&) const = default;

private:
    /// What the first `count` triangles name.
    Named NamedBy(std::size_t count) const { return count == 0 ? Named{} : NamedUpTo[count - 1]; }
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
