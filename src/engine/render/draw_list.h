#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Velkor {

/// What is the same for all the vertices of one graphic. Records are stored in a texture that the vertex stage reads,
/// which is why neither materials nor masks nor opacity end a draw call. canvas.vert has the same layout.
struct DrawItem {
    static constexpr int Texels = 11;
    static constexpr int PerRow = 64;

    static constexpr float NoSource = 0;
    static constexpr float AtlasSource = 1;
    static constexpr float PictureSource = 2;

    float ShaderIndex = 0;
    float Opacity = 1;
    float Source = NoSource;
    float IsPixelAligned = 0;
    Vector4 Clip{};
    Vector4 SpriteRect{};
    Vector4 RoundClip{};
    Vector4 RoundRadii{};
    std::array<float, Shader::PropertyCapacity> Properties{};

    bool operator==(const DrawItem&) const = default;
};
static_assert(sizeof(DrawItem) == DrawItem::Texels * sizeof(Vector4));

struct DrawVertex {
    Vector2 Position{};  ///< In pixels.
    Vector4 Uv0{};
    Vector4 Uv1{};
    Vector4 Extra{};
    std::array<std::uint8_t, 4> Color{};
    std::uint32_t Item = 0;

    bool operator==(const DrawVertex&) const = default;
};

/// One draw call.
struct DrawBatch {
    const Shader* OwnProgram = nullptr;  ///< Null for the program of the shared shaders.
    Ref<Texture> Picture;                ///< The one texture it may show beside the atlas.
    std::vector<Ref<Texture>> MaterialTextures;
    int FirstIndex = 0;

    bool operator==(const DrawBatch&) const = default;
};

/// A frame, ready for the graphics device.
struct DrawList {
    void Clear() {
        Items.clear();
        Vertices.clear();
        Indices.clear();
        Batches.clear();
    }
    /// Where the indices of a batch end: where those of the next begin, or at the end of the list.
    std::size_t BatchEnd(std::size_t batch) const {
        return batch + 1 < Batches.size() ? static_cast<std::size_t>(Batches[batch + 1].FirstIndex) : Indices.size();
    }

    std::vector<DrawItem> Items;
    std::vector<DrawVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<DrawBatch> Batches;

    bool operator==(const DrawList&) const = default;
};

/// Whole pixels of a drawing, from `Min` up to but not including `Max`, measured from its bottom left corner.
struct PixelArea {
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};

    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    long long Pixels() const { return IsEmpty() ? 0 : static_cast<long long>(Max.x - Min.x) * (Max.y - Min.y); }
    glm::ivec2 Size() const { return Max - Min; }
    /// Whether the two share a pixel; an empty area shares none, even one that lies across the other.
    bool Overlaps(const PixelArea& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y && !IsEmpty() &&
               !other.IsEmpty();
    }
    /// Whether every pixel of the other lies in it.
    bool Holds(const PixelArea& other) const {
        return Min.x <= other.Min.x && Min.y <= other.Min.y && other.Max.x <= Max.x && other.Max.y <= Max.y;
    }
    /// The smallest area that holds both. Inline: the areas of a list's triangles are joined by the thousand a frame.
    void Include(const PixelArea& other) {
        if (other.IsEmpty()) return;
        if (IsEmpty()) {
            *this = other;
            return;
        }
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    void ClampTo(glm::ivec2 size);

    bool operator==(const PixelArea&) const = default;
};

/// Copies the pixels of `area` from RGBA rows that hold `fromArea` into RGBA rows that hold `toArea`, each from its
/// first row; both hold the whole of `area`.
void CopyArea(const std::uint8_t* from, const PixelArea& fromArea, std::uint8_t* to, const PixelArea& toArea,
              const PixelArea& area);

/// The runs of a list's indices written anew in place, in the order they were written. Where a run knows which of its
/// triangles changed, each of those comes with the area that it touches now, worked out as it was written, and the
/// run's other triangles are as they were.
struct RewrittenRuns {
    struct Run {
        /// Its indices, from `First` up to `End`.
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        /// Whether its changed triangles are known: those of `Changed` from `FirstChanged` up to `EndChanged`.
        bool KnowsChanged = false;
        std::uint32_t FirstChanged = 0;
        std::uint32_t EndChanged = 0;
    };
    struct ChangedTriangle {
        std::uint32_t FirstIndex = 0;
        PixelArea Area;
    };
    std::vector<Run> Runs;
    std::vector<ChangedTriangle> Changed;

    /// Holds no run again, keeping its memory.
    void Clear() {
        Runs.clear();
        Changed.clear();
    }
};

/// A few areas of a drawing that may lie apart, so that changes far from each other do not bring back all that lies
/// between them. Areas that overlap are joined, and so are the two that add least when there are too many.
class ChangedAreas {
public:
    /// A screen at rest can hold some ten drawings that change apart, as a result's long answers that scroll in their
    /// boxes and the twinkles beside them do; joining two of them that lie far apart makes a part that takes in much
    /// that did not change, and may reach drawings that only GL draws.
    static constexpr std::size_t Most = 16;

    void Include(PixelArea area);
    void ClampTo(glm::ivec2 size);
    /// Holds nothing again, keeping its memory.
    void Clear() { Areas_.clear(); }
    const std::vector<PixelArea>& Areas() const { return Areas_; }
    long long Pixels() const;

private:
    std::vector<PixelArea> Areas_;
};

/// Every pixel that a triangle of the list may touch, which lie inside its mask.
PixelArea TriangleArea(const DrawList& list, std::size_t firstIndex);
/// False for a triangle whose corners are all transparent, which no shader draws (see assets/shaders/README.md): a
/// drawing faded out may then turn or move and have nothing drawn again.
inline bool IsShown(const DrawList& list, std::size_t firstIndex) {
    const std::uint32_t* corners = list.Indices.data() + firstIndex;
    return list.Vertices[corners[0]].Color[3] != 0 || list.Vertices[corners[1]].Color[3] != 0 ||
           list.Vertices[corners[2]].Color[3] != 0;
}

/// Where a frame drawn from `after` may differ from one drawn from `before`, clamped to `size`, provided that the two
/// are drawn from the same pictures; nothing when they may differ anywhere. A pixel outside it is touched by the same
/// triangles, in the same order and with the same vertices and records, in both, or by triangles that show nothing, so
/// it comes out the same.
std::optional<ChangedAreas> ChangedArea(const DrawList& before, const DrawList& after, glm::ivec2 size);

}  // namespace Velkor
