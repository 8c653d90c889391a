#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/field_table.h"
#include "base/logging.h"
#include "base/quick_cast.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

/// Whether something that fitting the canvas goes by may have changed since that time, on the clock of
/// GameObject::LatestChange(): the canvas's object, one above it, or its own camera. The screen, the scaler, the main
/// camera and the canvas's own settings fit it as they change.
bool MayHaveMovedSince(const Canvas& canvas, std::uint64_t time) {
    if (canvas.GetObject()->ChangedItselfOrAboveSince(time)) return true;
    const Handle<Camera> camera = canvas.WorldCamera();
    return camera && camera->GetObject()->ChangedItselfOrAboveSince(time);
}

/// Keeps the enabled canvases fitted when the screen changes or a camera moves.
class CanvasFitter final : public virtual Object {
public:
    CanvasFitter() {
        Screen::Current().Changed.Add(Bind(this, &CanvasFitter::FitAll));
        Stage::Current().Phase(FramePhase::Tweens).Add(Bind(this, &CanvasFitter::FitMoved));
    }

    void FitAll() {
        for (const Handle<Canvas>& canvas : std::vector(Canvases_)) {
            if (canvas) canvas->Fit();
        }
    }

    void Add(Canvas& canvas) {
        Canvases_.emplace_back(&canvas);
        Roots_.reset();
    }

    void Remove(Canvas& canvas) {
        std::erase(Canvases_, &canvas);
        Roots_.reset();
    }

private:
    /// Fits the root canvases that may have moved since the last frame, or all of them when a camera may have. What
    /// fitting changes counts as a change for the next frame. A frame in which no object changed fits none.
    void FitMoved() {
        const std::uint64_t latest = GameObject::LatestChange();
        const std::uint64_t since = std::exchange(CheckedAt_, latest);
        const Camera* main = Camera::Main().Get();
        if (std::exchange(MainCamera_, main) != main || (latest != since && Camera::AnyMovedSince(since))) {
            FitAll();
        } else if (latest != since) {
            std::vector<Handle<Canvas>> moved;
            for (const Handle<Canvas>& canvas : Roots()) {
                if (canvas && MayHaveMovedSince(*canvas, since)) moved.push_back(canvas);
            }
            for (const Handle<Canvas>& canvas : moved) {
                if (canvas) canvas->Fit();
            }
        }
        if (Renderer::Current().ChecksFrames()) CheckFitted();
    }

    /// Only a root canvas is fitted, and which are roots changes only with the canvases or the arrangement of objects.
    const std::vector<Handle<Canvas>>& Roots() {
        if (Roots_ && RootsArrangement_ == GameObject::Arrangement()) return *Roots_;
        Roots_.emplace();
        for (const Handle<Canvas>& canvas : Canvases_) {
            if (canvas && canvas->IsRoot()) Roots_->push_back(canvas);
        }
        RootsArrangement_ = GameObject::Arrangement();
        return *Roots_;
    }

    /// Fitting every canvas again must change none.
    void CheckFitted() {
        for (const Handle<Canvas>& canvas : std::vector(Canvases_)) {
            if (!canvas) continue;
            const RectTransform::State before = canvas->GetTransform()->GetState();
            canvas->Fit();
            if (canvas && canvas->GetTransform()->GetState() != before) {
                Log::E(this, InvalidOperationError(canvas->GetObject()->Name() +
                                                   " had moved from its view though nothing that it goes by had "
                                                   "changed."));
            }
        }
    }

    std::vector<Handle<Canvas>> Canvases_;
    /// Those of Canvases_ that were roots when the arrangement was RootsArrangement_; nothing when to be found again.
    std::optional<std::vector<Handle<Canvas>>> Roots_;
    std::uint64_t RootsArrangement_ = 0;
    std::uint64_t CheckedAt_ = 0;
    /// Only compared.
    const Camera* MainCamera_ = nullptr;
};

}  // namespace

FIELD_TABLE(Canvas, (Component), SortingOrder_, OverrideSorting_, RenderMode_, (WorldCamera_, Optional), PlaneDistance_,
            PixelPerfect);
FIELD_TABLE(CanvasScaler, (Component), ReferenceResolution_, UiScaleMode_, ScreenMatchMode_, MatchWidthOrHeight_,
            ReferencePixelsPerUnit);

Handle<Canvas> Canvas::RootOf(const AnyObject& object) {
    // The first canvas of the highest object that has one, which is the last met on the way up. Graphics ask for it
    // whenever their meshes are built, so the climb makes no list and calls nothing for each component.
    Canvas* root = nullptr;
    for (const GameObject* each = object->GetObject(); each; each = each->ParentObject()) {
        for (const Ref<Component>& component : each->Components()) {
            if (Canvas* const canvas = QuickCast<Canvas>(component.Get())) {
                root = canvas;
                break;
            }
        }
    }
    return root;
}

void Canvas::FitAll() {
    Stage::MarkChanged();
    Stage::Current().System<CanvasFitter>().FitAll();
}

Handle<Canvas> Canvas::RootCanvas() const {
    return RootOf(GetObject());
}

void Canvas::SetSortingOrder(int order) {
    SortingOrder_ = order;
    NoteObjectChanged();
    Stage::MarkChanged();
}

void Canvas::SetOverrideSorting(bool overrides) {
    OverrideSorting_ = overrides;
    NoteObjectChanged();
    Stage::MarkChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    RenderMode_ = mode;
    Fit();
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
    WorldCamera_ = std::move(camera);
    NoteObjectChanged();
    Stage::MarkChanged();
    Fit();
}

void Canvas::SetPlaneDistance(float distance) {
    PlaneDistance_ = distance;
    Fit();
}

float Canvas::ScaleFactor() const {
    const Handle<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(View().PixelSize) : 1;
}

Viewpoint Canvas::View() const {
    return RootCanvas()->RootView();
}

Handle<Camera> Canvas::OffscreenCamera() const {
    return RootCanvas()->RootOffscreenCamera();
}

Viewpoint Canvas::RootView() const {
    const bool hasCamera = WorldCamera_ && RenderMode_ != RenderMode::ScreenSpaceOverlay;
    return hasCamera ? WorldCamera_->View() : Viewpoint::Main();
}

Handle<Camera> Canvas::RootOffscreenCamera() const {
    const bool hasCamera = WorldCamera_ && RenderMode_ != RenderMode::ScreenSpaceOverlay;
    return hasCamera && WorldCamera_->HasTarget() ? WorldCamera_ : nullptr;
}

void Canvas::Fit() {
    if (RenderMode_ == RenderMode::WorldSpace || IsTemplate() || !IsRoot()) return;
    const Viewpoint view = View();
    const float scaleFactor = ScaleFactor();
    RectTransform::State state{.SizeDelta = view.PixelSize / scaleFactor,
                               .Position = view.Eye + Vector3(0, 0, PlaneDistance_),
                               .Scale = Vector3(scaleFactor / view.PixelsPerUnit())};
    if (const Handle<GameObject> parent = Parent()) {
        const RectTransform& outer = *parent->GetTransform();
        const Vector3 outerScale = outer.WorldScale();
        if (outerScale.x * outerScale.y * outerScale.z == 0) return;
        state.AnchorMin = state.AnchorMax = outer.Pivot();
        state.Position = outer.InverseTransformPoint(state.Position);
        state.Scale /= outerScale;
    }
    if (state != GetTransform()->GetState()) GetTransform()->SetState(state);
}

void Canvas::OnEnable() {
    Stage::Current().System<CanvasFitter>().Add(*this);
    NoteObjectChanged();
    Stage::MarkChanged();
    Fit();
}

void Canvas::OnDisable() {
    Stage::Current().System<CanvasFitter>().Remove(*this);
    NoteObjectChanged();
    Stage::MarkChanged();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    UiScaleMode_ = mode;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    ScreenMatchMode_ = mode;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    ReferenceResolution_ = size;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    MatchWidthOrHeight_ = match;
    Apply();
}

float CanvasScaler::ScaleFor(Vector2 pixelSize) const {
    if (UiScaleMode_ == ScaleMode::ConstantPixelSize) return 1;
    const Vector2 ratio = pixelSize / glm::max(ReferenceResolution_, 1.f);
    if (ScreenMatchMode_ == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (ScreenMatchMode_ == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - MatchWidthOrHeight_) * std::pow(ratio.y, MatchWidthOrHeight_);
}

void CanvasScaler::Apply() {
    if (const Handle<Canvas> canvas = GetComponent<Canvas>()) canvas->Fit();
}

}  // namespace Velkor
