#include "engine/render/atlas.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "base/errors.h"

namespace Velkor {
namespace {

constexpr int LargestSide = 4096;
/// The clear pixels around each entry. Linear filtering reads up to half a texel beyond a region's edge when it is
/// drawn turned or scaled, and would otherwise mix in its neighbours, or what an emptied page left there.
constexpr int Gutter = 1;

/// The area that an entry and its gutter take.
Atlas::Region WithGutter(const Atlas::Region& region) {
    return {.Position = region.Position - Gutter, .Size = region.Size + 2 * Gutter};
}

/// The premultiplied pixels of an entry inside a clear frame as wide as the gutter.
std::vector<std::uint8_t> FramedPixels(const Bitmap& bitmap, bool isPremultiplied) {
    const int width = bitmap.Width + 2 * Gutter;
    const auto rowBytes = static_cast<std::size_t>(width) * Bitmap::BytesPerPixel;
    const auto sourceRowBytes = static_cast<std::size_t>(bitmap.Width) * Bitmap::BytesPerPixel;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(bitmap.Height + 2 * Gutter));
    for (int y = 0; y < bitmap.Height; ++y) {
        const std::uint8_t* source = bitmap.Pixels.data() + sourceRowBytes * static_cast<std::size_t>(y);
        std::uint8_t* target = pixels.data() + rowBytes * static_cast<std::size_t>(y + Gutter) +
                               static_cast<std::size_t>(Gutter) * Bitmap::BytesPerPixel;
        if (isPremultiplied) {
            std::copy_n(source, sourceRowBytes, target);
        } else {
            CopyPremultiplied(source, target, static_cast<std::size_t>(bitmap.Width));
        }
    }
    return pixels;
}
/// The index starts with this many places, a power of two, and doubles before it is half full.
constexpr std::size_t FirstIndexSize = 1024;

std::size_t Hash(const Atlas::Key& key) {
    std::uint64_t hash = key.first * 0x9E3779B97F4A7C15u ^ key.second;
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9u;
    return static_cast<std::size_t>(hash ^ hash >> 32);
}

/// A grown atlas shrinks once a frame would fill no more than this share of the smaller page. Far below what makes it
/// grow, so that it does not go back and forth.
constexpr std::int64_t RoomyShareDivisor = 4;

}  // namespace

void CopyPremultiplied(const std::uint8_t* source, std::uint8_t* target, std::size_t count) {
    for (std::size_t i = 0; i < count * Bitmap::BytesPerPixel; i += Bitmap::BytesPerPixel) {
        const int alpha = source[i + 3];
        for (int channel = 0; channel < 3; ++channel) {
            target[i + channel] = static_cast<std::uint8_t>((source[i + channel] * alpha + 127) / 255);
        }
        target[i + 3] = source[i + 3];
    }
}

Atlas& Atlas::Instance() {
    static Atlas atlas;
    return atlas;
}

void Atlas::BeginPainting() {
    ++Painting_;
    PaintedArea_ = 0;
    if (Used_) Used_->clear();
}

Atlas::Listing::Listing(std::vector<std::pair<Key, Region>>& used) : Outer_(std::exchange(Instance().Used_, &used)) {
    used.clear();
}

Atlas::Listing::~Listing() {
    Instance().Used_ = Outer_;
}

const Atlas::Region* Atlas::Use(const Key& key, Entry& entry) {
    if (Used_) Used_->emplace_back(key, entry.Area);
    if (std::exchange(entry.LastPainting, Painting_) != Painting_) {
        PaintedArea_ += static_cast<std::int64_t>(entry.Area.Size.x) * entry.Area.Size.y;
    }
    return &entry.Area;
}

Atlas::Entry* Atlas::Lookup(const Key& key) const {
    if (Index_.empty()) return nullptr;
    const std::size_t mask = Index_.size() - 1;
    for (std::size_t place = Hash(key) & mask;; place = (place + 1) & mask) {
        const Slot& slot = Index_[place];
        if (slot.Entry == NoEntry) return nullptr;
        if (slot.Of == key) return &EntryAt(slot.Entry);
    }
}

Atlas::Entry& Atlas::Store(const Key& key, const Entry& entry) {
    if (Entry* found = Lookup(key)) return *found = entry;
    if ((EntryCount_ + 1) * 2 > Index_.size()) GrowIndex();
    const std::size_t mask = Index_.size() - 1;
    std::size_t place = Hash(key) & mask;
    while (Index_[place].Entry != NoEntry) place = (place + 1) & mask;
    const auto number = static_cast<std::uint32_t>(EntryCount_++);
    if (number / ChunkSize == Chunks_.size()) Chunks_.push_back(std::make_unique<Entry[]>(ChunkSize));
    Index_[place] = {key, number};
    return EntryAt(number) = entry;
}

void Atlas::GrowIndex() {
    const std::size_t size = std::max(FirstIndexSize, Index_.size() * 2);
    const std::vector<Slot> old = std::exchange(Index_, std::vector<Slot>(size));
    const std::size_t mask = Index_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.Entry == NoEntry) continue;
        std::size_t place = Hash(slot.Of) & mask;
        while (Index_[place].Entry != NoEntry) place = (place + 1) & mask;
        Index_[place] = slot;
    }
}

const Atlas::Region* Atlas::Peek(const Key& key) const {
    const Entry* found = Lookup(key);
    return found ? &found->Area : nullptr;
}

const Atlas::Region* Atlas::Find(const Key& key) {
    Entry* found = Lookup(key);
    return found ? Use(key, *found) : nullptr;
}

const Atlas::Region* Atlas::Refind(const Key& key, const Region& found) {
    // Every region handed out is the area of an entry, its first member.
    static_assert(std::is_standard_layout_v<Entry> && offsetof(Entry, Area) == 0);
    return Use(key, *reinterpret_cast<Entry*>(const_cast<Region*>(&found)));
}

const Atlas::Region* Atlas::Insert(const Key& key, const Bitmap& bitmap, glm::ivec2 bearing) {
    return Place(key, bitmap, bearing, false);
}

const Atlas::Region* Atlas::InsertPremultiplied(const Key& key, const Bitmap& bitmap) {
    return Place(key, bitmap, {}, true);
}

const Atlas::Region* Atlas::Place(const Key& key, const Bitmap& bitmap, glm::ivec2 bearing, bool isPremultiplied) {
    const std::optional<Region> region = Locate({bitmap.Width, bitmap.Height}, bearing);
    if (!region) return nullptr;
    if (!bitmap.Pixels.empty()) Changes_.push_back({WithGutter(*region), FramedPixels(bitmap, isPremultiplied)});
    return Use(key, Store(key, Entry{*region}));
}

const Atlas::Region* Atlas::Reserve(const Key& key, glm::ivec2 size) {
    const std::optional<Region> region = Locate(size, {});
    return region ? Use(key, Store(key, Entry{*region})) : nullptr;
}

void Atlas::Fill(const Region& region, const Bitmap& bitmap) {
    if (bitmap.Width != region.Size.x || bitmap.Height != region.Size.y)
        throw ArgumentError("The bitmap is not the size of its region.");
    if (bitmap.Pixels.empty()) return;
    Changes_.push_back({WithGutter(region), FramedPixels(bitmap, false)});
}

std::optional<Atlas::Region> Atlas::Locate(glm::ivec2 size, glm::ivec2 bearing) {
    Region region{.Size = size, .Bearing = bearing};
    if (size.x <= 0 || size.y <= 0) return region;
    const glm::ivec2 taken = size + 2 * Gutter;
    const std::optional<glm::ivec2> corner = PlaceFor(taken);
    if (!corner) {
        HasOverflowed_ = true;
        return std::nullopt;
    }
    region.Position = *corner + Gutter;
    return region;
}

std::optional<glm::ivec2> Atlas::PlaceFor(glm::ivec2 size) {
    if (size.x > Side_ || size.y > Side_) return std::nullopt;
    if (Skyline_.empty()) Skyline_.push_back({.Left = 0, .Width = Side_, .Filled = 0});
    // The stretch to start at, and the row below which the area then lies: the lowest filled row of those it spans.
    std::optional<std::size_t> best;
    int bestTop = 0;
    for (std::size_t first = 0; first < Skyline_.size(); ++first) {
        const int left = Skyline_[first].Left;
        if (left + size.x > Side_) break;
        int top = 0;
        for (std::size_t each = first; each < Skyline_.size() && Skyline_[each].Left < left + size.x; ++each) {
            top = std::max(top, Skyline_[each].Filled);
        }
        if (top + size.y <= Side_ && (!best || top < bestTop)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best) return std::nullopt;

    // The stretches that it covers give way to one, and the one that it covers in part keeps the rest.
    const int left = Skyline_[*best].Left;
    const int right = left + size.x;
    auto end = Skyline_.begin() + static_cast<std::ptrdiff_t>(*best);
    while (end != Skyline_.end() && end->Left + end->Width <= right) ++end;
    if (end != Skyline_.end() && end->Left < right) {
        end->Width -= right - end->Left;
        end->Left = right;
    }
    auto placed = Skyline_.erase(Skyline_.begin() + static_cast<std::ptrdiff_t>(*best), end);
    placed = Skyline_.insert(placed, {.Left = left, .Width = size.x, .Filled = bestTop + size.y});
    // Neighbours filled to the same row are one stretch, which keeps the skyline short.
    if (const auto next = placed + 1; next != Skyline_.end() && next->Filled == placed->Filled) {
        placed->Width += next->Width;
        Skyline_.erase(next);
    }
    if (placed != Skyline_.begin() && (placed - 1)->Filled == placed->Filled) {
        (placed - 1)->Width += placed->Width;
        Skyline_.erase(placed);
    }
    return glm::ivec2(left, bestTop);
}

void Atlas::Clear() {
    ++Generation_;
    HasOverflowed_ = false;
    Skyline_.clear();
    Changes_.clear();
    // The chunks stay for the entries that come next.
    std::ranges::fill(Index_, Slot{});
    EntryCount_ = 0;
}

void Atlas::Grow() {
    Clear();
    Side_ = std::min(Side_ * 2, LargestSide);
}

bool Atlas::IsRoomy() const {
    const std::int64_t smaller = Side_ / 2;
    return Side_ > SmallestSide && !HasOverflowed_ && PaintedArea_ * RoomyShareDivisor <= smaller * smaller;
}

void Atlas::Shrink() {
    Clear();
    Side_ = std::max(Side_ / 2, SmallestSide);
}

Vector4 Atlas::Coordinates(const Region& region) const {
    const glm::ivec2 end = region.Position + region.Size;
    return Vector4(region.Position.x, end.y, end.x, region.Position.y) / static_cast<float>(Side_);
}

}  // namespace Velkor
