#include "engine/render/stale_parts.h"

#include <algorithm>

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

void StaleParts::Note(const PixelArea& area, const std::vector<std::uint8_t>& pixels) {
    // A part inside an older one is written into it, which then comes last.
    if (const int holding = Holding(area); holding >= 0) {
        ComposedPart kept = std::move(Parts_[static_cast<std::size_t>(holding)]);
        Parts_.erase(Parts_.begin() + holding);
        CopyArea(pixels.data(), area, kept.Pixels.data(), kept.Area, area);
        Parts_.push_back(std::move(kept));
        return;
    }
    std::erase_if(Parts_, [&](ComposedPart& part) {
        if (!area.Holds(part.Area)) return false;
        Recycle(std::move(part.Pixels));
        return true;
    });
    ComposedPart& part = Parts_.emplace_back(area, Spare());
    part.Pixels.assign(pixels.begin(), pixels.end());
}

void StaleParts::Clear() {
    for (ComposedPart& part : Parts_) Recycle(std::move(part.Pixels));
    Parts_.clear();
}

std::vector<std::uint8_t> StaleParts::Spare() {
    if (Spare_.empty()) return {};
    std::vector<std::uint8_t> pixels = std::move(Spare_.back());
    Spare_.pop_back();
    return pixels;
}

void StaleParts::Recycle(std::vector<std::uint8_t> pixels) {
    if (Spare_.size() < MostSpare && pixels.capacity() <= MostSpareBytes_) Spare_.push_back(std::move(pixels));
}

}  // namespace Velkor
