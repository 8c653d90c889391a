#pragma once

#include "base/event.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Velkor {

/// A straight-on view of the world: how world units map to the pixels of the screen or of a texture.
struct Viewpoint {
    static constexpr float DefaultHalfHeight = 5;
    static constexpr float DefaultPlaneDistance = 10;

    /// The view through which an object is seen: that of its canvas, or else the main camera's.
    static Viewpoint Of(const AnyObject& object);
    /// The main camera's; without one, the screen looking at the origin.
    static Viewpoint Main();

    float PixelsPerUnit() const { return PixelSize.y / (2 * HalfHeight); }
    Vector2 WorldToScreen(Vector3 world) const;
    /// From (0, 0) at the bottom left of the view to (1, 1) at its top right.
    Vector2 WorldToViewport(Vector3 world) const { return WorldToScreen(world) / PixelSize; }
    /// On the plane where canvases lie by default.
    Vector3 ScreenToWorld(Vector2 screen) const;
    /// Takes points of an object's own space to pixels.
    glm::mat3x2 ToPixels(const Matrix4& localToWorld) const;

    Vector3 Eye{0, 0, -DefaultPlaneDistance};
    float HalfHeight = DefaultHalfHeight;
    Vector2 PixelSize{1};

    bool operator==(const Viewpoint&) const = default;
};

/// A point on the screen, seen from the object's pivot. An object that is scaled to nothing gives its pivot.
Vector2 ScreenToLocal(const AnyObject& object, Vector2 screen);
Vector2 LocalToScreen(const AnyObject& object, Vector2 local);
/// The upright rectangle around the object's on the screen.
Rect ScreenBounds(const AnyObject& object);

/// An orthographic camera that shows the canvases that name it, on the screen or in a texture.
class Camera : public Component {
    REFLECTED(Camera);

public:
    /// The first enabled camera without a target texture, or null.
    static Handle<Camera> Main();
    /// Whether an enabled camera has moved, with its object or one above it, or one has been switched off or
    /// destroyed, since that time on the clock of GameObject::LatestChange().
    static bool AnyMovedSince(std::uint64_t time);
    /// Raised after each Render(), and after each frame that the main camera has shown.
    static Event<Handle<Camera>>& FinishedRendering();

    /// Half the height of the view, in world units.
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return BackgroundColor_; }

    /// Null for a camera that shows on the screen. In assets: `TargetSize: [750, 1334]`.
    Ref<Texture> TargetTexture() const;
    /// Gives the camera an empty target of that size.
    void SetTargetSize(int width, int height);
    /// Lays out and draws into the target texture now, and gives the picture. A camera with a target draws only when
    /// asked, so call this before reading it. Throws InvalidOperationError when there is no target.
    const Bitmap& Render();

    Viewpoint View() const;
    Vector2 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }

    bool HasTarget() const { return TargetSize_.x > 0 && TargetSize_.y > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void NoteLeft();
    float OrthographicSize_ = Viewpoint::DefaultHalfHeight;
    Color BackgroundColor_ = Color::Clear;
    Vector2 TargetSize_{0};
    mutable Ref<Texture> Target_;
};

}  // namespace Velkor
