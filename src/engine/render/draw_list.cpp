#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/bitmap.h"

namespace Velkor {
namespace {

/// Batches that differ only in where their indices start are drawn alike.
bool IsDrawnAlike(const DrawBatch& before, const DrawBatch& after) {
    return before.OwnProgram == after.OwnProgram && before.Picture == after.Picture &&
           before.MaterialTextures == after.MaterialTextures;
}

/// Triangles are paired by a cruder rule beyond this many come or gone between two runs, or this many in all between
/// the runs' common beginning and end, since the search takes the longer the more it has to search.
constexpr int MostPairedEdits = 192;
constexpr int MostPairedTriangles = 2048;
constexpr int ComparisonsPerPairedTriangle = 5;

/// Which of `before` triangles and of `after` triangles stay, in order, in the shortest way from one run to the other
/// that takes triangles away and adds others (by Myers' greedy search); nothing when that is more than `most` steps or
/// more triangles than it searches. `isSame(i, j)` compares the i-th triangle before with the j-th after.
template <class Same>
std::optional<std::pair<std::vector<bool>, std::vector<bool>>> PairTriangles(int before, int after, int most,
                                                                             const Same& isSame) {
    int head = 0;
    while (head < before && head < after && isSame(head, head)) ++head;
    int tail = 0;
    while (head + tail < before && head + tail < after && isSame(before - 1 - tail, after - 1 - tail)) ++tail;
    const int gone = before - head - tail;
    const int come = after - head - tail;
    if (gone + come > MostPairedTriangles) return std::nullopt;
    const int reach = std::min(most, gone + come);
    // The search only pays when triangles stay in other places, as they do after a drawing that went or came, and not
    // when all of them moved, as a scroll moves them: a few of those that come are first looked for nearby.
    bool staysElsewhere = gone == 0 || come == 0;
    for (int probe = 1; probe <= 3 && !staysElsewhere; ++probe) {
        const int is = head + come * probe / 4;
        for (int was = std::max(head, is - reach); was <= std::min(head + gone - 1, is + reach); ++was) {
            if ((was != is || gone != come) && isSame(was, is)) {
                staysElsewhere = true;
                break;
            }
        }
    }
    if (!staysElsewhere) return std::nullopt;

    const int middle = reach + 1;
    std::vector<int> furthest(2 * reach + 3, 0);
    std::vector<std::vector<int>> steps;
    // Each comparison is counted, so that runs that differ in many places give up early.
    const int mostComparisons = ComparisonsPerPairedTriangle * (gone + come) + MostPairedEdits * MostPairedEdits / 16;
    int comparisons = 0;
    const auto isSameBetween = [&](int x, int y) {
        ++comparisons;
        return isSame(head + x, head + y);
    };
    int found = -1;
    for (int step = 0; step <= reach && found < 0; ++step) {
        steps.push_back(furthest);
        for (int diagonal = -step; diagonal <= step; diagonal += 2) {
            const bool adds = diagonal == -step ||
                              (diagonal != step && furthest[middle + diagonal - 1] < furthest[middle + diagonal + 1]);
            int x = adds ? furthest[middle + diagonal + 1] : furthest[middle + diagonal - 1] + 1;
            int y = x - diagonal;
            while (x < gone && y < come && isSameBetween(x, y)) ++x, ++y;
            if (comparisons > mostComparisons) return std::nullopt;
            furthest[middle + diagonal] = x;
            if (x >= gone && y >= come) {
                found = step;
                break;
            }
        }
    }
    if (found < 0) return std::nullopt;

    std::pair<std::vector<bool>, std::vector<bool>> stays{std::vector<bool>(before, true),
                                                          std::vector<bool>(after, true)};
    std::fill_n(stays.first.begin() + head, gone, false);
    std::fill_n(stays.second.begin() + head, come, false);
    int x = gone;
    int y = come;
    for (int step = found; step > 0; --step) {
        const std::vector<int>& earlier = steps[step];
        const int diagonal = x - y;
        const bool adds =
            diagonal == -step || (diagonal != step && earlier[middle + diagonal - 1] < earlier[middle + diagonal + 1]);
        const int fromX = adds ? earlier[middle + diagonal + 1] : earlier[middle + diagonal - 1];
        const int fromY = fromX - (adds ? diagonal + 1 : diagonal - 1);
        for (const int startX = adds ? fromX : fromX + 1; x > startX; --x, --y)
            stays.first[head + x - 1] = stays.second[head + y - 1] = true;
        x = fromX;
        y = fromY;
    }
    for (; x > 0; --x, --y) stays.first[head + x - 1] = stays.second[head + y - 1] = true;
    return stays;
}

}  // namespace

void PixelArea::ClampTo(glm::ivec2 size) {
    Min = glm::clamp(Min, glm::ivec2(0), size);
    Max = glm::clamp(Max, glm::ivec2(0), size);
}

void CopyArea(const std::uint8_t* from, const PixelArea& fromArea, std::uint8_t* to, const PixelArea& toArea,
              const PixelArea& area) {
    constexpr std::size_t Channels = Bitmap::BytesPerPixel;
    const auto rowBytes = static_cast<std::size_t>(area.Size().x) * Channels;
    const auto fromWidth = static_cast<std::size_t>(fromArea.Size().x);
    const auto toWidth = static_cast<std::size_t>(toArea.Size().x);
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        const std::size_t source =
            static_cast<std::size_t>(y - fromArea.Min.y) * fromWidth + (area.Min.x - fromArea.Min.x);
        const std::size_t target = static_cast<std::size_t>(y - toArea.Min.y) * toWidth + (area.Min.x - toArea.Min.x);
        std::memcpy(to + target * Channels, from + source * Channels, rowBytes);
    }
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
    // Nothing is drawn outside the graphic's mask, such as the part of a long word beyond the box that it scrolls in; a
    // pixel more on each side leaves room for the rounding there too. A triangle wholly outside it touches nothing. The
    // mask is that of the record that the last corner names, whose values GL keeps for the whole triangle.
    const std::uint32_t item = list.Vertices[list.Indices[firstIndex + 2]].Item;
    if (item < list.Items.size()) {
        const Vector4& clip = list.Items[item].Clip;
        if (std::isfinite(clip.x + clip.y + clip.z + clip.w)) {
            low = glm::max(low, glm::clamp(glm::floor(Vector2(clip.x, clip.y)) - 1.f, -limit, limit));
            high = glm::min(high, glm::clamp(glm::ceil(Vector2(clip.z, clip.w)) + 1.f, -limit, limit));
            high = glm::max(high, low);
        }
    }
    return {glm::ivec2(low), glm::ivec2(high)};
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
    // The vertices first, which differ more often and cost less to compare than their records.
    const auto isSameTriangle = [&](std::size_t beforeIndex, std::size_t afterIndex) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            DrawVertex was = before.Vertices[before.Indices[beforeIndex + corner]];
            const DrawVertex& is = after.Vertices[after.Indices[afterIndex + corner]];
            was.Item = is.Item;
            if (!(was == is)) return false;
        }
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t was = before.Vertices[before.Indices[beforeIndex + corner]].Item;
            if (!isSameItem(was, after.Vertices[after.Indices[afterIndex + corner]].Item)) return false;
        }
        return true;
    };

    ChangedAreas changed;
    const auto include = [&](const DrawList& list, std::size_t first, std::size_t end) {
        for (; first + 3 <= end; first += 3) {
            if (IsShown(list, first)) changed.Include(TriangleArea(list, first));
        }
    };
    // Marks what does not stay of each run, given which triangles stay.
    const auto includeGone = [&](const DrawList& list, std::size_t first, const std::vector<bool>& stays) {
        for (std::size_t triangle = 0; triangle < stays.size(); ++triangle) {
            if (!stays[triangle]) include(list, first + 3 * triangle, first + 3 * triangle + 3);
        }
    };
    for (std::size_t batch = 0; batch < after.Batches.size(); ++batch) {
        const std::size_t beforeFirst = before.Batches[batch].FirstIndex;
        const std::size_t afterFirst = after.Batches[batch].FirstIndex;
        const std::size_t beforeCount = before.BatchEnd(batch) - beforeFirst;
        const std::size_t afterCount = after.BatchEnd(batch) - afterFirst;
        const auto pair = [&](int most) {
            return PairTriangles(
                static_cast<int>(beforeCount / 3), static_cast<int>(afterCount / 3), most,
                [&](int was, int is) { return isSameTriangle(beforeFirst + 3 * was, afterFirst + 3 * is); });
        };
        if (beforeCount == afterCount) {
            // Triangles that changed in place, unless fewer came and went: one drawing that goes and another as large
            // that comes leave all that lies between them in other places.
            std::vector<bool> inPlace(afterCount / 3);
            int unlike = 0;
            for (std::size_t triangle = 0; triangle < inPlace.size(); ++triangle) {
                inPlace[triangle] = isSameTriangle(beforeFirst + 3 * triangle, afterFirst + 3 * triangle);
                unlike += inPlace[triangle] ? 0 : 1;
            }
            const auto stays = unlike > 1 ? pair(std::min(MostPairedEdits, 2 * unlike - 1)) : std::nullopt;
            includeGone(before, beforeFirst, stays ? stays->first : inPlace);
            includeGone(after, afterFirst, stays ? stays->second : inPlace);
            continue;
        }
        // Triangles came or went: what stays in order, such as what lies between one drawing that goes and another that
        // comes, is not drawn again.
        if (const auto stays = pair(MostPairedEdits)) {
            includeGone(before, beforeFirst, stays->first);
            includeGone(after, afterFirst, stays->second);
            continue;
        }
        // Too many came or went for that. The shorter batch is taken as alike to the longer one up to a point, and to
        // the longer one's triangles that many further on after it; those in between came or went. Any point would do,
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
