/*
 * Sets up screen canvases in one fixed way and checks that they stay so. CreateCanvas builds an
 * object with a canvas and a VCanvasScaler, while VelkorCanvasChecker inspects the canvas on its
 * own object. Its FirstProblem serves both OnStart, which throws, and OnValidate, which collects
 * the message, so the two apply the same rules.
 */
#include "tamsel/util/canvas_extension.h"

#include <cmath>

#include "base/field_table.h"

namespace Velkor::Tamsel::Util {

Canvas& CanvasExtension::ApplyVelkorSettings(Canvas& canvas) {
    canvas.GetObject()->Layer = GameObject::UiLayer;
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.PixelPerfect = false;
    canvas.SetWorldCamera(nullptr);
    return canvas;
}

Handle<Canvas> CanvasExtension::CreateCanvas(std::string name, const AnyObject& parent, const Handle<Camera>& camera,
                                             int width, int height) {
    const Handle<Canvas> canvas = GameObject::Create(std::move(name), parent)->AddComponent<Canvas>();
    // The camera is set last, because ApplyVelkorSettings clears it.
    ApplyVelkorSettings(*canvas).SetWorldCamera(camera);
    canvas->AddComponent<VCanvasScaler>()->ApplyReferenceResolution(width, height);
    return canvas;
}

FIELD_TABLE(VCanvasScaler, (CanvasScaler));

void VCanvasScaler::Init() {
    SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    SetScreenMatchMode(ScreenMatchMode::Expand);
}

void VCanvasScaler::ApplyReferenceResolution(int width, int height) {
    SetReferenceResolution(Vector2(width, height));
}

FIELD_TABLE(VelkorCanvasChecker, (Component));

void VelkorCanvasChecker::AutoFix() {
    // Mends only the layer, render mode and PixelPerfect, and clears the camera; a problem with
    // the scaler remains. The object must have a canvas.
    CanvasExtension::ApplyVelkorSettings(*GetComponent<Canvas>());
}

void VelkorCanvasChecker::OnStart() {
    if (const std::optional<std::string> problem = FirstProblem()) throw InvalidOperationError(*problem);
}

void VelkorCanvasChecker::OnValidate(std::vector<std::string>& problems) {
    if (const std::optional<std::string> problem = FirstProblem()) problems.push_back(*problem);
}

// Stops at the first failure, so mending one may bring up the next. A missing component is
// reported before its settings are read through the handle.
std::optional<std::string> VelkorCanvasChecker::FirstProblem() const {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return "SceneController precisa de um canvas";
    if (GetObject()->Layer != GameObject::UiLayer) return "Canvas layer precisa ser UI (5)";
    if (canvas->GetRenderMode() != RenderMode::ScreenSpaceCamera)
        return "Canvas renderMode precisa ser ScreenSpaceCamera";
    if (canvas->PixelPerfect) return "Canvas pixelPerfect precisa ser false";

    const Handle<VCanvasScaler> scaler = GetComponent<VCanvasScaler>();
    if (!scaler) return "Componente VCanvasScaler não foi implementado.";
    if (scaler->UiScaleMode() != ScaleMode::ScaleWithScreenSize) {
        return "VCanvasScaler uiScaleMode precisa ser ScaleWithScreenSize";
    }
    if (scaler->GetScreenMatchMode() != ScreenMatchMode::Expand)
        return "VCanvasScaler screenMatchMode precisa ser Expand";
    // Half a unit of tolerance: a difference of 0.5 passes and one of 0.6 fails.
    if (std::abs(scaler->ReferencePixelsPerUnit - CanvasScaler::DefaultPixelsPerUnit) > 0.5f) {
        return "VCanvasScaler referencePixelsPerUnit precisa ser 100";
    }
    return std::nullopt;
}

}  // namespace Velkor::Tamsel::Util
