/*
 * Maps world units to pixels and keeps track of the enabled cameras that supply such views. A
 * Viewpoint is a plain value taken from a canvas, a camera or the bare screen, and the free
 * functions combine it with an object's transform. The cameras of a stage share one EnabledCameras
 * list, from which Main() picks and which AnyMovedSince() checks for the canvas fitting. Setters
 * that alter a view refit the canvases at once, while moving or leaving cameras are found later by
 * comparing change times.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

struct EnabledCameras final : virtual Object {
    std::vector<Handle<Camera>> List;
    /// When one was last switched off or destroyed, on the clock of GameObject::LatestChange(): a canvas that drew
    /// through it draws through the main camera once it is gone.
    std::uint64_t LeftAt = 0;
};

glm::mat3x2 LocalToPixels(const AnyObject& object) {
    return Viewpoint::Of(object).ToPixels(object->GetTransform()->LocalToWorld());
}

}  // namespace

FIELD_TABLE(Camera, (Component), OrthographicSize_, BackgroundColor_, TargetSize_);

Viewpoint Viewpoint::Of(const AnyObject& object) {
    const Handle<Canvas> canvas = Canvas::RootOf(object);
    return canvas ? canvas->View() : Main();
}

Viewpoint Viewpoint::Main() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? camera->View() : Viewpoint{.PixelSize = Screen::Current().Size()};
}

// With the eye at the origin, a half height of 5 and 800 by 600 pixels, a unit is 60 pixels, so
// (1, 2) lands on (460, 420). Depth is dropped.
Vector2 Viewpoint::WorldToScreen(Vector3 world) const {
    return Vector2(world - Eye) * PixelsPerUnit() + PixelSize / 2.f;
}

Vector3 Viewpoint::ScreenToWorld(Vector2 screen) const {
    return Eye + Vector3((screen - PixelSize / 2.f) / PixelsPerUnit(), DefaultPlaneDistance);
}

// The columns are the object's x axis, its y axis and its origin, in pixels. Only the origin takes
// the eye and the screen's centre into account; the axes are directions and are just scaled.
glm::mat3x2 Viewpoint::ToPixels(const Matrix4& localToWorld) const {
    const float scale = PixelsPerUnit();
    return {Vector2(localToWorld[0]) * scale, Vector2(localToWorld[1]) * scale, WorldToScreen(localToWorld[3])};
}

Vector2 ScreenToLocal(const AnyObject& object, Vector2 screen) {
    const glm::mat3x2 toPixels = LocalToPixels(object);
    const glm::mat2 axes(toPixels[0], toPixels[1]);
    // A determinant that is zero, subnormal, infinite or NaN has no usable inverse, so the pivot
    // is given instead.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (screen - toPixels[2]) : Vector2(0);
}

Vector2 LocalToScreen(const AnyObject& object, Vector2 local) {
    // The 1 as third component adds the origin's column.
    return LocalToPixels(object) * Vector3(local, 1);
}

Rect ScreenBounds(const AnyObject& object) {
    const Viewpoint view = Viewpoint::Of(object);
    const Rect world = object->GetTransform()->WorldBounds();
    return Rect::FromMinMax(view.WorldToScreen({world.Min(), 0}), view.WorldToScreen({world.Max(), 0}));
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : Stage::Current().System<EnabledCameras>().List) {
        // The list is in order of enabling, so a camera that is switched off and on again goes
        // behind the others.
        if (camera && !camera->HasTarget()) return camera;
    }
    return nullptr;
}

bool Camera::AnyMovedSince(std::uint64_t time) {
    const EnabledCameras& cameras = Stage::Current().System<EnabledCameras>();
    // A camera that has left is no longer in the list to be asked, so its leaving is checked by
    // time.
    if (cameras.LeftAt > time) return true;
    return std::ranges::any_of(cameras.List, [time](const Handle<Camera>& camera) {
        return camera && camera->GetObject()->ChangedItselfOrAboveSince(time);
    });
}

Event<Handle<Camera>>& Camera::FinishedRendering() {
    static Event<Handle<Camera>> event;
    return event;
}

void Camera::SetOrthographicSize(float size) {
    OrthographicSize_ = size;
    // A new size does not move the camera's object, so AnyMovedSince() would not notice it.
    Canvas::FitAll();
}

Ref<Texture> Camera::TargetTexture() const {
    // The texture is made on first request, and again after SetTargetSize() has dropped it.
    if (!Target_ && HasTarget())
        Target_ = New<Texture>(static_cast<int>(TargetSize_.x), static_cast<int>(TargetSize_.y));
    return Target_;
}

void Camera::SetTargetSize(int width, int height) {
    // At least one pixel each way, so HasTarget() holds afterwards: (0, 50) becomes 1 by 50.
    TargetSize_ = glm::max(Vector2(width, height), 1.f);
    Target_ = nullptr;
    Canvas::FitAll();
}

const Bitmap& Camera::Render() {
    if (!HasTarget()) throw InvalidOperationError("The camera has no target texture.");
    const Ref<Texture> target = TargetTexture();
    target->SetPixels(Renderer::Current().CaptureCamera(*this));
    FinishedRendering().Invoke(this);
    // Asked for anew, since a listener may have called SetTargetSize() and so replaced the texture
    // drawn above.
    return TargetTexture()->Pixels();
}

Viewpoint Camera::View() const {
    return {GetTransform()->Position(), OrthographicSize_,
            HasTarget() ? TargetSize_ : Vector2(Screen::Current().Size())};
}

void Camera::OnEnable() {
    Stage::Current().System<EnabledCameras>().List.emplace_back(this);
    // This camera may have become the main one, through which canvases without their own are seen.
    Canvas::FitAll();
}

void Camera::OnDisable() {
    std::erase(Stage::Current().System<EnabledCameras>().List, this);
    // Nothing is refitted here; the time noted makes AnyMovedSince() report the loss to the next
    // check.
    NoteLeft();
    Stage::MarkChanged();
}

void Camera::OnDestroy() {
    // One switched off before has not told of it since.
    NoteLeft();
}

void Camera::NoteLeft() {
    // Noted as a change of its object, so that it is later than any time that a fitting went by.
    GetObject()->NoteChange();
    Stage::Current().System<EnabledCameras>().LeftAt = GameObject::LatestChange();
}

}  // namespace Velkor
