#include "engine/render/triangle_areas.h"

#include <algorithm>

namespace Velkor {

void TriangleAreas::Find(const DrawList& list, const RewrittenRuns* rewritten) {
    const std::size_t triangles = list.Indices.size() / 3;
    RewrittenRuns_.clear();
    Changed_.clear();
    KnowsRewritten_ = false;
    if (!rewritten || Of_ != &list || Areas_.size() != triangles) {
        Areas_.clear();
        for (std::size_t first = 0; first + 3 <= list.Indices.size(); first += 3)
            Areas_.push_back(TriangleArea(list, first));
        Of_ = &list;
        Blocks_.resize((triangles + TrianglesPerBlock - 1) / TrianglesPerBlock);
        FindBlocks(0, Blocks_.size());
        return;
    }
    // A run need not hold whole triangles, so every triangle that it touches is worked out again.
    // Each run's triangles touch what they touched before and what they touch now.
    // Where a run's changed triangles are known, their areas come with it, and its other triangles' are as they were:
    // the run reaches only where those that changed lay or lie.
    KnowsRewritten_ = true;
    ChangedBlocks_.clear();
    const auto changeBlocks = [&](std::size_t first, std::size_t end) {
        for (std::size_t block = first / TrianglesPerBlock; block <= (end - 1) / TrianglesPerBlock; ++block) {
            if (ChangedBlocks_.empty() || ChangedBlocks_.back() != block) ChangedBlocks_.push_back(block);
        }
    };
    for (const RewrittenRuns::Run& range : rewritten->Runs) {
        const std::size_t firstTriangle = range.First / 3;
        const std::size_t end = std::min<std::size_t>((range.End + 2) / 3, triangles);
        RewrittenRun& run =
            RewrittenRuns_.emplace_back(range.First, static_cast<std::uint32_t>(std::max(end, firstTriangle) * 3));
        if (range.KnowsChanged) {
            run.KnowsChanged = true;
            run.FirstChanged = static_cast<std::uint32_t>(Changed_.size());
            for (std::uint32_t i = range.FirstChanged; i < range.EndChanged; ++i) {
                const RewrittenRuns::ChangedTriangle& changed = rewritten->Changed[i];
                const std::size_t triangle = changed.FirstIndex / 3;
                Change& reach = Changed_.emplace_back(changed.FirstIndex, Areas_[triangle]);
                reach.Reach.Include(changed.Area);
                Areas_[triangle] = changed.Area;
                run.Area.Include(reach.Reach);
                changeBlocks(triangle, triangle + 1);
            }
            run.EndChanged = static_cast<std::uint32_t>(Changed_.size());
        } else {
            for (std::size_t triangle = firstTriangle; triangle < end; ++triangle) {
                run.Area.Include(Areas_[triangle]);
                Areas_[triangle] = TriangleArea(list, 3 * triangle);
                run.Area.Include(Areas_[triangle]);
            }
            if (firstTriangle < end) changeBlocks(firstTriangle, end);
        }
    }
    // A block that several runs reach, as the turning twinkles of one drawing do, is made again once.
    std::ranges::sort(ChangedBlocks_);
    const auto last = std::ranges::unique(ChangedBlocks_).begin();
    for (auto block = ChangedBlocks_.begin(); block != last; ++block) FindBlocks(*block, *block + 1);
}

void TriangleAreas::FindBlocks(std::size_t firstBlock, std::size_t endBlock) {
    for (std::size_t block = firstBlock; block < endBlock; ++block) {
        PixelArea area;
        const std::size_t end = std::min(Areas_.size(), (block + 1) * TrianglesPerBlock);
        for (std::size_t triangle = block * TrianglesPerBlock; triangle < end; ++triangle)
            area.Include(Areas_[triangle]);
        Blocks_[block] = area;
    }
}

bool TriangleAreas::HoldsAllItTouches(const PixelArea& area, std::size_t first, std::size_t end) const {
    for (first = NextTouching(first, end, area); first + 3 <= end; first = NextTouching(first + 3, end, area)) {
        if (!area.Holds(At(first))) return false;
    }
    return true;
}

std::optional<TriangleAreas::Span> TriangleAreas::RewrittenIn(const PixelArea& area, std::uint32_t end) const {
    if (!KnowsRewritten_) return std::nullopt;
    Span span{end, end};
    bool touches = false;
    for (const RewrittenRun& run : RewrittenRuns_) {
        if (!run.Area.Overlaps(area)) continue;
        span.First = std::min(span.First, run.First);
        span.End = touches ? std::max(span.End, run.End) : run.End;
        span.KnowsChanged = span.KnowsChanged && run.KnowsChanged;
        touches = true;
    }
    span.End = std::max(span.End, span.First);
    return span;
}

}  // namespace Velkor
