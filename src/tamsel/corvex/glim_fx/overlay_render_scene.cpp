/*
 * Draws content with a camera of its own and keeps the result as a sprite. PrepareScene has to
 * come first: it takes the content over, records the picture size and puts the content under the
 * canvas or the 3D area. RenderScene then draws, blurs if asked and replaces the sprite. Once it
 * has run, further calls do nothing until the camera event clears Rendering_.
 */
#include "tamsel/corvex/glim_fx/overlay_render_scene.h"

#include <cmath>
#include <utility>
#include <vector>

#include "base/field_table.h"
#include "base/rounding.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(OverlayRenderScene, (Component), RenderAreaUI_, RenderArea3d_, Camera_, UiRootScaler_, ResolutionDiv_,
            Blur_, BlurIteration_);

void OverlayRenderScene::OnCreate() {
    Camera::FinishedRendering().Add(Bind(this, [this] { Rendering_ = false; }));
}

void OverlayRenderScene::SetPerformance(int resolutionDiv, int blurIteration) {
    ResolutionDiv_ = resolutionDiv;
    BlurIteration_ = blurIteration;
}

void OverlayRenderScene::DestroyLastActiveSceneObject() {
    // The field is emptied before the object is destroyed, so a second call finds null and
    // returns.
    const AnyObject content = std::exchange(LastActiveSceneObject_, nullptr);
    if (!content) return;
    // It lives until the end of the frame, and must not show in another picture meanwhile.
    content->SetActive(false);
    content->DestroyObject();
}

void OverlayRenderScene::PrepareScene(const AnyObject& content, const Framing& framing, bool alwaysDestroy) {
    DestroyLastActiveSceneObject();
    LastActiveSceneObject_ = content;
    AlwaysDestroyLastSceneObject_ = alwaysDestroy;
    RenderSize_ = glm::max(framing.RenderSize, 1);
    UiRootScaler_->SetReferenceResolution(RenderSize_);
    UiRootScaler_->SetMatchWidthOrHeight(RenderSize_.x > RenderSize_.y ? 0 : 1);

    content->SetParent(framing.IsWorldSpace ? RenderArea3d_ : RenderAreaUI_);
    if (framing.IsWorldSpace) {
        // This is half the picture's height in world units: 400 pixels at 100 pixels per unit
        // would give 2.
        Camera_->SetOrthographicSize(static_cast<float>(RenderSize_.y) / 2 / CanvasScaler::DefaultPixelsPerUnit);
        content->GetTransform()->SetLocalPosition(-framing.Offset);
    } else {
        // Upright and unscaled, since whoever shows the picture is turned and scaled as the original is.
        content->GetTransform()->SetState({.SizeDelta = framing.ContentSize, .Position = framing.Offset});
    }
}

void OverlayRenderScene::RenderScene() {
    if (std::exchange(Rendering_, true)) return;
    // The canvas and camera were set up from the undivided size, so the framing stays and just the
    // pixel count drops. With a divisor of 8, 300 by 5 becomes 37 by 1, since neither side may
    // reach 0.
    if (ResolutionDiv_ > 1) RenderSize_ = glm::max(RenderSize_ / ResolutionDiv_, 1);
    Camera_->SetTargetSize(RenderSize_.x, RenderSize_.y);
    const Bitmap& picture = Camera_->Render();
    const auto texture = New<Texture>(Blur_ > 0 ? Blurred(picture, Blur_, BlurIteration_) : picture);
    Sprite_ = New<Sprite>(texture, Vector2(0), 1.f);
    if (AlwaysDestroyLastSceneObject_) DestroyLastActiveSceneObject();
}

Bitmap Blurred(const Bitmap& picture, int amount, int side) {
    if (side <= 0) return picture;
    std::vector<int> offsets;
    // An amount of 8 with a side of 4 gives the offsets -4, -2, 0 and 2.
    for (int i = 0; i < side; ++i) offsets.push_back(RoundToInt(static_cast<double>(i) / side * amount) - side);

    // Samples come from the untouched picture, so pixels already blurred do not feed into later
    // ones.
    Bitmap blurred = picture;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            Color sum = Color::Clear;
            for (const int dy : offsets) {
                for (const int dx : offsets) sum = sum + picture.GetPixel(x + dx, y + dy);
            }
            blurred.SetPixel(x, y, sum * (1 / static_cast<float>(side * side)));
        }
    }
    return blurred;
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
