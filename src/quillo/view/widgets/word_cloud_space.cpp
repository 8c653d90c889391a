/*
 * Keeps a list of free rectangles in which words are placed. Occupying a word replaces the
 * rectangles it touches with the strips around it, then joins neighbours that line up and drops
 * repeats, so that the next search has larger candidates.
 */
#include "quillo/view/widgets/word_cloud_space.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"

namespace Velkor::Quillo::View {

namespace {

/// Sharing an edge is enough.
bool Touch(const Rect& a, const Rect& b) {
    return a.XMax() >= b.X && a.X <= b.XMax() && a.YMax() >= b.Y && a.Y <= b.YMax();
}

// Rectangles that touch and line up have a union with no area outside the two.
bool LineUp(const Rect& a, const Rect& b) {
    return (a.X == b.X && a.Width == b.Width) || (a.Y == b.Y && a.Height == b.Height);
}

}  // namespace

std::optional<Rect> WordCloudSpace::BestFor(Vector2 wordSize) const {
    std::optional<Rect> best;
    float bestScale = 0;
    for (const Rect& space : EmptySpaceList_) {
        if (space.IsEmpty()) continue;
        // The tighter side decides: a word of 50 by 10 in a space of 100 by 40 scales by 2, not 4.
        // A result below 1 still counts, and the caller shrinks the word.
        const float scale = std::min(space.Width / wordSize.x, space.Height / wordSize.y);
        if (scale < bestScale) continue;
        best = space;
        bestScale = scale;
    }
    return best;
}

void WordCloudSpace::Occupy(const Rect& word) {
    Slice(word);
    Merge();
    DeleteDuplicates();
}

void WordCloudSpace::Slice(const Rect& word) {
    std::vector<Rect> pieces;
    for (const Rect& space : EmptySpaceList_) {
        if (!Touch(word, space)) continue;
        // The strips span the whole space, so they overlap at its corners. A word of 4 by 2 at 2,
        // 3 in a 10 by 10 space leaves strips 3 high below, 5 high above, 2 wide on the left and 4
        // wide on the right.
        if (word.Y > space.Y) pieces.push_back({space.X, space.Y, space.Width, word.Y - space.Y});
        if (word.YMax() < space.YMax())
            pieces.push_back({space.X, word.YMax(), space.Width, space.YMax() - word.YMax()});
        if (word.X > space.X) pieces.push_back({space.X, space.Y, word.X - space.X, space.Height});
        if (word.XMax() < space.XMax())
            pieces.push_back({word.XMax(), space.Y, space.XMax() - word.XMax(), space.Height});
    }
    std::erase_if(EmptySpaceList_, [&](const Rect& space) { return Touch(word, space); });
    Lists::Append(EmptySpaceList_, pieces);
}

void WordCloudSpace::Merge() {
    const std::vector<Rect> spaces = std::exchange(EmptySpaceList_, {});
    std::vector<bool> merged(spaces.size());
    std::vector<Rect> unions;
    for (std::size_t a = 0; a < spaces.size(); ++a) {
        if (merged[a]) continue;
        for (std::size_t b = 0; b < spaces.size(); ++b) {
            if (b == a || merged[b] || !Touch(spaces[a], spaces[b]) || !LineUp(spaces[a], spaces[b])) continue;
            // The inner loop goes on after a match, so one space can form unions with several
            // others.
            unions.push_back(spaces[a].Union(spaces[b]));
            merged[a] = merged[b] = true;
        }
        if (!merged[a]) EmptySpaceList_.push_back(spaces[a]);
    }
    Lists::Append(EmptySpaceList_, unions);
}

void WordCloudSpace::DeleteDuplicates() {
    for (const Rect& space : std::exchange(EmptySpaceList_, {})) {
        const auto isSame = [&](const Rect& kept) {
            return Approximately(kept.Min(), space.Min()) && Approximately(kept.Size(), space.Size());
        };
        if (!Lists::Any(EmptySpaceList_, isSame)) EmptySpaceList_.push_back(space);
    }
}

}  // namespace Velkor::Quillo::View
