#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_context.h"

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
    void Present(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                 const std::optional<ChangedAreas>& changed);
    /// Shows on the window what the last Present readied.
    void Show();
    /// How many pixels the last Present drew again: all of the screen's, or those of a few parts of it.
    long long LastRedrawnPixels() const { return Redrawn_; }
    /// The parts of the window that the last Show copied to it, in its pixels; none when it swapped the whole in.
    const std::vector<PixelArea>& LastShownParts() const { return ShownParts_; }
    /// The kept picture of the screen, as the last Present left it.
    Bitmap ReadPresented();

private:
    struct Program {
        unsigned Name = 0;
        int Viewport = -1;
    };

    /// Which of the shared shaders a draw uses, a bit for each by its index. A program is made for each set that draws
    /// use, since a rasteriser that cannot branch runs every shader in a program for every fragment it shades.
    using ShaderSet = std::uint64_t;

    struct Picture {
        Weak<Texture> Source;
        std::uint64_t Version = 0;
        unsigned Name = 0;
    };

    const Program& ProgramFor(const Shader* own, ShaderSet shared);
    void UploadAtlas();
    void UploadItems(const std::vector<DrawItem>& items);
    void BindPicture(int unit, const Ref<Texture>& texture);
    void DropFreedPictures();
    /// The triangles of a list that touch each of a few areas, with their own vertices, and where each batch of the
    /// list begins among them for each area, with the end last.
    struct Parts {
        std::vector<DrawVertex> Vertices;
        std::vector<std::uint32_t> Indices;
        std::vector<int> Starts;
        /// The shaders that each batch's triangles use in each area.
        std::vector<ShaderSet> Shaders;
        /// What each vertex of the list is among the parts', if it is one of them.
        std::vector<std::uint32_t> Renumbered;
    };

    /// Uploads what a list's draws read; false when there is nothing to draw.
    bool Upload(const DrawList& list, const std::vector<DrawVertex>& vertices,
                const std::vector<std::uint32_t>& indices);
    /// Draws the uploaded triangles of each batch, from `starts[batch]` up to `starts[batch + 1]`, which use the shared
    /// shaders in `shaders[batch]`.
    void DrawBatches(const DrawList& list, Vector4 viewport, const int* starts, const ShaderSet* shaders);
    /// Adds to the areas those of the triangles that read what was written to the atlas since the kept picture.
    void IncludeAtlasChanges(const DrawList& list, ChangedAreas& areas, glm::ivec2 size) const;
    /// Draws into the framebuffer that is bound only inside those areas of the screen.
    void DrawParts(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                   const std::vector<PixelArea>& areas);
    /// Makes Parts_ the triangles of the list that touch each area.
    void TakeParts(const DrawList& list, const std::vector<PixelArea>& areas);
    /// Makes the kept picture `size` large and binds it for drawing; true when what it held is still there.
    bool BindKept(glm::ivec2 size);
    static void Clear(Color background);
    /// Waits until the driver has drawn the frame presented last.
    void FinishLastFrame();

    std::unique_ptr<GlContext> Context_;  // Its GL objects go with it.
    std::map<std::pair<const Shader*, ShaderSet>, Program> Programs_;
    std::map<const Texture*, Picture> Pictures_;
    int AtlasSide_ = 0;
    int ItemRows_ = 0;
    /// What was written to the atlas since the kept picture was drawn, unless there was too much to list or the atlas
    /// was made anew, which may have changed what any triangle shows.
    static constexpr std::size_t MostAtlasChanges = 64;
    std::vector<Atlas::Region> AtlasChanges_;
    bool IsAtlasNew_ = false;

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
    std::vector<int> WholeStarts_;
    std::vector<ShaderSet> WholeShaders_;

    /// How Show brings the back buffer to the window.
    enum class Pending { Nothing, Swap, Copy };
    Pending Pending_ = Pending::Nothing;
    std::vector<PixelArea> PendingParts_;
    std::vector<PixelArea> ShownParts_;
    /// Signalled once the driver has drawn the frame presented last.
    void* LastFrame_ = nullptr;  // A GLsync.
};

}  // namespace Velkor
