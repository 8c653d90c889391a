#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"

namespace Velkor::Quillo::View {

/// The room that is left in a word cloud, as rectangles that may overlap.
class WordCloudSpace {
public:
    explicit WordCloudSpace(Vector2 size) : EmptySpaceList_{{0, 0, size.x, size.y}} {}

    const std::vector<Rect>& EmptySpaceList() const { return EmptySpaceList_; }
    /// The rectangle in which a word of that size could be drawn largest; nothing when no room is left.
    std::optional<Rect> BestFor(Vector2 wordSize) const;
    void Occupy(const Rect& word);

private:
    void Slice(const Rect& word);
    void Merge();
    void DeleteDuplicates();

    std::vector<Rect> EmptySpaceList_;
};

}  // namespace Velkor::Quillo::View
