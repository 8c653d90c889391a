#pragma once

#include <map>
#include <memory>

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

    std::unique_ptr<GlContext> Context_;  // Its GL objects go with it.
    std::map<const Shader*, Program> Programs_;
    std::map<const Texture*, Picture> Pictures_;
    int AtlasSide_ = 0;
    int ItemRows_ = 0;
};

}  // namespace Velkor
