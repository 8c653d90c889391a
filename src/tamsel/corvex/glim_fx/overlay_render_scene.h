#pragma once

#include "engine/render/canvas.h"
#include "engine/render/sprite.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// A camera and a canvas away from the screen, which turn a copy of some content into a picture.
class OverlayRenderScene : public Component {
    REFLECTED(OverlayRenderScene);

public:
    /// How content sits in its picture. Sizes are in pixels.
    struct Framing {
        bool IsWorldSpace = false;
        glm::ivec2 ContentSize{0};
        glm::ivec2 RenderSize{0};
        Vector3 Offset{0};
    };

    /// Takes the content over, in place of the one before. With `alwaysDestroy` it is destroyed after the render.
    void PrepareScene(const AnyObject& content, const Framing& framing, bool alwaysDestroy);
    void RenderScene();
    void SetPerformance(int resolutionDiv, int blurIteration);
    void SetBlur(int amount) { Blur_ = amount; }
    void DestroyLastActiveSceneObject();

    /// The last picture.
    const Ref<Sprite>& GetSprite() const { return Sprite_; }

private:
    void OnCreate() override;

    Handle<RectTransform> RenderAreaUI_;
    Handle<Transform> RenderArea3d_;
    Handle<Camera> Camera_;
    Handle<CanvasScaler> UiRootScaler_;
    int ResolutionDiv_ = 1;
    int Blur_ = 0;
    int BlurIteration_ = 4;

    glm::ivec2 RenderSize_{0};
    Ref<Sprite> Sprite_;
    bool Rendering_ = false;
    AnyObject LastActiveSceneObject_;
    bool AlwaysDestroyLastSceneObject_ = false;
};

/// Each pixel becomes the mean of a grid of `side` by `side` samples, which starts `side` pixels to its lower left and
/// is `amount` pixels wide.
Bitmap Blurred(const Bitmap& picture, int amount, int side);

}  // namespace Velkor::Tamsel::Corvex::GlimFx
