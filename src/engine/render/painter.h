#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/raster_batch.h"
#include "engine/render/sprite.h"

namespace Velkor {

/// What the masks above a graphic leave of the screen, in pixels.
struct ClipArea {
    Vector4 Bounds{};  ///< Left, bottom, right, top.
    /// The nearest mask with round corners, if there is one.
    Vector4 RoundBounds{};
    Vector4 RoundRadii{};

    bool operator==(const ClipArea&) const = default;
};

/// Where and how one graphic appears.
struct Placement {
    glm::mat3x2 ToPixels{1};
    Rect LocalRect;
    ClipArea Clip;
    float Opacity = 1;

    bool operator==(const Placement&) const = default;
};

/// Adds graphics to a draw list. It needs no GL.
///
/// Sharpness comes from here. A graphic that is upright and keeps its size is aligned to the pixel grid and its
/// drawings and glyphs are rasterised pixel for pixel. While it grows or turns it borrows from a few fixed sizes.
class Painter {
public:
    /// A still picture has no next frame in which to sharpen, so everything in it counts as keeping its size. A frame
    /// that scrolls waits for no drawing: what comes into view borrows another size of its drawing, or stays out, until
    /// the worker has made it a frame or two later. Neither does any frame wait for a drawing that appears when made.
    /// `keepsOldSizes` lets a painting that is thrown away be undone with ForgetSizes().
    Painter(DrawList& list, bool isStill, bool isScrolling = false, bool keepsOldSizes = false)
        : List_(list),
          IsStill_(isStill),
          IsScrolling_(isScrolling && !isStill),
          KeepsOldSizes_(keepsOldSizes),
          OldSizes_(OwnOldSizes_) {}
    /// One that keeps the old sizes, in `oldSizes`, whose memory serves the paintings of frame after frame.
    using OldSize = std::pair<Vector2*, Vector2>;
    Painter(DrawList& list, bool isStill, bool isScrolling, std::vector<OldSize>& oldSizes)
        : List_(list),
          IsStill_(isStill),
          IsScrolling_(isScrolling && !isStill),
          KeepsOldSizes_(true),
          OldSizes_(oldSizes) {
        OldSizes_.clear();
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Puts in the atlas the small drawings that were being rasterised beside the painting. Call it once everything is
    /// painted, before the atlas is drawn from; the destructor does if nobody did.
    void Finish();

    /// Starts a graphic. `lastSize` is the graphic's own memory of how large it was drawn before.
    void Begin(const Placement& placement, Vector2& lastSize);

    /// `bounds` is the mesh's own, which graphics keep with their meshes rather than have every painting find them.
    void DrawMesh(const Mesh& mesh, const Rect& bounds, const Sprite* sprite, const Material& material);
    /// For meshes that ignore the graphic's rectangle and the pixel grid. `spriteSize` is the largest size, in the
    /// mesh's units, at which the sprite appears.
    void DrawFreeMesh(const Mesh& mesh, const Rect& bounds, const Material& material, const Sprite* sprite = nullptr,
                      Vector2 spriteSize = {});

    /// True when something was drawn provisionally, so that another frame should follow.
    bool WantsAnotherFrame() const { return WantsAnotherFrame_; }
    /// The same for the graphic begun last alone.
    bool GraphicWantsAnotherFrame() const { return GraphicWantsAnotherFrame_; }
    /// Leaves WantsAnotherFrame as `wanted`, whatever the graphic begun last asked for, which GraphicWantsAnotherFrame
    /// still tells: for a graphic that is painted only to keep its place in the list, and is painted again whenever
    /// another frame comes.
    void KeepWish(bool wanted) { WantsAnotherFrame_ = wanted; }
    /// Gives the graphics back the sizes that they remembered before this painter drew them.
    void ForgetSizes();

    // For graphics that place their own pixels.

    Vector2 ToPixels(Vector2 point) const { return Placement_.ToPixels * Vector3(point, 1); }
    /// Pixels per unit along the graphic's axes.
    Vector2 PixelScale() const;
    bool IsVisible(const Rect& area) const;
    /// How an area lies against what the masks leave, told by a margin wider than the rounding of IsVisible(), so that
    /// it holds alike for every area that IsVisible() is asked of inside it, or around it: for a graphic that tells of
    /// many small areas at once from one that holds them.
    struct Sight {
        bool IsBeyond = false;  ///< No area inside it is visible.
        bool IsInside = false;  ///< Every area inside it lies within what shows: it is visible if Covers() its size.
        bool IsAcross = false;  ///< Every area around it is visible.
    };
    Sight Sees(const Rect& area) const;
    /// Whether an area of at least this half width and half height covers pixels, as IsVisible() asks first.
    bool Covers(Vector2 half) const;
    /// Whether it paints a still picture, which no frame after it paints again.
    bool IsStill() const { return IsStill_; }
    /// Whether what is not at hand is made within the frame. A frame that scrolls makes it apart instead.
    bool WaitsForDrawings() const { return !IsScrolling_; }
    /// Something was left out, or drawn as a stand-in, until it is made; another frame should follow.
    void NoteProvisional() { WantAnotherFrame(); }
    /// Whether to align to the pixel grid, given some measure of the present size. Ask once per graphic.
    bool AlignsAt(Vector2 size);
    /// The size to rasterise at when not aligned.
    static float ProvisionalSize(float pixels);

    /// Quads added after this have atlas coordinates in Uv0, or with `textured` false no picture.
    void BeginQuads(const Material& material, bool textured);
    /// In pixels: bottom left, top left, top right, bottom right. `uv` and `span` are left, bottom, right, top.
    void AddQuad(const std::array<Vector2, 4>& corners, Color color, Vector4 uv = {}, Vector4 span = {});
    /// The same with the colour as Color::ToBytes() gives it.
    using ColorBytes = std::array<std::uint8_t, 4>;
    void AddQuad(const std::array<Vector2, 4>& corners, ColorBytes color, Vector4 uv = {}, Vector4 span = {});
    /// Clear quads of no size at these points in pixels, one for each: they keep the places of what is hidden, so that
    /// a graphic adds as many quads wherever it lies.
    void AddPlaceKeepers(std::span<const Vector2> points);

private:
    DrawItem& AddItem(const Material& material, const Ref<Texture>& picture);
    /// Null when the atlas has no room for the sprite.
    DrawItem* AddItem(const Material& material, const Sprite* sprite, Vector2 pixels, bool exactly);
    /// The drawing in the atlas, for `pixels` covered by the whole of it. Null when the atlas has no room.
    const Atlas::Region* Rasterized(const Sprite& sprite, Vector2 pixels, bool exactly);
    /// Its place in the atlas, whose pixels are made beside the painting: for a drawing cheap enough to be made within
    /// the frame.
    const Atlas::Region* Soon(const Sprite& sprite, const Atlas::Key& key);
    const Atlas::Region* Placed(const Atlas::Key& key, const Bitmap& bitmap, bool isPremultiplied);
    /// What a scrolling frame shows of a drawing that is not in the atlas at this size.
    const Atlas::Region* WithoutWaiting(const Sprite& sprite, const Atlas::Key& key);
    void AddTriangles(const Mesh& mesh, const glm::mat3x2& toPixels);
    /// Those of `count` quads, the first of which begins at the vertex `first`.
    void AddQuadIndices(std::uint32_t first, std::size_t count);
    glm::mat3x2 Aligned(const Rect& area, bool keepSize) const;
    /// Half the size, in pixels, of the upright box around an area.
    Vector2 PixelReach(Vector2 half) const;

    void WantAnotherFrame() { WantsAnotherFrame_ = GraphicWantsAnotherFrame_ = true; }

    DrawList& List_;
    const bool IsStill_;
    const bool IsScrolling_;
    const bool KeepsOldSizes_;
    std::vector<OldSize> OwnOldSizes_;
    std::vector<OldSize>& OldSizes_;
    bool WantsAnotherFrame_ = false;
    bool GraphicWantsAnotherFrame_ = false;
    Placement Placement_;
    Vector2* LastSize_ = nullptr;
    RasterBatch Batch_;
    /// Whether the graphic was drawn before, at whatever size.
    bool WasDrawn_ = false;
};

}  // namespace Velkor
