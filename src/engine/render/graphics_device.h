#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/time_span.h"
#include "engine/render/area_footprint.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_context.h"
#include "engine/render/part_composer.h"
#include "engine/render/stale_parts.h"
#include "engine/render/triangle_areas.h"
#include "engine/render/window_pixels.h"

namespace Velkor {

/// Turns draw lists into pixels. All of the game's GL calls are here.
class GraphicsDevice {
public:
    /// The window's device, or one that draws off screen, made on first use.
    static GraphicsDevice& Current();
    /// Frees the current device and makes one on a new window.
    static GraphicsDevice& OpenWindow(const std::string& title, glm::ivec2 size);
    static void Close();

    explicit GraphicsDevice(std::unique_ptr<GlContext> context);

    const GlContext& Context() const { return *Context_; }

    /// Clears the window's back buffer and draws into the part of it that starts at `origin`.
    void Draw(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background);
    Bitmap DrawToBitmap(const DrawList& list, glm::ivec2 size, Color background);
    /// Draws into a picture of the screen that the device keeps, with its bottom left corner at `origin` in the
    /// window, and readies the window's back buffer for Show. Given the area in which the list differs from the one
    /// presented last, only the triangles that touch it are drawn again, and only inside it; the kept picture stands
    /// for the rest. Triangles that read what was written to the atlas since are drawn again too. The whole is drawn
    /// again when the size or the background differ, or when the atlas was made anew. When the window can be shown
    /// parts of its back buffer, the back buffer is the kept picture, and only what was drawn again is shown.
    /// `rewritten`, when given, says that the list is the one presented last, written anew since only in these runs of
    /// its indices.
    void Present(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                 const std::optional<ChangedAreas>& changed, const RewrittenRuns* rewritten = nullptr);
    /// Shows on the window what the last Present readied.
    void Show();
    /// How many pixels the last Present drew again: all of the screen's, or those of a few parts of it.
    long long LastRedrawnPixels() const { return Redrawn_; }
    /// The parts of the window that the last Show copied to it, in its pixels; none when it swapped the whole in.
    const std::vector<PixelArea>& LastShownParts() const { return ShownParts_; }
    /// The kept picture of the screen, as the last Present left it.
    Bitmap ReadPresented();
    /// How many of the parts that the last Present drew again began from a picture of what lies under their changes.
    int LastPartsDrawnOverUnder() const { return PartsOverUnder_; }
    /// How many rows of slots the texture that holds the pictures of what lies under changes has: as many as the
    /// pictures in use reach.
    int UnderPictureRows() const { return UnderRows_; }
    /// How many of those it drew together, in one draw for each batch.
    int LastPartsDrawnTogether() const { return PartsTogether_; }
    /// How many parts the last Present made on the processor, with no GL at all, to be put straight onto the window.
    int LastPartsComposed() const { return PartsComposed_; }
    /// How many of the calls of Present drew with GL, rather than making every part of the frame on the processor.
    std::uint64_t FramesDrawnByGl() const { return Presented_ - FramesComposed_; }
    /// With `checks`, each part that a Present draws again is also drawn from every triangle of the list, which it must
    /// equal, or for a part made on the processor come within PartsComposedWithin of in each channel; those that do not
    /// are counted. For tests: it costs a drawing and a reading of the parts more.
    void CheckParts(bool checks) { ChecksParts_ = checks; }
    int PartsUnlikeWhole() const { return PartsUnlikeWhole_; }
    /// How many programs it holds compiled; one that no draw has used for a while is freed.
    std::size_t ProgramCount() const { return Programs_.size(); }
    /// How far a part made on the processor may lie from GL's drawing of it, in each channel of each pixel: GL's
    /// rasteriser rounds its filtering of the atlas and its blending its own way in fixed point. That comes to 2 in the
    /// tests' cases, and to 3 in a pixel here and there of the home's twinkles, which are scaled and turned between
    /// texels.
    static constexpr int PartsComposedWithin = 3;

private:
    struct Program {
        unsigned Name = 0;
        int Viewport = -1;
        /// When a draw last used it, on ProgramClock_.
        TimeSpan LastUsed;
    };

    /// Which of the shared shaders a draw uses, a bit for each by its index. A program is made for each set that draws
    /// use, since a rasteriser that cannot branch runs every shader in a program for every fragment it shades.
    using ShaderSet = std::uint64_t;

    struct Picture {
        Weak<Texture> Source;
        std::uint64_t Version = 0;
        unsigned Name = 0;
    };

    Program& ProgramFor(const Shader* own, ShaderSet shared);
    /// Frees the programs that no draw has used for a while, and the memory that the driver gives back with them. Done
    /// once a frame that GL draws is drawn, so that no program that a later draw of the frame needs goes.
    void DropIdlePrograms();
    /// Moves ProgramClock_ on for a frame that GL draws, by the time since the last frame of either kind.
    void AdvanceProgramClock();
    void UploadAtlas();
    void UploadItems(const std::vector<DrawItem>& items);
    void BindPicture(int unit, const Ref<Texture>& texture);
    void DropFreedPictures();
    /// The triangles of a list that touch each of a few passes' areas and begin within its range of the list's indices,
    /// with their own vertices, and where each batch of the list begins among them for each pass, or passes taken
    /// together, with the end last.
    struct Parts {
        std::vector<DrawVertex> Vertices;
        std::vector<std::uint32_t> Indices;
        std::vector<int> Starts;
        /// The shaders that each batch's triangles use in each pass, or passes taken together.
        std::vector<ShaderSet> Shaders;
        /// What each vertex of the list is among the parts', if it is one of them.
        std::vector<std::uint32_t> Renumbered;
    };

    /// Uploads what a list's draws read; false when there is nothing to draw.
    bool Upload(const DrawList& list, const std::vector<DrawVertex>& vertices,
                const std::vector<std::uint32_t>& indices);
    /// Uploads the whole list and readies WholeStarts_ and WholeShaders_ for drawing it; false when there is nothing.
    bool UploadWhole(const DrawList& list);
    /// Draws the uploaded triangles of each batch, from `starts[batch]` up to `starts[batch + 1]`, which use the shared
    /// shaders in `shaders[batch]`.
    void DrawBatches(const DrawList& list, Vector4 viewport, const int* starts, const ShaderSet* shaders);
    /// Adds to the areas those of the triangles that read what was written to the atlas since the kept picture.
    void IncludeAtlasChanges(const DrawList& list, ChangedAreas& areas, glm::ivec2 size) const;
    /// Whether a triangle with that record and those texture coordinates at its corners reads what was written to the
    /// atlas since the kept picture.
    bool ReadsAtlasChange(const DrawItem& item, const std::array<Vector4, 3>& uvs) const;
    /// Forgets what the under-pictures that hold such a triangle hold.
    void DropUnderPicturesReadingAtlasChanges();
    /// A picture of what lies under the drawings that change in a small area of a screen at rest: the triangles that
    /// touch the area, up to the first that changed, drawn over the background. A frame whose triangles there are the
    /// same up to that one copies it back and draws only those after. The pictures share one texture, a slot each.
    struct Under {
        PixelArea Area;
        int Slot = 0;
        /// The triangles that the picture holds, as they were when it was drawn; empty when it holds nothing.
        AreaFootprint Held;
        bool HasPicture = false;
        /// The triangles that touched the area in the last frame that drew there, to find how far down a change goes,
        /// and which Present that was; 0 when none has since the area was given.
        AreaFootprint Seen;
        std::uint64_t SeenIn = 0;
        /// Frames in a row in which every change lay above the picture's triangles, and the fewest alike among them.
        int FramesAbove = 0;
        std::size_t FewestAbove = 0;
        /// How many such frames it takes before the picture is drawn again to hold more, and whether it was so drawn.
        int FramesBeforeDeeper = 0;
        bool IsDeeper = false;
        /// Whether a frame has drawn over the picture since it was made, and how many were made in a row unused.
        bool IsUsed = false;
        int InVain = 0;
        std::uint64_t LastUsed = 0;
        /// Counts the pictures made, and says which of them the processor's copy is of, for parts made there, and which
        /// GL's slot holds: one that the processor made is not there.
        std::uint64_t Picture = 0;
        std::uint64_t PixelsOf = 0;
        std::uint64_t InSlot = 0;
        std::vector<std::uint8_t> Pixels;

        /// Forgets what the picture holds, which is then made anew when a frame calls for it.
        void DropPicture() {
            HasPicture = false;
            Held = {};
            FramesAbove = 0;
        }
    };

    /// How one part of the screen is drawn again.
    struct PartPlan {
        enum class Kind { Whole, OverUnder, MakesUnder };
        /// Where it is drawn, and the changed area that it holds.
        PixelArea Area;
        PixelArea Changed;
        Kind How = Kind::Whole;
        int Under = -1;
        /// Where the list's triangles above the under-picture begin among its indices.
        std::uint32_t Split = 0;
        /// Whether it is drawn with the other parts whose triangles lie inside them, with no scissor.
        bool IsDrawnTogether = false;

        /// A part drawn whole from every triangle that touches the changed area.
        static PartPlan Whole(const PixelArea& changed) { return {changed, changed}; }
    };

    /// Decides how each changed area is drawn again, and which of them bring a picture of what lies under them.
    void PlanParts(const DrawList& list, const std::vector<PixelArea>& areas, const RewrittenRuns* rewritten);
    /// Plans an area that lies in `bounds`, whose under-picture must too.
    PartPlan PlanPart(const DrawList& list, const PixelArea& area, const PixelArea& bounds);
    /// The index of an under-picture whose area holds the area, grown or new inside `bounds`; -1 when there should be
    /// none.
    int UnderFor(const PixelArea& area, const PixelArea& bounds);
    /// The area with room around it, inside `bounds`, for an under-picture, when that fits.
    PixelArea WithRoom(const PixelArea& area, const PixelArea& bounds) const;
    static void StartUnderAnew(Under& under, const PixelArea& area);
    /// Forgets what every under-picture holds, when what its triangles draw from may have changed.
    void DropUnderPictures();
    /// Where an under-picture's slot begins in the texture that they share.
    static glm::ivec2 SlotCorner(int slot);
    /// How many rows of slots the under-pictures reach.
    int UnderRowsInUse() const;
    /// Makes the texture of the under-pictures that many rows of slots high, or frees it for none; the rows that it
    /// keeps keep their pictures.
    void FitUnderTexture(int rows);
    /// Copies the picture of what lies under the part from the framebuffer `target` into the under-picture's slot.
    void KeepUnder(Under& under, unsigned target, glm::ivec2 origin);
    /// Reads into the processor's copies the under-pictures made in the last frame, once it is drawn.
    void ReadUnders();
    /// Makes each planned part on the processor and readies it to be put onto the window, when all that the parts draw
    /// is made by the plain shader or the rounded box from held texels: over its under-picture's copy, over one that it
    /// makes there first from the triangles below its split over the background, or whole over the background. The
    /// texels that are not held are read. False when the parts are for GL to draw.
    bool ComposeParts(const DrawList& list, glm::ivec2 origin, Color background);
    /// Makes each part planned over an under-picture that GL's slot lacks, since the processor made it, make it there
    /// again, or be drawn whole.
    void DrawOverUndersInSlots();
    void ReadTexels(const std::vector<PartComposer::TexelBox>& boxes);
    /// Reads the texels that the parts made or drawn over under-pictures in a frame that GL draws will read once they
    /// are made on the processor.
    void ReadTexelsAhead(const DrawList& list);
    /// Counts as unlike a footprint of what an under-picture's area holds that differs from the one found from every
    /// triangle of the list, but for the copies that it lacks, or that counts more triangles from the first as they
    /// were in the last frame, `was`, than there are.
    void CheckFootprint(const DrawList& list, const Under& under, const AreaFootprint* was, std::size_t alike);
    /// Counts as unlike a picture drawn over that holds other triangles than the list's first that touch its area.
    void CheckHeld(const DrawList& list, const Under& under);
    /// Compares each part made on the processor with GL's drawing of it from every triangle of the list.
    void CheckComposedParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background);
    /// Whether the triangles that touch an area and begin from `first` up to `end` among the list's indices are all for
    /// the processor, which it appends to ComposedTriangles_ with what each reads to ComposedTexels_, and the texels
    /// that they read and it does not hold to `wanted`. They are looked for among those of `touching`, when given: the
    /// footprint of an area that holds it, found from this list.
    bool FindComposedTriangles(const DrawList& list, std::uint32_t first, std::uint32_t end, const PixelArea& area,
                               std::vector<PartComposer::TexelBox>& wanted, const AreaFootprint* touching = nullptr);
    /// Puts onto the window the parts that the last Present made on the processor.
    void PutComposed();
    /// Appends to Parts_ a square that copies an under-picture into an area that it holds.
    void AddUnderSquare(const Under& under, const PixelArea& area);
    /// Draws `count` indices of such squares from `firstIndex`.
    void DrawUnders(Vector4 viewport, int firstIndex, int count);
    /// A stale part that a frame drawn by GL draws again, over the picture of what lies under it when a part of the
    /// frame is drawn over one that holds it, or else whole.
    struct Repair {
        PixelArea Area;
        int Under = -1;
        std::uint32_t Split = 0;
    };
    Repair RepairOf(const PixelArea& area) const;
    /// Draws into the framebuffer that is bound only inside the planned parts of the screen.
    void DrawParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background);
    /// Draws each planned part and each repair again from every triangle of the list, and counts those that the bound
    /// framebuffer did not hold alike.
    void CheckDrawnParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background);
    /// Makes Parts_ the triangles of the list that touch each pass's area and begin in its range. Passes that go with
    /// the next are taken together, batch by batch.
    struct Pass {
        PixelArea Area;
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        bool WithNext = false;
    };
    void TakeParts(const DrawList& list, const std::vector<Pass>& passes);
    /// Makes the kept picture `size` large and binds it for drawing; true when what it held is still there.
    bool BindKept(glm::ivec2 size);
    static void Clear(Color background);
    /// Draws into the kept picture, and leaves it bound, when it has that size; it then no longer holds the last frame.
    bool DrawIntoKept(const DrawList& list, glm::ivec2 size, Color background);
    /// Waits until the driver has drawn the frame presented last.
    void FinishLastFrame();
    /// Patches a picture read from the back buffer with what the window shows though the back buffer does not.
    void PatchStale(Bitmap& picture) const;

    std::unique_ptr<GlContext> Context_;  // Its GL objects go with it.
    std::map<std::pair<const Shader*, ShaderSet>, Program> Programs_;
    /// The program that each shader and set asked for uses.
    std::map<std::pair<const Shader*, ShaderSet>, Program*> ProgramsAsked_;
    TimeSpan LastProgramSweep_;
    /// The time that programs go idle by, which passes only in frames that GL draws: a screen at rest whose frames are
    /// made on the processor needs, in its next frame that GL draws, the programs that it drew with before.
    TimeSpan ProgramClock_;
    /// When the last frame was drawn or made, on the monotonic clock.
    TimeSpan LastFrameAt_;
    std::map<const Texture*, Picture> Pictures_;
    unsigned AtlasTexture_ = 0;
    int AtlasSide_ = 0;
    int ItemRows_ = 0;
    /// What the records' texture holds, row by row from the first.
    std::vector<DrawItem> ItemsInTexture_;
    /// What was written to the atlas since the kept picture was drawn, unless there was too much to list or the atlas
    /// was made anew, which may have changed what any triangle shows.
    static constexpr std::size_t MostAtlasChanges = 64;
    std::vector<Atlas::Region> AtlasChanges_;
    bool IsAtlasNew_ = false;
    /// The areas that a frame changed, with those of the triangles that read what was written to the atlas.
    ChangedAreas WithAtlasChanges_;

    /// The picture of the screen that a partial redraw starts from: a framebuffer of the device's own, or the window's
    /// back buffer, in which the screen starts at `Origin`.
    struct Kept {
        unsigned Frame = 0;
        unsigned Pixels = 0;
        glm::ivec2 Origin{0};
        glm::ivec2 Size{0};
        Color Background;
        bool IsDrawn = false;
    };
    Kept Kept_;
    long long Redrawn_ = 0;
    Parts Parts_;
    /// Those of the list drawn in parts, until a Present draws another whole.
    TriangleAreas Areas_;
    /// Counts the calls of Present.
    std::uint64_t Presented_ = 0;
    std::vector<PartPlan> Plans_;
    /// Which of the plans lie inside a part that makes its picture, as PlanParts finds them.
    std::vector<bool> PlansHeld_;
    std::vector<Pass> Passes_;
    std::vector<Under> Unders_;
    AreaFootprint Fresh_;
    unsigned UnderTexture_ = 0;
    unsigned UnderFrame_ = 0;
    int UnderRows_ = 0;
    Program UnderCopy_;
    /// Where each record of the list lies in the footprint being made: NoPlace for each between footprints.
    std::vector<std::uint32_t> ItemPlaces_;
    /// Whether the framebuffer drawn in parts is multisampled, once known.
    int TargetSamples_ = -1;
    /// What the under-pictures were drawn for; they are forgotten when it changes.
    glm::ivec2 UnderOrigin_{-1};
    glm::ivec2 UnderSize_{-1};
    Color UnderBackground_;
    /// Counts the calls of Present that draw in parts, by which under-pictures go unused.
    std::uint64_t PartialPresents_ = 0;
    int PartsOverUnder_ = 0;
    int PartsTogether_ = 0;
    int PartsComposed_ = 0;
    /// Counts the calls of Present that made every part on the processor.
    std::uint64_t FramesComposed_ = 0;
    PartComposer Composer_;
    /// The triangles of the part being made on the processor, by where each begins among the list's indices.
    std::vector<std::uint32_t> ComposedTriangles_;
    /// The texels that each of ComposedTriangles_ reads, found once for both the device and the composer.
    std::vector<PartComposer::TexelBox> ComposedTexels_;
    /// What ComposeParts finds for each part, kept from frame to frame for their memory: where its triangles begin
    /// among ComposedTriangles_, the area that it is made in and the stale part that holds that area, or -1, and the
    /// texels that the parts read and the composer lacks.
    std::vector<std::size_t> ComposedStarts_;
    std::vector<PixelArea> ComposedAreas_;
    std::vector<int> ComposedHolding_;
    std::vector<PartComposer::TexelBox> TexelsWanted_;
    /// A framebuffer that reads the atlas into the composer's copies.
    unsigned AtlasReader_ = 0;
    /// The under-pictures made in the last frame, by slot and picture, to be read once it is drawn.
    std::vector<std::pair<int, std::uint64_t>> UndersToRead_;
    /// The next frame that GL draws draws them again.
    StaleParts Stale_;
    std::vector<Repair> Repairs_;
    bool ChecksParts_ = false;
    int PartsUnlikeWhole_ = 0;
    std::vector<int> WholeStarts_;
    std::vector<ShaderSet> WholeShaders_;

    /// How Show brings the back buffer to the window.
    enum class Pending { Nothing, Swap, Copy, Put };
    Pending Pending_ = Pending::Nothing;
    std::vector<PixelArea> PendingParts_;
    /// A part made on the processor that Show puts, from what the stale parts hold: from the stale part that it was
    /// written into in place, as long as the stale parts have not changed since, or else from the one that shows it.
    struct Composed {
        PixelArea Area;
        int Holding = -1;
        std::uint64_t Changes = 0;
    };
    /// The parts that Show puts, and where the screen lies in the window.
    std::vector<Composed> PendingComposed_;
    glm::ivec2 ComposedOrigin_{0};
    std::vector<PixelsToPut> ComposedToPut_;
    std::vector<PixelArea> ShownParts_;
    /// Signalled once the driver has drawn the frame presented last.
    void* LastFrame_ = nullptr;  // A GLsync.
};

}  // namespace Velkor
