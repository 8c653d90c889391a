#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/painter.h"

namespace Velkor {

/// Draws the stage. It does nothing unless asked, and GL is only started by the first picture, so tests and the
/// driver can play whole screens without it.
class Renderer final : public virtual Object {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Current();

    /// The screen as it is now, at the screen's size. Needs no display.
    Bitmap CaptureScreen();
    void SaveScreenshot(const std::filesystem::path& pngFile);
    /// What a camera with a target sees; Camera::Render is the usual way to ask.
    Bitmap CaptureCamera(const Camera& camera);

    /// Whether the screen would look different from the last frame that was built.
    bool NeedsFrame() const;
    /// All of a frame's work short of GL; its batches are its draw calls.
    const DrawList& BuildFrame();
    /// Builds a frame and draws it into the window, with the screen's bottom left corner at `origin`. A frame that
    /// would look exactly like the last one drawn is left undrawn, unless `always`; the result says whether it was
    /// drawn. A change that cannot be seen, such as a clear picture that turns, then costs no drawing.
    bool DrawFrame(glm::ivec2 origin, bool always = false);
    /// Draws the frame that was built last, for those who time the building apart from the drawing.
    bool DrawBuiltFrame(glm::ivec2 origin, bool always = false);
    /// What the screen showed, back to front, in the last frame built; null once something has moved, come or gone
    /// since, or before the first. Good until the next frame is built.
    const std::vector<DrawnGraphic>* LatestDrawOrder() const;
    /// Something scrolls in this frame, which therefore waits for no drawing to be made (see Painter).
    void NoteScrolling();
    /// How many frames have been drawn since the stage began.
    std::uint64_t DrawnFrames() const { return DrawnFrames_; }

    /// With `checks`, every frame that repaints only what changed is also painted whole, which it must equal, each
    /// part of the screen that a frame draws again is also drawn from the whole list, which it must equal too, and the
    /// graphics found by keeping what the last frame's walk found must be those of the whole tree walked again; each
    /// frame that does not is counted and logged. Every canvas is also fitted again in each frame, which must move
    /// none, or that is logged. For tests: it costs a whole painting and drawing more per frame.
    void CheckFrames(bool checks) { ChecksFrames_ = checks; }
    bool ChecksFrames() const { return ChecksFrames_; }
    int FramesUnlikeWhole() const { return FramesUnlikeWhole_; }
    /// How many frames were built by painting every graphic again.
    std::uint64_t FramesPaintedWhole() const { return FramesPaintedWhole_; }
    /// How many pictures that cameras took were drawn, rather than given again as a kept one.
    std::uint64_t CapturesDrawn() const { return CapturesDrawn_; }

private:
    /// What one graphic added to the frame's list.
    struct PaintedRun {
        const Graphic* Source = nullptr;
        std::uint64_t Revision = 0;
        std::uint32_t FirstItem = 0;
        std::uint32_t EndItem = 0;
        std::uint32_t FirstVertex = 0;
        std::uint32_t EndVertex = 0;
        std::uint32_t FirstIndex = 0;
        std::uint32_t EndIndex = 0;
        /// The batch that was last when it began, or -1; and whether that batch had its picture by then.
        int BatchBefore = -1;
        bool HadPictureBefore = false;
        int NewBatches = 0;
        /// Whether the batch that was last when it ended had its picture by then.
        bool HasPictureAtEnd = false;
        /// It drew something provisionally, or failed.
        bool MustPaintAgain = false;
    };

    /// True when the frame should be followed by another. `runs`, when given, is told what each graphic added.
    /// Only a paint of the whole screen shows how much of the atlas the game needs now.
    bool Paint(DrawList& list, const std::vector<DrawnGraphic>& graphics, bool isStill, bool isScreen,
               std::vector<PaintedRun>* runs);
    /// Repaints in the list only the graphics that may look different from when it was built. Nothing when that cannot
    /// be done: then the whole screen is painted again.
    std::optional<bool> PaintChanges(const std::vector<DrawnGraphic>& graphics);
    /// A graphic to paint again, by its place in the order, with what that place held when it was painted.
    struct Change {
        std::size_t Place;
        const DrawnGraphic* Painted;
    };
    /// Puts into `changed` the graphics to paint again, in their order; false when the whole screen should be painted.
    bool FindChanges(const std::vector<DrawnGraphic>& graphics, std::vector<Change>& changed) const;
    /// Puts the graphic painted alone into the list in place of its run; false when it no longer fits there. Where it
    /// changed goes into `moved` when given, or else into what the frame changed.
    bool Splice(PaintedRun& run, ChangedAreas* moved);
    /// Whether the graphic moved since it was painted, under a mask that stayed where it was.
    static bool IsMovedUnderMask(const DrawnGraphic& graphic, const DrawnGraphic& painted);
    /// Where the graphics that moved under that mask changed in this frame.
    ChangedAreas& MovedUnder(const ClipArea& clip);
    /// Brings where the graphics that moved under each mask changed into what the frame changed, as one area where
    /// that adds little: a line that slides through its box changes all along it, and so does its copy that follows
    /// it, but the gap between them leaves a sliver of the copy apart as it comes in, which grows with every frame. A
    /// sliver on its own would have its picture of what lies beneath it made again as it grows, and be joined to those
    /// of other lines far away in a frame with too many areas.
    void NoteMoved();
    /// A whole paint before the frame, which leaves the graphics as they were; nothing when it changed the atlas.
    std::optional<std::pair<DrawList, bool>> PaintForComparison(const std::vector<DrawnGraphic>& graphics) const;
    /// Brings the changes since the last build whole into those not yet drawn.
    void SettleChanges(glm::ivec2 size);
    void NoteChanges(const std::optional<ChangedAreas>& changes);
    void NoteChanges(const ChangedAreas& changes);
    Bitmap Capture(const std::vector<DrawnGraphic>& graphics, glm::ivec2 size, Color background);
    bool IsScrolling() const;

    /// A small capture, such as an effect takes of its content as it starts, with what it was drawn from. Another
    /// capture of the same list, from the same pictures, comes out the same without waiting for the graphics card.
    struct KeptPicture {
        glm::ivec2 Size{0};
        Color Background;
        /// Without its textures, whose versions stand for them, and with its places in the atlas given as which of
        /// AtlasDrawings holds each and where in it, so that the same drawings painted again at other places, as they
        /// are once the atlas has been emptied, come out the same. A list whose places cannot be told so keeps them,
        /// together with the atlas's generation.
        DrawList List;
        std::vector<std::uint64_t> TextureVersions;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> AtlasDrawings;
        std::optional<std::uint64_t> AtlasGeneration;
        Bitmap Picture;

        bool IsLike(const KeptPicture& other) const;
    };

    DrawList List_;
    /// What the walk over the screen found, for the next to keep what has not changed.
    KeptDrawOrder KeptOrder_;
    /// The graphics of the last frame built, and what each added to its list. The walk of the next frame writes its
    /// order over them, and keeps in OrderChanges_ what it changed, or all that they were.
    std::vector<DrawnGraphic> Painted_;
    DrawOrderChanges OrderChanges_;
    std::vector<PaintedRun> Runs_;
    /// The graphics revised since the frame before, in the order of their addresses, unless !KnowsRevised_.
    std::vector<const Graphic*> Revised_;
    bool KnowsRevised_ = false;
    /// What the list was painted with.
    struct Sources {
        std::uint64_t AtlasGeneration;
        std::uint64_t MaterialChanges;
        std::uint64_t TextureVersion;

        bool operator==(const Sources&) const = default;
    };
    std::optional<Sources> PaintedFrom_;
    /// One graphic painted alone, beginning in the batch that it began in, and which of its records are as they were.
    DrawList Alone_;
    std::vector<char> SameItems_;
    /// What the graphics that the frame repaints remembered of their sizes before, kept for its memory.
    std::vector<Painter::OldSize> OldSizes_;
    /// Where the graphics that moved under each mask changed, while a frame repaints what changed: the first
    /// MovedGroups_, the rest kept for their memory, as are the other lists that a frame at rest fills again.
    struct MovedGroup {
        ClipArea Clip;
        ChangedAreas Changed;
    };
    std::vector<MovedGroup> Moved_;
    std::size_t MovedGroups_ = 0;
    std::vector<Change> Changed_;
    ChangedAreas Spliced_;
    ChangedAreas Joined_;
    std::optional<ChangedAreas> ToDraw_;

    /// What the window shows, and how it was drawn.
    struct DrawnFrame {
        glm::ivec2 Origin;
        glm::ivec2 Size;
        Color Background;
        std::uint64_t TextureVersion;

        bool operator==(const DrawnFrame&) const = default;
    };
    std::optional<DrawnFrame> Drawn_;
    /// Where the list may look different from the frame drawn last; nothing when that may be anywhere. When
    /// HasBase_, that is as far as the list before the last whole paint, which is kept for comparing.
    std::optional<ChangedAreas> Unseen_;
    bool IsUnlikeDrawn_ = true;
    /// The runs of the list's indices that were written anew since it was last presented; nothing when it was painted
    /// whole since.
    std::optional<RewrittenRuns> Rewritten_;
    bool HasBase_ = false;
    DrawList Base_;

    std::uint64_t BuiltRevision_ = 0;
    /// The stage's placement revision when Painted_ was found.
    std::uint64_t PaintedPlacement_ = 0;
    std::uint64_t DrawnFrames_ = 0;
    std::int64_t ScrollingFrame_ = -1;
    /// The most recently used last.
    std::vector<KeptPicture> KeptCaptures_;
    bool WantsAnotherFrame_ = true;
    bool ChecksFrames_ = false;
    int FramesUnlikeWhole_ = 0;
    std::uint64_t FramesPaintedWhole_ = 0;
    std::uint64_t CapturesDrawn_ = 0;
};

}  // namespace Velkor
