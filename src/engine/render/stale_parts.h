#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/window_pixels.h"

namespace Velkor {

/// What a window shows, in the screen's pixels, that parts made on the processor put there and its back buffer lacks,
/// latest last; and the buffers of such parts that are done with, for the parts to come, which spares the allocator
/// a few buffers in every frame at rest.
class StaleParts {
public:
    /// Keeps no spare buffer larger than that.
    explicit StaleParts(std::size_t mostSpareBytes) : MostSpareBytes_(mostSpareBytes) {}

    const std::vector<ComposedPart>& Parts() const { return Parts_; }
    /// The stale part into which one made in that area can be written, or -1.
    int Holding(const PixelArea& area) const;
    /// The stale part at that index, which Holding gave for an area, for a part made in that area to be written into
    /// its pixels in place, rather than noted.
    ComposedPart& Rewrite(int holding);
    /// Records that the window shows these pixels of that area now: RGBA rows from the bottom. Their buffer is kept, or
    /// taken back for the parts to come.
    void Note(const PixelArea& area, std::vector<std::uint8_t> pixels);
    /// The pixels that the window shows in an area that a part holds, in that part's buffer, which Note and Clear
    /// change; none when no single part shows them all.
    std::optional<PixelsToPut> Showing(const PixelArea& area) const;
    /// What Showing gives for an area inside one that Holding gave that stale part for, while no note or clear has
    /// come since: no later part overlaps it, so it shows the whole area.
    PixelsToPut ShownBy(int holding, const PixelArea& area) const;
    /// Counts the notes and clears, which change where the parts lie among Parts; one written in place does not.
    std::uint64_t Changes() const { return Changes_; }
    /// Copies into `pixels` what the parts show in an area that they cover, in RGBA rows from the bottom.
    void Read(const PixelArea& area, std::vector<std::uint8_t>& pixels) const;
    /// Forgets them all, once the back buffer holds what they show.
    void Clear();

    /// A buffer of that many bytes for the pixels of a part, which it then writes whole: that of one made before when
    /// there is one, of that size or else larger when there is, so that what it held is not cleared first for nothing.
    std::vector<std::uint8_t> Spare(std::size_t bytes);
    void Recycle(std::vector<std::uint8_t> pixels);

private:
    static constexpr std::size_t MostSpare = 16;

    std::size_t MostSpareBytes_ = 0;
    std::uint64_t Changes_ = 0;
    std::vector<ComposedPart> Parts_;
    std::vector<std::vector<std::uint8_t>> Spare_;
};

}  // namespace Velkor
