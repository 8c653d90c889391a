#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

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
    /// Draws into a picture of the screen that the device keeps, and shows it on the window's back buffer with its
    /// bottom left corner at `origin`. Given the area in which the list differs from the one presented last, only the
    /// triangles that touch it are drawn again, and only inside it; the kept picture stands for the rest. The whole
    /// is drawn again when the size or the background differ, or when the atlas has changed since.
    void Present(const DrawList& list, glm::ivec2 origin, glm::ivec2 size, Color background,
                 const std::optional<ChangedAreas>& changed);
    /// How many pixels the last Present drew again: all of the screen's, or those of a few parts of it.
    long long LastRedrawnPixels() const { return Redrawn_; }
    /// The kept picture of the screen, as the last Present left it.
    Bitmap ReadPresented();

private:
    struct Program {
        unsigned Name = 0;
        int Viewport = -1;
    };

    struct Picture {
        Weak<Texture> Source;
        std::uint64_t Version = 0;
        unsigned Name = 0;
    };

    const Program& ProgramFor(const Shader* own);
    void UploadAtlas();
    void UploadItems(const std::vector<DrawItem>& items);
    void BindPicture(int unit, const Ref<Texture>& texture);
    void DropFreedPictures();
    /// Uploads the list and draws the triangles of each batch that `indices` keeps, or all of them.
    void DrawBatches(const DrawList& list, Vector4 viewport, const std::vector<std::uint32_t>* indices,
                     const std::vector<int>* batchStarts);
    /// Makes the kept picture `size` large and binds it for drawing; true when what it held is still there.
    bool BindKept(glm::ivec2 size);
    static void Clear(Color background);

    std::unique_ptr<GlContext> Context_;  // Its GL objects go with it.
    std::map<const Shader*, Program> Programs_;
    std::map<const Texture*, Picture> Pictures_;
    int AtlasSide_ = 0;
    int ItemRows_ = 0;
    /// Counts the uploads that changed the atlas, which may have changed what any triangle shows.
    std::uint64_t AtlasUploads_ = 0;

    /// The picture of the screen that a partial redraw starts from.
    struct Kept {
        unsigned Frame = 0;
        unsigned Pixels = 0;
        glm::ivec2 Size{0};
        Color Background;
        std::uint64_t AtlasUploads = 0;
        bool IsDrawn = false;
    };
    Kept Kept_;
    long long Redrawn_ = 0;
    std::vector<std::uint32_t> PartIndices_;
    std::vector<int> PartStarts_;
};

}  // namespace Velkor
