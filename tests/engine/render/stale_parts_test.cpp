#include "engine/render/stale_parts.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace Velkor {
namespace {

constexpr int Channels = 4;

/// Pixels of an area that each say which note wrote them and where they lie.
std::vector<std::uint8_t> Marked(const PixelArea& area, std::uint8_t note) {
    std::vector<std::uint8_t> pixels;
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        for (int x = area.Min.x; x < area.Max.x; ++x) {
            pixels.insert(pixels.end(), {note, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
        }
    }
    return pixels;
}

/// What a window that took each note in turn shows in an area.
std::vector<std::uint8_t> Shown(const std::map<std::pair<int, int>, std::uint8_t>& latest, const PixelArea& area) {
    std::vector<std::uint8_t> pixels;
    for (int y = area.Min.y; y < area.Max.y; ++y) {
        for (int x = area.Min.x; x < area.Max.x; ++x) {
            const auto found = latest.find({x, y});
            const std::uint8_t note = found == latest.end() ? 0 : found->second;
            pixels.insert(pixels.end(), {note, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
        }
    }
    return pixels;
}

std::vector<std::uint8_t> Rows(const PixelsToPut& put) {
    std::vector<std::uint8_t> pixels;
    const glm::ivec2 size = put.Area.Size();
    for (int row = 0; row < size.y; ++row) {
        const std::uint8_t* from = put.Pixels + static_cast<std::size_t>(row) * put.RowPixels * Channels;
        pixels.insert(pixels.end(), from, from + static_cast<std::size_t>(size.x) * Channels);
    }
    return pixels;
}

// What the window shows of each noted area is read back as the last notes left it, whether a part took the place of
// one of the same area, was written into a larger one, or overlaps some and takes in others; one that a later note
// overlaps without holding it has no single part that shows it all. A part written in place into the stale part that
// holds it leaves the same, and leaves each part where it lay, so that the part that held an area shows it still.
class StalePartsTest : public testing::TestWithParam<bool> {};

TEST_P(StalePartsTest, WhatTheWindowShowsOfANotedAreaIsWhatTheLatestNotesLeftThere) {
    const bool isWrittenInPlace = GetParam();
    const std::vector<PixelArea> notes = {
        {{0, 0}, {8, 4}},  {{0, 0}, {8, 4}}, {{2, 1}, {5, 3}},   {{6, 0}, {12, 6}},
        {{0, 0}, {12, 6}}, {{3, 2}, {4, 3}}, {{10, 4}, {14, 8}}, {{1, 1}, {11, 5}},
    };
    StaleParts stale(1 << 20);
    std::map<std::pair<int, int>, std::uint8_t> latest;
    for (std::size_t note = 0; note < notes.size(); ++note) {
        const PixelArea& area = notes[note];
        const auto mark = static_cast<std::uint8_t>(note + 1);
        const std::uint64_t changes = stale.Changes();
        const int holding = stale.Holding(area);
        if (isWrittenInPlace && holding >= 0) {
            ComposedPart& part = stale.Rewrite(holding);
            CopyArea(Marked(area, mark).data(), area, part.Pixels.data(), part.Area, area);
            EXPECT_EQ(stale.Changes(), changes) << note;
            // What it shows of a piece of the area, as that of a part made larger to hold a stale one.
            const PixelArea piece{area.Min, glm::max(area.Min + 1, area.Max - 1)};
            const std::vector<std::uint8_t> shown = Rows(stale.ShownBy(holding, piece));
            EXPECT_EQ(shown, Marked(piece, mark)) << note;
            EXPECT_EQ(shown, Rows(*stale.Showing(piece))) << note;
        } else {
            stale.Note(area, Marked(area, mark));
            EXPECT_GT(stale.Changes(), changes) << note;
        }
        for (int y = area.Min.y; y < area.Max.y; ++y) {
            for (int x = area.Min.x; x < area.Max.x; ++x) latest[{x, y}] = mark;
        }
        for (std::size_t earlier = 0; earlier <= note; ++earlier) {
            const PixelArea& noted = notes[earlier];
            std::vector<std::uint8_t> read;
            stale.Read(noted, read);
            EXPECT_EQ(read, Shown(latest, noted)) << "area " << earlier << " after note " << note;
            if (const std::optional<PixelsToPut> put = stale.Showing(noted)) {
                EXPECT_EQ(put->Area, noted);
                EXPECT_EQ(Rows(*put), Shown(latest, noted)) << "area " << earlier << " after note " << note;
            }
        }
        EXPECT_TRUE(stale.Showing(area).has_value()) << note;
    }
    // The last one overlaps the seventh without holding it.
    EXPECT_FALSE(stale.Showing(notes[6]).has_value());
}

INSTANTIATE_TEST_SUITE_P(NotedOrWrittenInPlace, StalePartsTest, testing::Bool());

// A part takes the spare buffer that one as large left, so that a screen at rest writes its parts' pixels once into
// buffers of the right size; without one, the smallest that is large enough, or else the largest, grown.
TEST(StalePartSpareTest, APartTakesTheSpareBufferThatFitsItBest) {
    StaleParts stale(1 << 20);
    std::vector<const std::uint8_t*> held;
    for (const std::size_t bytes : {64, 256, 128, 16}) {
        std::vector<std::uint8_t> pixels(bytes, 7);
        held.push_back(pixels.data());
        stale.Recycle(std::move(pixels));
    }
    // Which buffer each takes: -1 for the only one left, grown; -2 for none.
    const struct {
        std::size_t Bytes;
        int Held;
    } takes[] = {{128, 2}, {100, 1}, {16, 3}, {200, -1}, {8, -2}};
    for (const auto& take : takes) {
        const std::vector<std::uint8_t> pixels = stale.Spare(take.Bytes);
        ASSERT_EQ(pixels.size(), take.Bytes);
        if (take.Held >= 0) EXPECT_EQ(pixels.data(), held[static_cast<std::size_t>(take.Held)]) << take.Bytes;
        // What a spare held is left as it was.
        EXPECT_EQ(pixels.front(), take.Held == -2 ? 0 : 7) << take.Bytes;
    }
}

}  // namespace
}  // namespace Velkor
