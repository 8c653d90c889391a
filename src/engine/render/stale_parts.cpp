#include "engine/render/stale_parts.h"

#include <algorithm>

#include "engine/render/bitmap.h"

namespace Velkor {

int StaleParts::Holding(const PixelArea& area) const {
    // The latest that overlaps the area must hold it, and no later one may overlap it, since the window shows the
    // latest of each pixel.
    for (std::size_t latest = Parts_.size(); latest-- > 0;) {
        if (!Parts_[latest].Area.Overlaps(area)) continue;
        if (!Parts_[latest].Area.Holds(area)) return -1;
        for (std::size_t later = latest + 1; later < Parts_.size(); ++later) {
            if (Parts_[later].Area.Overlaps(Parts_[latest].Area)) return -1;
        }
        return static_cast<int>(latest);
    }
    return -1;
}

ComposedPart& StaleParts::Rewrite(int holding) {
    // No later part overlaps one that holds an area, so that it stays where it is: the window shows what is written
    // into it.
    return Parts_[static_cast<std::size_t>(holding)];
}

void StaleParts::Note(const PixelArea& area, std::vector<std::uint8_t> pixels) {
    ++Changes_;
    // A part inside an older one is written into it, which then comes last; one of the same area, as a drawing that
    // changes in place makes in every frame, takes its place.
    if (const int holding = Holding(area); holding >= 0) {
        ComposedPart kept = std::move(Parts_[static_cast<std::size_t>(holding)]);
        Parts_.erase(Parts_.begin() + holding);
        if (kept.Area == area) {
            std::swap(kept.Pixels, pixels);
        } else {
            CopyArea(pixels.data(), area, kept.Pixels.data(), kept.Area, area);
        }
        Parts_.push_back(std::move(kept));
        Recycle(std::move(pixels));
        return;
    }
    std::erase_if(Parts_, [&](ComposedPart& part) {
        if (!area.Holds(part.Area)) return false;
        Recycle(std::move(part.Pixels));
        return true;
    });
    Parts_.push_back({area, std::move(pixels)});
}

std::optional<PixelsToPut> StaleParts::Showing(const PixelArea& area) const {
    // The window shows the latest part of each pixel.
    const auto latest = std::ranges::find_if(Parts_.rbegin(), Parts_.rend(),
                                             [&](const ComposedPart& part) { return part.Area.Overlaps(area); });
    if (latest == Parts_.rend() || !latest->Area.Holds(area)) return std::nullopt;
    return ShownBy(static_cast<int>(Parts_.rend() - latest) - 1, area);
}

PixelsToPut StaleParts::ShownBy(int holding, const PixelArea& area) const {
    const ComposedPart& part = Parts_[static_cast<std::size_t>(holding)];
    const int rowPixels = part.Area.Size().x;
    const std::size_t first =
        static_cast<std::size_t>(area.Min.y - part.Area.Min.y) * rowPixels + (area.Min.x - part.Area.Min.x);
    return PixelsToPut{area, part.Pixels.data() + first * Bitmap::BytesPerPixel, rowPixels};
}

void StaleParts::Read(const PixelArea& area, std::vector<std::uint8_t>& pixels) const {
    pixels.resize(static_cast<std::size_t>(area.Pixels()) * Bitmap::BytesPerPixel);
    // The window shows the latest part of each pixel, so the older ones are copied first.
    for (const ComposedPart& part : Parts_) {
        if (!part.Area.Overlaps(area)) continue;
        const PixelArea common{glm::max(part.Area.Min, area.Min), glm::min(part.Area.Max, area.Max)};
        CopyArea(part.Pixels.data(), part.Area, pixels.data(), area, common);
    }
}

void StaleParts::Clear() {
    ++Changes_;
    for (ComposedPart& part : Parts_) Recycle(std::move(part.Pixels));
    Parts_.clear();
}

std::vector<std::uint8_t> StaleParts::Spare(std::size_t bytes) {
    // A part at rest comes again in the next frame as large as it was, and takes the buffer that it left; one that
    // grows a buffer has the bytes that it adds set first. So it takes the smallest that is large enough, or else the
    // largest.
    const auto fits = [bytes](const std::vector<std::uint8_t>& pixels) { return pixels.size() >= bytes; };
    auto best = Spare_.end();
    for (auto spare = Spare_.begin(); spare != Spare_.end(); ++spare) {
        const bool isBetter = best == Spare_.end() || (fits(*spare) ? !fits(*best) || spare->size() < best->size()
                                                                    : !fits(*best) && spare->size() > best->size());
        if (isBetter) best = spare;
        if (spare->size() == bytes) break;
    }
    std::vector<std::uint8_t> pixels;
    if (best != Spare_.end()) {
        pixels = std::move(*best);
        Spare_.erase(best);
    }
    pixels.resize(bytes);
    return pixels;
}

void StaleParts::Recycle(std::vector<std::uint8_t> pixels) {
    if (Spare_.size() < MostSpare && pixels.capacity() <= MostSpareBytes_) Spare_.push_back(std::move(pixels));
}

}  // namespace Velkor
