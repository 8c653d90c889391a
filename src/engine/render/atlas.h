#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace Velkor {

/// The one texture that holds every sprite and glyph at the sizes in which they were lately drawn. Nothing is evicted
/// singly: when it fills up it is emptied and the frame is painted again. It grows for a frame that needs more room and
/// shrinks again once the frames need much less. Only the texture holds the whole page: here are the places and the
/// pixels written since the last upload.
class Atlas {
public:
    /// What was drawn (a sprite's or a face's own number) and how.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Region {
        glm::ivec2 Position{};  ///< Of its top row.
        glm::ivec2 Size{};
        glm::ivec2 Bearing{};  ///< For a glyph: from the pen to the top left corner.
    };

    static constexpr int LargestEntry = 2000;
    static constexpr int SmallestSide = 2048;

    static Atlas& Instance();

    /// Starts counting the area of the regions that a frame finds or inserts.
    void BeginPainting();
    /// While it lives, the drawings that paintings find or place are listed, with where they lie; each painting begins
    /// the list anew, so that it holds those of the last.
    class Listing {
    public:
        explicit Listing(std::vector<std::pair<Key, Region>>& used);
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;
        ~Listing();

    private:
        std::vector<std::pair<Key, Region>>* Outer_;
    };
    const Region* Find(const Key& key);
    /// The same, without counting it as painted.
    const Region* Peek(const Key& key) const;
    /// The same as Find() for the region that Find() or an insertion gave for the key, without looking it up again: for
    /// a painter that kept it, while the generation is the one in which it was given.
    const Region* Refind(const Key& key, const Region& found);
    /// Null when there is no room; the atlas then counts as overflowed.
    const Region* Insert(const Key& key, const Bitmap& bitmap, glm::ivec2 bearing = {});
    /// The same, for a bitmap whose colours are multiplied by their alpha already.
    const Region* InsertPremultiplied(const Key& key, const Bitmap& bitmap);
    /// Takes the place for a bitmap of that size, whose pixels Fill() brings later in the same painting: it is placed
    /// where Insert() would have placed it.
    const Region* Reserve(const Key& key, glm::ivec2 size);
    /// Writes the pixels of a reserved region; the bitmap has the region's size.
    void Fill(const Region& region, const Bitmap& bitmap);

    bool HasOverflowed() const { return HasOverflowed_; }
    void Clear();
    /// Changes each time the atlas is emptied, which is the only time that pixels already placed are overwritten.
    std::uint64_t Generation() const { return Generation_; }
    /// Empties the atlas and doubles its side, up to a limit.
    void Grow();
    /// Whether what was painted since BeginPainting() would fill only a small part of a page of half the side.
    bool IsRoomy() const;
    /// Empties the atlas and halves its side.
    void Shrink();

    int Side() const { return Side_; }
    /// How many drawings it holds.
    std::size_t EntryCount() const { return EntryCount_; }
    /// The texture coordinates of a region's bottom left and top right.
    Vector4 Coordinates(const Region& region) const;

    /// An area written, with its premultiplied RGBA rows.
    struct Change {
        Change(Region area, std::vector<std::uint8_t> pixels) : Area(area), Pixels(std::move(pixels)) {}
        // Said outright, as the vector's moves are, so that a growing list of changes moves their pixels instead of
        // copying them all.
        Change(Change&&) noexcept = default;
        Change& operator=(Change&&) noexcept = default;

        Region Area;
        std::vector<std::uint8_t> Pixels;
    };

    bool HasChanges() const { return !Changes_.empty(); }
    /// What was written since the last call.
    std::vector<Change> TakeChanges() { return std::exchange(Changes_, {}); }

private:
    /// A stretch of the page's columns, filled from the top down to the same row.
    struct Stretch {
        int Left = 0;
        int Width = 0;
        int Filled = 0;
    };

    struct Entry {
        Region Area;
        std::uint64_t LastPainting = 0;
    };

    /// A place in the index: a key and the number of its entry, or none.
    struct Slot {
        Key Of;
        std::uint32_t Entry = NoEntry;
    };
    static constexpr std::uint32_t NoEntry = ~std::uint32_t{0};
    static constexpr std::size_t ChunkSize = 256;

    /// The top left corner of the place for an area of that size, or nothing when there is none.
    std::optional<glm::ivec2> PlaceFor(glm::ivec2 size);
    const Region* Place(const Key& key, const Bitmap& bitmap, glm::ivec2 bearing, bool isPremultiplied);
    /// Null when there is no room.
    std::optional<Region> Locate(glm::ivec2 size, glm::ivec2 bearing);
    const Region* Use(const Key& key, Entry& entry);
    Entry* Lookup(const Key& key) const;
    /// The entry of the key, new or overwritten.
    Entry& Store(const Key& key, const Entry& entry);
    Entry& EntryAt(std::uint32_t number) const { return Chunks_[number / ChunkSize][number % ChunkSize]; }
    void GrowIndex();

    int Side_ = SmallestSide;
    std::uint64_t Generation_ = 0;
    bool HasOverflowed_ = false;
    /// Across the page, left to right; empty for an empty page. Each drawing goes where its bottom lies highest, so
    /// that drawings of any size fill the page side by side rather than each size taking rows of its own.
    std::vector<Stretch> Skyline_;
    std::vector<Change> Changes_;
    // Every glyph and sprite of a frame is looked up here, so the index is open and flat. The entries lie in chunks
    // that never move, since painters hold regions while they place others.
    std::vector<Slot> Index_;
    std::vector<std::unique_ptr<Entry[]>> Chunks_;
    std::size_t EntryCount_ = 0;
    std::uint64_t Painting_ = 0;
    std::int64_t PaintedArea_ = 0;
    std::vector<std::pair<Key, Region>>* Used_ = nullptr;
};

/// Multiplies the colours of `count` RGBA pixels by their alpha while copying them.
void CopyPremultiplied(const std::uint8_t* source, std::uint8_t* target, std::size_t count);

}  // namespace Velkor
