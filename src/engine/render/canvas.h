#pragma once

#include "base/enum.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace Velkor {

/// A screen-space canvas fills its view; an overlay ignores its camera. A world-space one stays where it is put.
NAMED_ENUM(RenderMode, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2);

/// The root of an interface, or a layer inside one. Canvases are drawn by rising sorting order, and equal ones in the
/// order of their scenes and trees. A disabled canvas hides everything under it.
///
/// A root canvas is as large as its view, which is ten world units high unless its camera says otherwise; positions
/// in the world can therefore be compared between canvases.
class Canvas : public Component {
    REFLECTED(Canvas);

public:
    /// The outermost canvas on or above the object, or null.
    static Handle<Canvas> RootOf(const AnyObject& object);
    /// Fits every enabled root canvas to its view.
    static void FitAll();

    bool IsRoot() const { return RootCanvas() == this; }
    Handle<Canvas> RootCanvas() const;

    int SortingOrder() const { return SortingOrder_; }
    void SetSortingOrder(int order);
    /// Whether a nested canvas is drawn at its own order, free of the masks above it, rather than in its place.
    bool OverrideSorting() const { return OverrideSorting_; }
    void SetOverrideSorting(bool overrides);

    // Those of the root canvas are the ones that count.
    RenderMode GetRenderMode() const { return RenderMode_; }
    void SetRenderMode(RenderMode mode);
    /// Null stands for the main camera.
    Handle<Camera> WorldCamera() const { return WorldCamera_; }
    void SetWorldCamera(Handle<Camera> camera);
    void SetPlaneDistance(float distance);
    /// Rounds the graphics' rectangles to whole pixels before their meshes are built.
    bool PixelPerfect = false;

    /// Pixels per canvas unit.
    float ScaleFactor() const;
    Viewpoint View() const;
    /// The camera into whose texture the canvas is drawn; null when it shows on the screen.
    Handle<Camera> OffscreenCamera() const;
    /// View() and OffscreenCamera() of a canvas that is known to be a root one, as a walk down the tree knows, which
    /// spares climbing to the top to find that out.
    Viewpoint RootView() const;
    Handle<Camera> RootOffscreenCamera() const;

    /// Sizes and places a root canvas. It happens by itself whenever the screen, the camera or the scaler changes.
    void Fit();

    void OnFieldsChanged() override { Fit(); }

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Fit(); }

private:
    int SortingOrder_ = 0;
    bool OverrideSorting_ = false;
    RenderMode RenderMode_ = RenderMode::ScreenSpaceCamera;
    Handle<Camera> WorldCamera_;
    float PlaneDistance_ = Viewpoint::DefaultPlaneDistance;
};

NAMED_ENUM(ScaleMode, ConstantPixelSize = 0, ScaleWithScreenSize = 1);
/// Expand keeps the whole reference size visible; Shrink keeps it filled.
NAMED_ENUM(ScreenMatchMode, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2);

/// Decides how many pixels a unit of the root canvas beside it takes. Without one it is one pixel.
class CanvasScaler : public Component {
    REFLECTED(CanvasScaler);

public:
    static constexpr float DefaultPixelsPerUnit = 100;

    ScaleMode UiScaleMode() const { return UiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    ScreenMatchMode GetScreenMatchMode() const { return ScreenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    Vector2 ReferenceResolution() const { return ReferenceResolution_; }
    void SetReferenceResolution(Vector2 size);
    /// 0 matches the width and 1 the height.
    void SetMatchWidthOrHeight(float match);

    /// A sprite with this many pixels per unit has one pixel to a canvas unit.
    float ReferencePixelsPerUnit = DefaultPixelsPerUnit;

    float ScaleFor(Vector2 pixelSize) const;

    void OnFieldsChanged() override { Apply(); }

protected:
    void OnEnable() override { Apply(); }

private:
    void Apply();

    Vector2 ReferenceResolution_ = Screen::ReferenceSize;
    ScaleMode UiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode ScreenMatchMode_ = ScreenMatchMode::Expand;
    float MatchWidthOrHeight_ = 0;
};

}  // namespace Velkor
