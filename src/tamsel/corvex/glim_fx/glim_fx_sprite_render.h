#pragma once

#include "tamsel/corvex/corvex_view_base.h"
#include "tamsel/corvex/glim_fx/overlay_render_scene.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// Tells when its object has had its start.
class GlimFxGraphicsHandler : public Component {
    REFLECTED(GlimFxGraphicsHandler);

public:
    void SetCallback(Action<> callback) { CallBack_.Add(std::move(callback)); }
    /// Calls back, unless it has already.
    void CheckStart();

private:
    void OnStart() override { CheckStart(); }

    Event<> CallBack_;
    bool Started_ = false;
};

/// Renders its object and all below it into a sprite, by way of a copy in a render scene of its own.
class GlimFxSpriteRender : public CorvexViewBase {
    REFLECTED(GlimFxSpriteRender);

public:
    /// Content with a RenderSize lies in the world instead.
    bool IsUiElement() const { return RenderSize_.IsEmpty(); }
    void UpdateRenderSize();
    void UpdateSprite(Action<> onComplete);
    /// Where the content sits in the picture, or inverted, where the picture must sit to cover the content.
    Vector3 GetOffset(bool inverted) const;

    const Ref<Sprite>& RenderedSprite() const { return RenderedSprite_; }
    /// In pixels, with the margins and before any down-scaling.
    glm::ivec2 PictureSize() const { return PictureSize_; }

protected:
    void OnDestroy() override { Destroy(OverlayRenderScene_); }

    Rect RenderSize_;
    /// The copy keeps its behaviour, and is rendered once that has started. Otherwise only its looks are copied.
    bool WaitInstanceStartMethod_ = false;

private:
    void CreateRenderScene();
    Handle<GameObject> GetObjectInstance();
    void AfterStart(const AnyObject& copy, Action<> onStarted);

    /// templates/effects/render_scene unless another is given.
    Handle<OverlayRenderScene> OverlayRenderSceneTemplate_;
    /// Room around the content for what an effect adds: left, top, right, bottom.
    Vector4 Margins_{0};
    bool KeepRenderedObject_ = false;
    bool BlurRender_ = false;
    int ResolutionDiv_ = 5;
    int BlurAmount_ = 1;
    int BlurIteration_ = 4;

    Handle<OverlayRenderScene> OverlayRenderScene_;
    glm::ivec2 ContentSize_{0};
    glm::ivec2 PictureSize_{0};
    Ref<Sprite> RenderedSprite_;
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
