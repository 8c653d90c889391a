#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace Velkor {

struct DrawnGraphic;

/// Draws the stage. It does nothing unless asked, and GL is only started by the first picture, so tests and the
/// driver can play whole screens without it.
class Renderer final : public virtual Object {
public:
    static Renderer& Current();

    /// The screen as it is now, at the screen's size. Needs no display.
    Bitmap CaptureScreen();
    void SaveScreenshot(const std::filesystem::path& pngFile);
    /// What a camera with a target sees; Camera::Render is the usual way to ask.
    Bitmap CaptureCamera(const Camera& camera);
    /// An active object and its children alone, on a transparent ground and at their size on the screen. `margins`
    /// (left, bottom, right, top, in its own units) add room around its rectangle.
    Bitmap CaptureSubtree(const AnyObject& object, Vector4 margins = Vector4(0));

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
    /// Something scrolls in this frame, which therefore waits for no drawing to be made (see Painter).
    void NoteScrolling();
    /// How many frames have been drawn since the stage began.
    std::uint64_t DrawnFrames() const { return DrawnFrames_; }

private:
    /// True when the frame should be followed by another.
    /// Only a paint of the whole screen shows how much of the atlas the game needs now.
    bool Paint(const std::vector<DrawnGraphic>& graphics, bool isStill, bool isScreen);
    Bitmap Capture(const std::vector<DrawnGraphic>& graphics, glm::ivec2 size, Color background);

    /// A small capture, such as an effect takes of its content as it starts, with what it was drawn from. Another
    /// capture of the same list, from the same pictures, comes out the same without waiting for the graphics card.
    struct KeptPicture {
        glm::ivec2 Size{0};
        Color Background;
        std::uint64_t AtlasGeneration = 0;
        /// Without its textures, whose versions stand for them.
        DrawList List;
        std::vector<std::uint64_t> TextureVersions;
        Bitmap Picture;
    };

    DrawList List_;
    /// What the window shows, and how it was drawn.
    struct DrawnFrame {
        glm::ivec2 Origin;
        glm::ivec2 Size;
        Color Background;
        std::uint64_t TextureVersion;

        bool operator==(const DrawnFrame&) const = default;
    };
    std::optional<DrawnFrame> Drawn_;
    DrawList DrawnList_;
    std::uint64_t BuiltRevision_ = 0;
    std::uint64_t DrawnFrames_ = 0;
    std::int64_t ScrollingFrame_ = -1;
    /// The most recently used last.
    std::vector<KeptPicture> KeptCaptures_;
    bool WantsAnotherFrame_ = true;
};

}  // namespace Velkor
