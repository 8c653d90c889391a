#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/files.h"
#include "base/logging.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Velkor {
namespace {

/// Behind everything, unless the main camera has a colour.
constexpr Color DefaultBackground = Color::FromRgb(0x2B1740);
constexpr float FaintestVisibleOpacity = 1.f / 512;
/// Effects capture their content as they start, often the same content again, and drawing it waits for the graphics
/// card. Captures up to this many pixels are kept, this many of them.
constexpr long long LargestKeptCapture = 256 * 256;
constexpr std::size_t MostKeptCaptures = 8;

/// Each term only grows, so the sum changes whenever one of them does.
std::uint64_t VisibleRevision() {
    return Stage::Revision() + Material::ChangeCount() + Texture::LatestVersion();
}

/// A list with its textures replaced by their versions, which no other texture or content shares, so that keeping it
/// keeps no texture alive.
std::pair<DrawList, std::vector<std::uint64_t>> WithoutTextures(DrawList list) {
    std::vector<std::uint64_t> versions;
    const auto take = [&versions](Ref<Texture>& texture) {
        versions.push_back(texture ? texture->Version() : 0);
        texture = nullptr;
    };
    for (DrawBatch& batch : list.Batches) {
        take(batch.Picture);
        for (Ref<Texture>& texture : batch.MaterialTextures) take(texture);
    }
    return {std::move(list), std::move(versions)};
}

Color ScreenBackground() {
    const Handle<Camera> camera = Camera::Main();
    return camera && camera->BackgroundColor().A > 0 ? camera->BackgroundColor().WithAlpha(1) : DefaultBackground;
}

/// For pictures that are taken in the middle of a frame.
void SettleLayout() {
    Canvas::FitAll();
    Stage::Current().Phase(FramePhase::Layout).Invoke();
}

}  // namespace

Renderer& Renderer::Current() {
    return Stage::Current().System<Renderer>();
}

Bitmap Renderer::CaptureScreen() {
    SettleLayout();
    return Capture(ScreenDrawOrder(), Screen::Current().Size(), ScreenBackground());
}

void Renderer::SaveScreenshot(const std::filesystem::path& pngFile) {
    const std::vector<std::uint8_t> png = CaptureScreen().EncodePng();
    Files::Write(pngFile, {reinterpret_cast<const char*>(png.data()), png.size()});
}

Bitmap Renderer::CaptureCamera(const Camera& camera) {
    SettleLayout();
    return Capture(CameraDrawOrder(camera), camera.View().PixelSize, camera.BackgroundColor());
}

Bitmap Renderer::CaptureSubtree(const AnyObject& object, Vector4 margins) {
    SettleLayout();
    const RectTransform& transform = *object->GetTransform();
    const Rect area = transform.LocalRect().Inset(-margins);
    const float pixelsPerUnit = Viewpoint::Of(object).PixelsPerUnit();
    const Vector2 size = glm::round(glm::abs(area.Size() * Vector2(transform.WorldScale())) * pixelsPerUnit);
    if (size.x < 1 || size.y < 1) return {};
    const Viewpoint view{transform.TransformPoint({area.Center(), 0}), size.y / pixelsPerUnit / 2, size};
    return Capture(SubtreeDrawOrder(*object->GetObject(), view), size, Color::Clear);
}

bool Renderer::NeedsFrame() const {
    return WantsAnotherFrame_ || BuiltRevision_ != VisibleRevision();
}

const DrawList& Renderer::BuildFrame() {
    WantsAnotherFrame_ = Paint(ScreenDrawOrder(), false, true);
    BuiltRevision_ = VisibleRevision();
    return List_;
}

bool Renderer::DrawFrame(glm::ivec2 origin, bool always) {
    BuildFrame();
    return DrawBuiltFrame(origin, always);
}

bool Renderer::DrawBuiltFrame(glm::ivec2 origin, bool always) {
    const DrawnFrame frame{origin, Screen::Current().Size(), ScreenBackground(), Texture::LatestVersion()};
    // Pictures may change behind the same coordinates, but only by way of the atlas or a texture's version.
    const bool isSameFrame = Drawn_ == frame;
    const bool isSame = isSameFrame && !Atlas::Instance().HasChanges() && DrawnList_ == List_;
    const bool draws = !isSame || always;
    if (draws) {
        // The device draws again only where the list has changed, unless the pictures it draws from have.
        std::optional<ChangedAreas> changed;
        if (isSameFrame && !always) changed = ChangedArea(DrawnList_, List_, frame.Size);
        GraphicsDevice::Current().Present(List_, origin, frame.Size, frame.Background, changed);
        Drawn_ = frame;
        DrawnList_ = List_;
        ++DrawnFrames_;
    }
    if (const Handle<Camera> camera = Camera::Main()) Camera::FinishedRendering().Invoke(camera);
    return draws;
}

void Renderer::NoteScrolling() {
    ScrollingFrame_ = Time::FrameCount();
}

bool Renderer::Paint(const std::vector<DrawnGraphic>& graphics, bool isStill, bool isScreen) {
    Atlas& atlas = Atlas::Instance();
    const auto paintOnce = [&] {
        atlas.BeginPainting();
        List_.Clear();
        Painter painter(List_, isStill, ScrollingFrame_ == Time::FrameCount());
        for (const DrawnGraphic& graphic : graphics) {
            if (graphic.Where.Opacity < FaintestVisibleOpacity) continue;
            try {
                graphic.Source->Draw(painter, graphic.Where);
            } catch (const std::exception& error) {
                Log::E(graphic.Source, error);
            }
        }
        painter.Finish();
        return painter.WantsAnotherFrame();
    };

    // A full atlas is first rid of what earlier frames left, and only grows when this frame alone is too much. A grown
    // one that the screen hardly uses any more gives its memory back.
    bool wantsAnother = paintOnce();
    if (isScreen && atlas.IsRoomy()) {
        atlas.Shrink();
        wantsAnother |= paintOnce();
    }
    for (const auto makeRoom : {&Atlas::Clear, &Atlas::Grow}) {
        if (!atlas.HasOverflowed()) break;
        (atlas.*makeRoom)();
        wantsAnother |= paintOnce();
    }
    return wantsAnother;
}

Bitmap Renderer::Capture(const std::vector<DrawnGraphic>& graphics, glm::ivec2 size, Color background) {
    Paint(graphics, true, false);
    if (static_cast<long long>(size.x) * size.y > LargestKeptCapture)
        return GraphicsDevice::Current().DrawToBitmap(List_, size, background);

    KeptPicture drawn{.Size = size, .Background = background, .AtlasGeneration = Atlas::Instance().Generation()};
    std::tie(drawn.List, drawn.TextureVersions) = WithoutTextures(List_);
    const auto kept = std::ranges::find_if(KeptCaptures_, [&](const KeptPicture& each) {
        return each.Size == drawn.Size && each.Background == drawn.Background &&
               each.AtlasGeneration == drawn.AtlasGeneration && each.TextureVersions == drawn.TextureVersions &&
               each.List == drawn.List;
    });
    if (kept != KeptCaptures_.end()) {
        std::rotate(kept, kept + 1, KeptCaptures_.end());
        return KeptCaptures_.back().Picture;
    }

    drawn.Picture = GraphicsDevice::Current().DrawToBitmap(List_, size, background);
    if (KeptCaptures_.size() == MostKeptCaptures) KeptCaptures_.erase(KeptCaptures_.begin());
    return KeptCaptures_.emplace_back(std::move(drawn)).Picture;
}

}  // namespace Velkor
