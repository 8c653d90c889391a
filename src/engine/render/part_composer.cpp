#include "engine/render/part_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/render/bitmap.h"

namespace Velkor {
namespace {

constexpr int Channels = Bitmap::BytesPerPixel;

/// Vertices are snapped to a 256th of a pixel before the rasteriser decides which pixels' centres lie inside, as GL's
/// software rasteriser does; a centre on an edge belongs to one of the triangles beside it (see OwnsEdge).
constexpr std::int64_t SubPixels = 256;
/// A pixel's centre, in those units from its corner.
constexpr std::int64_t HalfPixel = SubPixels / 2;

/// canvas.frag's step of `inside`, which lets the sampling reach a hair past the sprite's edge.
constexpr float InsideReach = 0.5001f;

struct PlainShader {
    int Index = -1;
    int ColorSlot = 0;
    int AdditiveSlot = 0;
};

const PlainShader& Plain() {
    static const PlainShader plain = [] {
        PlainShader found;
        const Shader* const shader = Shader::Find("UI/Default");
        if (!shader) return found;
        const Shader::Property* const color = shader->FindProperty(PropertyId("_Color"));
        const Shader::Property* const additive = shader->FindProperty(PropertyId("_Additive"));
        if (!color || !additive) return found;
        found.Index = shader->Index;
        found.ColorSlot = color->Slot;
        found.AdditiveSlot = additive->Slot;
        return found;
    }();
    return plain;
}

/// The record that a triangle's last corner names, which is the one whose values GL keeps for the whole triangle.
const DrawItem* ItemOf(const DrawList& list, std::size_t firstIndex) {
    const std::uint32_t item = list.Vertices[list.Indices[firstIndex + 2]].Item;
    return item < list.Items.size() ? &list.Items[item] : nullptr;
}

/// canvas.frag's RoundedBox.
float RoundedBox(Vector2 point, Vector2 halfSize, const Vector4& radii) {
    const Vector2 side = point.y < 0 ? Vector2(radii.x, radii.y) : Vector2(radii.z, radii.w);
    const float radius =
        std::clamp(point.x < 0 ? side.x : side.y, 0.f, std::max(std::min(halfSize.x, halfSize.y), 0.f));
    const Vector2 corner = glm::abs(point) - halfSize + radius;
    return std::min(std::max(corner.x, corner.y), 0.f) + glm::length(glm::max(corner, 0.f)) - radius;
}

/// canvas.frag's MaskCoverage, at the centre of a pixel.
float MaskCoverage(const DrawItem& item, Vector2 pixel) {
    const Vector2 inside = glm::clamp(
        glm::min(pixel - Vector2(item.Clip.x, item.Clip.y), Vector2(item.Clip.z, item.Clip.w) - pixel) + 0.5f, 0.f,
        1.f);
    float coverage = inside.x * inside.y;
    const Vector4& round = item.RoundClip;
    if (round.z > round.x) {
        const Vector2 centre = (Vector2(round.x, round.y) + Vector2(round.z, round.w)) * 0.5f;
        coverage *= std::clamp(0.5f - RoundedBox(pixel - centre, Vector2(round.z, round.w) - centre, item.RoundRadii),
                               0.f, 1.f);
    }
    return coverage;
}

struct Corner {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

/// A pixel's four channels, worked on at once with each channel's arithmetic the same as on its own.
using Channels4 = float __attribute__((vector_size(16)));
using Whole4 = std::int32_t __attribute__((vector_size(16)));
using Bytes4 = std::uint8_t __attribute__((vector_size(4)));
using Small4 = std::uint16_t __attribute__((vector_size(8)));

Channels4 ChannelsOf(const std::uint8_t* bytes) {
    Bytes4 read;
    std::memcpy(&read, bytes, sizeof read);
    return __builtin_convertvector(read, Channels4);
}

/// The largest whole number no greater than a value within the range of an int, as floor gives it.
int Floor(float value) {
    const int truncated = static_cast<int>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

/// Twice the area of the triangle a, b, p in snapped units, positive when p lies left of a to b.
std::int64_t Edge(const Corner& a, const Corner& b, std::int64_t x, std::int64_t y) {
    return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
}

/// Whether a centre that lies on the edge from a to b, of a triangle counterclockwise with y up, is the triangle's: on
/// its left edges, which run down, and its bottom ones, which run to the right, as GL's rasteriser counts them.
bool OwnsEdge(const Corner& a, const Corner& b) {
    return b.Y < a.Y || (b.Y == a.Y && b.X > a.X);
}

}  // namespace

bool PartComposer::IsPlain(const DrawList& list, std::size_t firstIndex) {
    const PlainShader& plain = Plain();
    if (plain.Index < 0) return false;
    for (std::size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const std::uint32_t index = list.Vertices[list.Indices[corner]].Item;
        if (index >= list.Items.size()) return false;
        const DrawItem& item = list.Items[index];
        if (item.ShaderIndex != static_cast<float>(plain.Index)) return false;
        if (item.Source != DrawItem::NoSource && item.Source != DrawItem::AtlasSource) return false;
    }
    return true;
}

PartComposer::TexelBox PartComposer::TexelsRead(const DrawList& list, std::size_t firstIndex, int atlasSide) {
    const DrawItem* const item = ItemOf(list, firstIndex);
    if (!item || item->Source != DrawItem::AtlasSource || atlasSide <= 0) return {};
    const float side = static_cast<float>(atlasSide);
    // The sampling is clamped half a texel inside the sprite's rectangle, and reaches no further than the coordinates
    // of the triangle's corners, since only centres inside it are drawn.
    const auto [corner, span, low, high] = PlaceOf(*item, atlasSide);
    Vector2 uvLow(INFINITY);
    Vector2 uvHigh(-INFINITY);
    for (std::size_t vertex = firstIndex; vertex < firstIndex + 3; ++vertex) {
        const Vector2 uv =
            glm::clamp(Vector2(list.Vertices[list.Indices[vertex]].Uv0), 0.5f - InsideReach, 0.5f + InsideReach);
        uvLow = glm::min(uvLow, corner + uv * span);
        uvHigh = glm::max(uvHigh, corner + uv * span);
    }
    if (!std::isfinite(uvLow.x + uvLow.y + uvHigh.x + uvHigh.y)) return {{0, 0}, {atlasSide, atlasSide}};
    const Vector2 from = glm::clamp(glm::max(low, uvLow), low, high);
    const Vector2 to = glm::clamp(glm::min(high, uvHigh), low, high);
    // The texels on both sides of each end, and one more for the rounding.
    const glm::ivec2 first = glm::ivec2(glm::floor(glm::min(from, to) * side - 0.5f)) - 1;
    const glm::ivec2 last = glm::ivec2(glm::floor(glm::max(from, to) * side - 0.5f)) + 2;
    return {glm::clamp(first, 0, atlasSide - 1), glm::clamp(last + 1, 1, atlasSide)};
}

void PartComposer::StartAtlas(int side) {
    AtlasSide_ = side;
    Copies_.clear();
}

bool PartComposer::Holds(const TexelBox& box) const {
    return box.IsEmpty() || CopyHolding(box) != nullptr;
}

const PartComposer::Copy* PartComposer::CopyHolding(const TexelBox& box) const {
    const auto found = std::ranges::find_if(Copies_, [&](const Copy& copy) { return copy.Box.Holds(box); });
    return found == Copies_.end() ? nullptr : &*found;
}

void PartComposer::Keep(const TexelBox& box, std::vector<std::uint8_t> texels) {
    // A copy that the new one holds is of no more use.
    std::erase_if(Copies_, [&](const Copy& copy) { return box.Holds(copy.Box); });
    Copies_.push_back({box, std::move(texels)});
}

void PartComposer::Write(glm::ivec2 position, glm::ivec2 size, const std::vector<std::uint8_t>& texels) {
    const PixelArea written{position, position + size};
    for (Copy& copy : Copies_) {
        if (!copy.Box.Overlaps(written)) continue;
        const PixelArea both{glm::max(copy.Box.Min, written.Min), glm::min(copy.Box.Max, written.Max)};
        CopyArea(texels.data(), written, copy.Texels.data(), copy.Box, both);
    }
}

std::size_t PartComposer::HeldBytes() const {
    std::size_t bytes = 0;
    for (const Copy& copy : Copies_) bytes += copy.Texels.size();
    return bytes;
}

void PartComposer::Compose(const DrawList& list, std::span<const std::uint32_t> triangles, const PixelArea& area,
                           std::vector<std::uint8_t>& pixels) const {
    for (const std::uint32_t first : triangles) ComposeTriangle(list, first, area, pixels);
}

void PartComposer::ComposeTriangle(const DrawList& list, std::size_t firstIndex, const PixelArea& area,
                                   std::vector<std::uint8_t>& pixels) const {
    const DrawItem* const item = ItemOf(list, firstIndex);
    if (!item || !IsShown(list, firstIndex)) return;
    std::array<const DrawVertex*, 3> vertices{};
    std::array<Corner, 3> corners{};
    for (int corner = 0; corner < 3; ++corner) {
        vertices[corner] = &list.Vertices[list.Indices[firstIndex + corner]];
        const Vector2 position = vertices[corner]->Position;
        if (!std::isfinite(position.x + position.y)) return;
        corners[corner] = {std::llround(static_cast<double>(position.x) * SubPixels),
                           std::llround(static_cast<double>(position.y) * SubPixels)};
    }
    std::int64_t doubled = Edge(corners[0], corners[1], corners[2].X, corners[2].Y);
    if (doubled == 0) return;
    // Either way round is drawn; counterclockwise from here on.
    if (doubled < 0) {
        std::swap(corners[1], corners[2]);
        std::swap(vertices[1], vertices[2]);
        doubled = -doubled;
    }

    // The pixels whose centres may lie inside, within the part.
    std::int64_t lowX = corners[0].X, highX = corners[0].X, lowY = corners[0].Y, highY = corners[0].Y;
    for (const Corner& corner : corners) {
        lowX = std::min(lowX, corner.X);
        highX = std::max(highX, corner.X);
        lowY = std::min(lowY, corner.Y);
        highY = std::max(highY, corner.Y);
    }
    const auto pixelOf = [](std::int64_t snapped) {
        return static_cast<int>(std::clamp<std::int64_t>(snapped / SubPixels, -(1 << 30), 1 << 30));
    };
    const int fromX = std::max(area.Min.x, pixelOf(lowX) - 1);
    const int toX = std::min(area.Max.x, pixelOf(highX) + 1);
    const int fromY = std::max(area.Min.y, pixelOf(lowY) - 1);
    const int toY = std::min(area.Max.y, pixelOf(highY) + 1);
    if (fromX >= toX || fromY >= toY) return;

    const PlainShader& plain = Plain();
    const Channels4 tint = {item->Properties[plain.ColorSlot], item->Properties[plain.ColorSlot + 1],
                            item->Properties[plain.ColorSlot + 2], item->Properties[plain.ColorSlot + 3]};
    const float kept = 1 - item->Properties[plain.AdditiveSlot];
    const bool fromAtlas = item->Source >= DrawItem::AtlasSource;
    const Copy* const copy = fromAtlas ? CopyHolding(TexelsRead(list, firstIndex, AtlasSide_)) : nullptr;
    if (fromAtlas && !copy) return;
    const float side = static_cast<float>(AtlasSide_);
    const SpritePlace sprite = PlaceOf(*item, AtlasSide_);
    // Clamped to the copy, which holds every texel that a centre inside the triangle reads.
    const glm::ivec2 firstTexel = copy ? copy->Box.Min : glm::ivec2(0);
    const glm::ivec2 lastTexel = copy ? copy->Box.Max - 1 : glm::ivec2(0);
    const int texelRow = copy ? copy->Box.Size().x : 0;
    const std::uint8_t* const texels = copy ? copy->Texels.data() : nullptr;

    std::array<Channels4, 3> colors{};
    for (int corner = 0; corner < 3; ++corner) colors[corner] = ChannelsOf(vertices[corner]->Color.data());
    // A mask covers every centre of these rows and columns whole when no rounded one clips, and its rectangle lies half
    // a pixel or more beyond the first and last of them.
    const auto reachesPast = [](float low, float high, const Vector2& firstCentre, const Vector2& lastCentre,
                                int axis) {
        return (firstCentre[axis] - low) + 0.5f >= 1.f && (high - lastCentre[axis]) + 0.5f >= 1.f;
    };
    const Vector2 firstCentre(static_cast<float>(fromX) + 0.5f, static_cast<float>(fromY) + 0.5f);
    const Vector2 lastCentre(static_cast<float>(toX - 1) + 0.5f, static_cast<float>(toY - 1) + 0.5f);
    const bool isUnmasked = !(item->RoundClip.z > item->RoundClip.x) &&
                            reachesPast(item->Clip.x, item->Clip.z, firstCentre, lastCentre, 0) &&
                            reachesPast(item->Clip.y, item->Clip.w, firstCentre, lastCentre, 1);

    // Each edge's function, which grows by the same step from one pixel to the next along a row and up a column, and
    // the value that a centre inside the triangle must exceed: a centre on an edge is only the triangle's if it owns
    // it.
    struct EdgeSteps {
        std::int64_t AtFirst = 0;
        std::int64_t AlongRow = 0;
        std::int64_t UpColumn = 0;
        std::int64_t Beyond = 0;
    };
    std::array<EdgeSteps, 3> edges{};
    for (int edge = 0; edge < 3; ++edge) {
        const Corner& from = corners[(edge + 1) % 3];
        const Corner& to = corners[(edge + 2) % 3];
        edges[edge] = {Edge(from, to, fromX * SubPixels + HalfPixel, fromY * SubPixels + HalfPixel),
                       -(to.Y - from.Y) * SubPixels, (to.X - from.X) * SubPixels, OwnsEdge(from, to) ? -1 : 0};
    }
    const auto floorDivide = [](std::int64_t value, std::int64_t by) {
        const std::int64_t quotient = value / by;
        return quotient - (value % by != 0 && value < 0 ? 1 : 0);
    };

    const double perArea = 1.0 / static_cast<double>(doubled);
    const int width = area.Size().x;
    const std::int64_t columns = toX - fromX;
    for (int y = fromY; y < toY; ++y) {
        std::array<std::int64_t, 3> rowStart{};
        for (int edge = 0; edge < 3; ++edge) rowStart[edge] = edges[edge].AtFirst + (y - fromY) * edges[edge].UpColumn;
        // The run of the row's centres that lie inside every edge.
        std::int64_t first = 0;
        std::int64_t end = columns;
        for (int edge = 0; edge < 3; ++edge) {
            const EdgeSteps& steps = edges[edge];
            if (steps.AlongRow > 0) {
                first = std::max(first, floorDivide(steps.Beyond - rowStart[edge], steps.AlongRow) + 1);
            } else if (steps.AlongRow < 0) {
                end = std::min(end, -floorDivide(steps.Beyond - rowStart[edge], -steps.AlongRow));
            } else if (rowStart[edge] <= steps.Beyond) {
                end = 0;
            }
        }
        std::uint8_t* pixel = first < end ? &pixels[(static_cast<std::size_t>(y - area.Min.y) * width +
                                                     static_cast<std::size_t>(fromX + first - area.Min.x)) *
                                                    Channels]
                                          : nullptr;
        for (std::int64_t column = first; column < end; ++column, pixel += Channels) {
            std::array<float, 3> shares{};
            for (int corner = 0; corner < 3; ++corner) {
                const std::int64_t weight = rowStart[corner] + column * edges[corner].AlongRow;
                shares[corner] = static_cast<float>(static_cast<double>(weight) * perArea);
            }
            Channels4 sample = {1, 1, 1, 1};
            if (fromAtlas) {
                float u = 0;
                float v = 0;
                for (int corner = 0; corner < 3; ++corner) {
                    u += vertices[corner]->Uv0.x * shares[corner];
                    v += vertices[corner]->Uv0.y * shares[corner];
                }
                if (std::max(std::abs(u - 0.5f), std::abs(v - 0.5f)) > InsideReach) continue;
                const float texelX =
                    std::min(std::max(sprite.Corner.x + u * sprite.Span.x, sprite.Low.x), sprite.High.x) * side - 0.5f;
                const float texelY =
                    std::min(std::max(sprite.Corner.y + v * sprite.Span.y, sprite.Low.y), sprite.High.y) * side - 0.5f;
                // The four texels around the sample, from the one below and left of it.
                const int leftTexel = Floor(texelX);
                const int lowerTexel = Floor(texelY);
                const int x0 = std::clamp(leftTexel, firstTexel.x, lastTexel.x) - firstTexel.x;
                const int y0 = std::clamp(lowerTexel, firstTexel.y, lastTexel.y) - firstTexel.y;
                const int x1 = std::clamp(leftTexel + 1, firstTexel.x, lastTexel.x) - firstTexel.x;
                const int y1 = std::clamp(lowerTexel + 1, firstTexel.y, lastTexel.y) - firstTexel.y;
                const std::uint8_t* const read[4] = {
                    texels + (y0 * texelRow + x0) * Channels, texels + (y0 * texelRow + x1) * Channels,
                    texels + (y1 * texelRow + x0) * Channels, texels + (y1 * texelRow + x1) * Channels};
                std::uint32_t any = 0;
                for (const std::uint8_t* texel : read) {
                    std::uint32_t word = 0;
                    std::memcpy(&word, texel, sizeof word);
                    any |= word;
                }
                // A clear texel adds nothing, whatever the tint.
                if (any == 0) continue;
                const float x = texelX - static_cast<float>(leftTexel);
                const float y = texelY - static_cast<float>(lowerTexel);
                const Channels4 parts = Channels4{1 - x, x, 1 - x, x} * Channels4{1 - y, 1 - y, y, y} / 255.f;
                sample = Channels4{};
                for (int corner = 0; corner < 4; ++corner) {
                    const Channels4 term = ChannelsOf(read[corner]) * parts[corner];
                    sample += term;
                }
                const Whole4 isClear = sample == 0.f;
                if (isClear[0] && isClear[1] && isClear[2] && isClear[3]) continue;
            }
            const Channels4 perByte = Channels4{shares[0], shares[1], shares[2], 0} / 255.f;
            Channels4 color{};
            for (int corner = 0; corner < 3; ++corner) {
                const Channels4 term = colors[corner] * perByte[corner];
                color += term;
            }
            const Channels4 tinted = color * tint;
            const float alpha = tinted[3];
            Channels4 shaded = sample * (tinted * Channels4{alpha, alpha, alpha, 1});
            shaded *= Channels4{1, 1, 1, kept};
            const float coverage = isUnmasked ? 1.f
                                              : MaskCoverage(*item, Vector2(static_cast<float>(fromX + column) + 0.5f,
                                                                            static_cast<float>(y) + 0.5f));
            shaded *= item->Opacity * coverage;

            // The blend of the device, ONE and ONE_MINUS_SRC_ALPHA, on bytes as the rasteriser does it, rounding the
            // product; the alpha blends as the colours do.
            const Channels4 clamped = shaded < 0.f ? Channels4{} : (shaded > 1.f ? Channels4{1, 1, 1, 1} : shaded);
            const Small4 front =
                __builtin_convertvector(__builtin_convertvector(clamped * 255.f + 0.5f, Whole4), Small4);
            Bytes4 read;
            std::memcpy(&read, pixel, sizeof read);
            // At most 255 * 255 + 127, which a sixteenth bit holds, as it does the division by 255 done by shifts.
            const Small4 product =
                __builtin_convertvector(read, Small4) * static_cast<std::uint16_t>(255 - front[3]) + 127;
            const Small4 blended = front + ((product + 1 + (product >> 8)) >> 8);
            const Bytes4 written = __builtin_convertvector(blended > 255 ? 255 : blended, Bytes4);
            std::memcpy(pixel, &written, sizeof written);
        }
    }
}

}  // namespace Velkor
