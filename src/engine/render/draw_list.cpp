#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velkor {
namespace {

/// Batches that differ only in where their indices start are drawn alike.
bool IsDrawnAlike(const DrawBatch& before, const DrawBatch& after) {
    return before.OwnProgram == after.OwnProgram && before.Picture == after.Picture &&
           before.MaterialTextures == after.MaterialTextures;
}

std::size_t BatchEnd(const DrawList& list, std::size_t batch) {
    return batch + 1 < list.Batches.size() ? static_cast<std::size_t>(list.Batches[batch + 1].FirstIndex)
                                           : list.Indices.size();
}

}  // namespace

void PixelArea::Include(const PixelArea& other) {
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

void PixelArea::ClampTo(glm::ivec2 size) {
    Min = glm::clamp(Min, glm::ivec2(0), size);
    Max = glm::clamp(Max, glm::ivec2(0), size);
}

void ChangedAreas::Include(PixelArea area) {
    if (area.IsEmpty()) return;
    for (auto other = Areas_.begin(); other != Areas_.end();) {
        if (!other->Overlaps(area)) {
            ++other;
            continue;
        }
        area.Include(*other);
        Areas_.erase(other);
        other = Areas_.begin();  // The grown area may now overlap one that it missed.
    }
    Areas_.push_back(area);
    if (Areas_.size() <= Most) return;

    std::size_t first = 0;
    std::size_t second = 1;
    long long leastAdded = -1;
    for (std::size_t i = 0; i < Areas_.size(); ++i) {
        for (std::size_t j = i + 1; j < Areas_.size(); ++j) {
            PixelArea joined = Areas_[i];
            joined.Include(Areas_[j]);
            const long long added = joined.Pixels() - Areas_[i].Pixels() - Areas_[j].Pixels();
            if (leastAdded >= 0 && added >= leastAdded) continue;
            leastAdded = added;
            first = i;
            second = j;
        }
    }
    PixelArea joined = Areas_[first];
    joined.Include(Areas_[second]);
    Areas_.erase(Areas_.begin() + static_cast<std::ptrdiff_t>(second));
    Areas_.erase(Areas_.begin() + static_cast<std::ptrdiff_t>(first));
    Include(joined);
}

void ChangedAreas::ClampTo(glm::ivec2 size) {
    for (PixelArea& area : Areas_) area.ClampTo(size);
    std::erase_if(Areas_, [](const PixelArea& area) { return area.IsEmpty(); });
}

long long ChangedAreas::Pixels() const {
    long long pixels = 0;
    for (const PixelArea& area : Areas_) pixels += area.Pixels();
    return pixels;
}

PixelArea TriangleArea(const DrawList& list, std::size_t firstIndex) {
    Vector2 low(INFINITY);
    Vector2 high(-INFINITY);
    for (std::size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const Vector2 position = list.Vertices[list.Indices[corner]].Position;
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    // A pixel is drawn when its centre is inside; a pixel more on each side leaves room for the rasteriser's rounding.
    // Positions that are not numbers could land anywhere.
    if (!std::isfinite(low.x + low.y + high.x + high.y)) return {glm::ivec2(-1 << 30), glm::ivec2(1 << 30)};
    const Vector2 limit(1 << 30);
    low = glm::clamp(glm::floor(low) - 1.f, -limit, limit);
    high = glm::clamp(glm::ceil(high) + 1.f, -limit, limit);
    return {glm::ivec2(low), glm::ivec2(high)};
}

bool IsShown(const DrawList& list, std::size_t firstIndex) {
    for (std::size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        if (list.Vertices[list.Indices[corner]].Color[3] != 0) return true;
    }
    return false;
}

std::optional<ChangedAreas> ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size) {
    if (before.Batches.size() != after.Batches.size()) return std::nullopt;
    for (std::size_t batch = 0; batch < after.Batches.size(); ++batch) {
        if (!IsDrawnAlike(before.Batches[batch], after.Batches[batch])) return std::nullopt;
    }

    // A vertex is the same when it names an equal record, wherever that is in the list: a drawing that comes or goes
    // moves the records of those after it. Each record is compared with the one it stood for once.
    struct Comparison {
        std::uint32_t Before = ~0u;
        bool IsSame = false;
    };
    std::vector<Comparison> items(after.Items.size());
    const auto isSameItem = [&](std::uint32_t was, std::uint32_t is) {
        if (was >= before.Items.size() || is >= after.Items.size()) return false;
        Comparison& comparison = items[is];
        if (comparison.Before != was) comparison = {was, before.Items[was] == after.Items[is]};
        return comparison.IsSame;
    };
    const auto isSameTriangle = [&](std::size_t beforeIndex, std::size_t afterIndex) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            DrawVertex was = before.Vertices[before.Indices[beforeIndex + corner]];
            const DrawVertex& is = after.Vertices[after.Indices[afterIndex + corner]];
            if (!isSameItem(was.Item, is.Item)) return false;
            was.Item = is.Item;
            if (!(was == is)) return false;
        }
        return true;
    };

    ChangedAreas changed;
    const auto include = [&](const DrawList& list, std::size_t first, std::size_t end) {
        for (; first + 3 <= end; first += 3) {
            if (IsShown(list, first)) changed.Include(TriangleArea(list, first));
        }
    };
    for (std::size_t batch = 0; batch < after.Batches.size(); ++batch) {
        const std::size_t beforeFirst = before.Batches[batch].FirstIndex;
        const std::size_t afterFirst = after.Batches[batch].FirstIndex;
        const std::size_t beforeCount = BatchEnd(before, batch) - beforeFirst;
        const std::size_t afterCount = BatchEnd(after, batch) - afterFirst;
        if (beforeCount == afterCount) {
            // Triangles that changed in place.
            for (std::size_t offset = 0; offset + 3 <= afterCount; offset += 3) {
                if (isSameTriangle(beforeFirst + offset, afterFirst + offset)) continue;
                include(before, beforeFirst + offset, beforeFirst + offset + 3);
                include(after, afterFirst + offset, afterFirst + offset + 3);
            }
            continue;
        }
        // Triangles came or went. The shorter batch is taken as alike to the longer one up to a point, and to the
        // longer one's triangles that many further on after it; those in between came or went. Any point would do,
        // since what is unlike is drawn again either way: the one that leaves the fewest unlike is taken, so that a
        // drawing that appears does not bring back all that lies between it and another that changes.
        const bool grew = afterCount > beforeCount;
        const std::size_t shortFirst = grew ? beforeFirst : afterFirst;
        const std::size_t longFirst = grew ? afterFirst : beforeFirst;
        const std::size_t shorter = std::min(beforeCount, afterCount) / 3;
        const std::size_t extra = std::max(beforeCount, afterCount) / 3 - shorter;
        const auto isAlike = [&](std::size_t shortTriangle, std::size_t longTriangle) {
            const std::size_t shortIndex = shortFirst + 3 * shortTriangle;
            const std::size_t longIndex = longFirst + 3 * longTriangle;
            return grew ? isSameTriangle(shortIndex, longIndex) : isSameTriangle(longIndex, shortIndex);
        };
        std::vector<bool> isAlikeInPlace(shorter);
        std::vector<bool> isAlikeFurther(shorter);
        // How many of the shorter batch's triangles from each on are unlike those `extra` further on.
        std::vector<std::size_t> unlikeFrom(shorter + 1, 0);
        for (std::size_t triangle = shorter; triangle-- > 0;) {
            isAlikeInPlace[triangle] = isAlike(triangle, triangle);
            isAlikeFurther[triangle] = isAlike(triangle, triangle + extra);
            unlikeFrom[triangle] = unlikeFrom[triangle + 1] + (isAlikeFurther[triangle] ? 0 : 1);
        }
        std::size_t point = 0;
        std::size_t fewest = unlikeFrom[0];
        for (std::size_t triangle = 0, unlikeBefore = 0; triangle < shorter; ++triangle) {
            unlikeBefore += isAlikeInPlace[triangle] ? 0 : 1;
            if (unlikeBefore + unlikeFrom[triangle + 1] < fewest) {
                fewest = unlikeBefore + unlikeFrom[triangle + 1];
                point = triangle + 1;
            }
        }
        const DrawList& shortList = grew ? before : after;
        const DrawList& longList = grew ? after : before;
        const auto includeTriangle = [&](const DrawList& list, std::size_t first, std::size_t triangle) {
            include(list, first + 3 * triangle, first + 3 * triangle + 3);
        };
        for (std::size_t triangle = 0; triangle < shorter; ++triangle) {
            const bool isBefore = triangle < point;
            if (isBefore ? isAlikeInPlace[triangle] : isAlikeFurther[triangle]) continue;
            includeTriangle(shortList, shortFirst, triangle);
            includeTriangle(longList, longFirst, isBefore ? triangle : triangle + extra);
        }
        include(longList, longFirst + 3 * point, longFirst + 3 * (point + extra));
    }
    changed.ClampTo(size);
    return changed;
}

}  // namespace Velkor
