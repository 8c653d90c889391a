#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"

namespace Velkor {

/// Every pixel that each triangle of a draw list may touch, kept from one frame to the next, so that the few triangles
/// that touch a small part of the screen are found without looking at the rest: they are looked through in blocks,
/// each with the area that holds its triangles', which most parts do not touch.
class TriangleAreas {
public:
    /// Makes them those of the list's triangles, working out again only those of the runs rewritten when they were
    /// those of this list before.
    void Find(const DrawList& list, const RewrittenRuns* rewritten);
    /// Forgets whose they are: the list may change before they are found again.
    void Forget() { Of_ = nullptr; }

    /// The area of the triangle that begins at that index.
    const PixelArea& At(std::size_t firstIndex) const { return Areas_[firstIndex / 3]; }
    /// The first of the indices from `first` up to `end` that begins a triangle whose area overlaps `area`, or `end`.
    std::size_t NextTouching(std::size_t first, std::size_t end, const PixelArea& area) const {
        for (; first + 3 <= end; first += 3) {
            const std::size_t triangle = first / 3;
            const std::size_t block = triangle / TrianglesPerBlock;
            if (Blocks_[block].Overlaps(area)) {
                if (Areas_[triangle].Overlaps(area)) return first;
                continue;
            }
            // On from the block's end, at the same place in a triangle.
            const std::size_t blockEnd = (block + 1) * TrianglesPerBlock * 3;
            first += (blockEnd - first - 1) / 3 * 3;
        }
        return end;
    }
    /// Whether the area holds the whole of every triangle that touches it among the indices from `first` up to `end`.
    bool HoldsAllItTouches(const PixelArea& area, std::size_t first, std::size_t end) const;
    /// The indices from where the first of the runs rewritten since the last Find that touch the area begins up to
    /// where the last of them ends, on whole triangles, or from `end` to `end` when none does; nothing when the runs
    /// are not known. A run touches it where one of its triangles did or does, or, when it knows which of them changed,
    /// one of those. The list's triangles outside the runs are as they were, and so are their areas. Whether every one
    /// of those runs knows which of its triangles changed.
    struct Span {
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        bool KnowsChanged = true;
    };
    std::optional<Span> RewrittenIn(const PixelArea& area, std::uint32_t end) const;
    /// Calls `visit` with where each triangle begins that changed in the runs rewritten since the last Find that touch
    /// the area, when they all know it (RewrittenIn). A triangle that changed in two runs, as one written again twice
    /// between two frames, may come twice. The others of those runs, and of the list, are as they were.
    /// Those that neither touched the area nor touch it now are left out.
    template <class Visit>
    void VisitChangedIn(const PixelArea& area, Visit&& visit) const {
        for (const RewrittenRun& run : RewrittenRuns_) {
            if (!run.Area.Overlaps(area)) continue;
            for (std::uint32_t changed = run.FirstChanged; changed < run.EndChanged; ++changed) {
                if (Changed_[changed].Reach.Overlaps(area)) visit(Changed_[changed].First);
            }
        }
    }

private:
    static constexpr std::size_t TrianglesPerBlock = 32;

    /// Makes each of these blocks the area that holds those of its triangles.
    void FindBlocks(std::size_t firstBlock, std::size_t endBlock);

    std::vector<PixelArea> Areas_;
    std::vector<PixelArea> Blocks_;
    const DrawList* Of_ = nullptr;
    /// The runs of the list's indices rewritten before the last Find, each with the area that its triangles, or those
    /// of them that changed when it knows which, touched then or touch now; known only when the areas were worked out
    /// from those found before.
    struct RewrittenRun {
        std::uint32_t First = 0;
        /// Where the last triangle that it touches ends.
        std::uint32_t End = 0;
        PixelArea Area;
        /// Whether its changed triangles are known: those that begin where Changed_ says from `FirstChanged` up to
        /// `EndChanged`.
        bool KnowsChanged = false;
        std::uint32_t FirstChanged = 0;
        std::uint32_t EndChanged = 0;
    };
    std::vector<RewrittenRun> RewrittenRuns_;
    /// Where a triangle that changed begins, and the area that it touched then or touches now.
    struct Change {
        std::uint32_t First = 0;
        PixelArea Reach;
    };
    std::vector<Change> Changed_;
    /// The blocks that the last Find made again, kept so as not to be made anew.
    std::vector<std::size_t> ChangedBlocks_;
    bool KnowsRewritten_ = false;
};

}  // namespace Velkor
