/*
 * Takes a picture of an object by copying it into an off-screen render scene, rendering that and
 * keeping the sprite. The sizes must be worked out with UpdateRenderSize before UpdateSprite,
 * which uses them as they stand and would otherwise start from zero. The scene is made at the
 * first picture, used again for later ones, and active only while a picture is being taken. The
 * sprite arrives at once, or later if the copy must first start its behaviour, so callers should
 * rely on the callback.
 */
#include "tamsel/corvex/glim_fx/glim_fx_sprite_render.h"

#include <utility>

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_record.h"
#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_mask.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(GlimFxGraphicsHandler, (Component));
FIELD_TABLE(GlimFxSpriteRender, (CorvexViewBase), (OverlayRenderSceneTemplate_, Optional), RenderSize_, Margins_,
            KeepRenderedObject_, BlurRender_, ResolutionDiv_, BlurAmount_, BlurIteration_, WaitInstanceStartMethod_);

namespace {

constexpr Vector3 FarFromTheScreen{1000, 0, 0};

// Decides what survives on a copy that does not wait for its start. A new kind of component that
// affects drawing or layout has to be added here, or it will be missing from the picture.
bool IsPartOfTheLook(const Handle<Component>& component) {
    return component.Is<Graphic>() || component.Is<CanvasGroup>() || component.Is<RectMask>() ||
           component.Is<Canvas>() || component.Is<LayoutController>() || component.Is<LayoutElement>() ||
           component.Is<LayoutRecord>();
}

// An inactive object ends the walk for its whole branch, as nothing below it is active either.
void CollectActive(const AnyObject& object, std::vector<AnyObject>& active) {
    if (!object->IsActiveInHierarchy()) return;
    active.push_back(object);
    for (const auto& child : object->Children()) CollectActive(child, active);
}

}  // namespace

void GlimFxGraphicsHandler::CheckStart() {
    // The flag is set before the callbacks run, so a callback that calls this again does nothing.
    if (!std::exchange(Started_, true)) CallBack_.Invoke();
}

void GlimFxSpriteRender::UpdateRenderSize() {
    ContentSize_ = PictureSize_ = IsUiElement() ? glm::floor(GetTransform()->Size()) : RenderSize_.Size();
    if (IsUiElement()) PictureSize_ += glm::ivec2(Margins_.x + Margins_.z, Margins_.y + Margins_.w);
}

Vector3 GlimFxSpriteRender::GetOffset(bool inverted) const {
    if (!IsUiElement()) return {RenderSize_.Min(), 0};
    // Uneven margins move the content off the picture's centre by half their difference, cut to
    // whole pixels. Margins 10, 5, 20, 15 give (-5, 5), and inverted (5, -5). Content in the world
    // has returned above, with the same offset either way.
    const Vector2 offset = glm::trunc(Vector2(Margins_.x - Margins_.z, Margins_.w - Margins_.y) / 2.f);
    return {inverted ? -offset : offset, 0};
}

void GlimFxSpriteRender::CreateRenderScene() {
    OverlayRenderScene_ = OverlayRenderSceneTemplate_
                              ? Instantiate(OverlayRenderSceneTemplate_)
                              : Instantiate<OverlayRenderScene>("templates/effects/render_scene");
    OverlayRenderScene_->SetActive(false);
    OverlayRenderScene_->SetName("OverlayRenderScene from: " + Name());
    OverlayRenderScene_->GetTransform()->SetPosition(FarFromTheScreen);
}

Handle<GameObject> GlimFxSpriteRender::GetObjectInstance() {
    // The scene is inactive, so none of the copy's hooks run before it has been pruned.
    const auto copy = Instantiate(Handle<GameObject>(GetObject()), OverlayRenderScene_);
    // This comes before the early return, because a copy that keeps its behaviour would otherwise
    // start with a renderer of its own, and take pictures in turn.
    for (const auto& render : copy->GetComponents<GlimFxSpriteRender>()) render->RemoveNow();
    // The picture is shown inside the original, whose own opacity would otherwise count twice.
    if (const auto group = copy->GetComponent<CanvasGroup>()) group->SetAlpha(1);
    if (WaitInstanceStartMethod_) return copy;
    for (const auto& component : copy->GetComponentsInChildren<Component>()) {
        if (!IsPartOfTheLook(component)) component->RemoveNow();
    }
    return copy;
}

void GlimFxSpriteRender::UpdateSprite(Action<> onComplete) {
    if (!OverlayRenderScene_) CreateRenderScene();
    if (BlurRender_) {
        OverlayRenderScene_->SetPerformance(ResolutionDiv_, BlurIteration_);
        OverlayRenderScene_->SetBlur(BlurAmount_);
    }
    const Handle<GameObject> copy = GetObjectInstance();
    OverlayRenderScene_->PrepareScene(copy, {!IsUiElement(), ContentSize_, PictureSize_, GetOffset(false)},
                                      !KeepRenderedObject_);
    // The scene must be active before AfterStart looks for active objects: under an inactive one
    // it would find none, and render before anything had started.
    OverlayRenderScene_->SetActive(true);

    const Action<> render = Bind(this, [this, onComplete] {
        OverlayRenderScene_->RenderScene();
        OverlayRenderScene_->SetActive(false);
        // The sprite is stored before the callback, which can then read it from RenderedSprite.
        RenderedSprite_ = OverlayRenderScene_->GetSprite();
        onComplete();
    });
    WaitInstanceStartMethod_ ? AfterStart(copy, render) : render();
}

void GlimFxSpriteRender::AfterStart(const AnyObject& copy, Action<> onStarted) {
    std::vector<AnyObject> active;
    CollectActive(copy, active);
    // With nothing active no start will ever come, so the wait ends here.
    if (active.empty()) return onStarted();
    // The count is complete before the first handler is added, and shared by the callbacks, which
    // outlive this call. With three active objects it goes 3, 2, 1, 0, and the third start
    // renders.
    const auto unstarted = New<std::size_t>(active.size());
    for (const AnyObject& object : active) {
        object->AddComponent<GlimFxGraphicsHandler>()->SetCallback([unstarted, onStarted] {
            if (--*unstarted == 0) onStarted();
        });
    }
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
