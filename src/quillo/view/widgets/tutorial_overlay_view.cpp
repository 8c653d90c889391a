/*
 * Runs a tutorial step over a screen. Setup ranks the canvases and clears the saved list,
 * highlighting records how an element's canvas was sorted, showing lifts those canvases between
 * the overlay and the dialog while the group fades in, and closing fades out before it puts them
 * back. The saved list links these calls, so elements must be highlighted after setup and before
 * showing. The pointer is a separate component that the step shows and hides, and that can follow
 * its target frame by frame.
 */
#include "quillo/view/widgets/tutorial_overlay_view.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_group.h"
#include "quillo/vfx/tutorial_vfx.h"

namespace Velkor::Quillo::View {
namespace {

constexpr float FadeSeconds = 1;

// Sorting orders, as multiples of the step's layer order.
constexpr int OverlayLayers = 3;
// Above the overlay and below the dialog: a multiplier of 2 gives 6, 8 and 10.
constexpr int HighlightLayers = 4;
constexpr int DialogLayers = 5;

Handle<RectTransform> RectOf(const AnyObject& element) {
    return element ? element->GetTransform() : nullptr;
}

}  // namespace

FIELD_TABLE(PointerView, (Component), TutorialVfx_, PointerCanvasGroup_, Pointer_, PointerUp_, PointerDown_,
            AlwaysUpdatePosition_, VerticalAlignmentPerc_, HorizontalAlignmentPerc_);

void PointerView::ShowPointer() {
    // Alpha is set in both cases, so a hand left from an earlier step disappears when this one has
    // no target.
    PointerCanvasGroup_->SetAlpha(PointingObj ? 1 : 0);
    if (!PointingObj) return;
    TutorialVfx_->DoPointerAnim(PointerUp_, PointerDown_);
    Place();
}

void PointerView::HidePointer() {
    PointerCanvasGroup_->SetInteractable(false);
    PointerCanvasGroup_->SetBlocksRaycasts(false);
    TutorialVfx_->DudaPointerAnim();
}

void PointerView::OnLateUpdate() {
    if (AlwaysUpdatePosition_) Place();
}

void PointerView::Place() {
    if (!PointingObj) return;
    const Vector2 touched(HorizontalAlignmentPerc_, VerticalAlignmentPerc_);
    // The point is measured from the target's pivot: for a target of 200 by 100 with a centred
    // pivot, a horizontal fraction of 1 and a vertical one of 0 give 100 and -50.
    Pointer_->SetPosition(PointingObj->TransformPoint({(touched - PointingObj->Pivot()) * PointingObj->Size(), 0}));
}

FIELD_TABLE(TutorialOverlayHighlighter, (Component), OnFrontLayer, OnBackLayer);

FIELD_TABLE(TutorialOverlayView, (Component), TutorialOverlayViewCanvas_, DialogBoxViewCanvas_, PointerViewCanvas_,
            TutorialRectTransform_, TutorialCanvasGroup_, DialogBoxView_, PointerView_, TutorialVfx_);

void TutorialOverlayView::SetupNewTutorial(int layerOrder) {
    // Orders below 1 give 1, and 3 gives 4, so the multiples stay above zero.
    LayerOrder_ = layerOrder < 1 ? 1 : layerOrder + 1;
    TutorialOverlayViewCanvas_->SetSortingOrder(OverlayLayers * LayerOrder_);
    DialogBoxViewCanvas_->SetSortingOrder(DialogLayers * LayerOrder_);
    PointerViewCanvas_->SetSortingOrder(DialogLayers * LayerOrder_);
    SetBlocking(false);
    TutorialCanvasGroup_->SetAlpha(0);

    if (!EnclosingCanvas_) EnclosingCanvas_ = Canvas::RootOf(this);
    DialogBoxView_->Setup(EnclosingCanvas_);
    DialogBoxView_->DialogFocusedObj = nullptr;
    CanvasSavedDataList_.clear();
}

void TutorialOverlayView::HighlightObject(const std::vector<AnyObject>& elements) {
    for (const AnyObject& element : elements) {
        // Asked before the next line can add a canvas, since closing removes a canvas that was
        // added here.
        const bool hadCanvas = static_cast<bool>(element->GetComponent<Canvas>());
        const Handle<Canvas> canvas = element->GetOrAddComponent<Canvas>();
        CanvasSavedDataList_.push_back({canvas, element->GetComponent<TutorialOverlayHighlighter>(), !hadCanvas,
                                        canvas->OverrideSorting(), canvas->SortingOrder()});
    }
}

void TutorialOverlayView::ShowTutorial(Action<> onFinish, bool showShadow) {
    SetBlocking(true);
    for (const CanvasSavedData& element : CanvasSavedDataList_) element.Lift(HighlightLayers * LayerOrder_);
    TutorialVfx_->DoFade(TutorialCanvasGroup_, 1, FadeSeconds, 0, std::move(onFinish));
    DialogBoxView_->ShowSimple(showShadow);
    PointerView_->ShowPointer();
}

void TutorialOverlayView::CloseTutorial(Action<> onComplete) {
    PointerView_->HidePointer();
    DialogBoxView_->Hide();
    // The list is copied, because a new step may be set up during the fade, which clears the
    // member while these elements still wait to be restored.
    const auto finish = [this, highlighted = CanvasSavedDataList_, onComplete] {
        FinishClosing(highlighted, onComplete);
    };
    TutorialVfx_->DoFade(TutorialCanvasGroup_, 0, FadeSeconds, 0, Bind(this, finish));
}

void TutorialOverlayView::FinishClosing(const std::vector<CanvasSavedData>& highlighted, const Action<>& onComplete) {
    // Until the fade has ended, the overlay goes on blocking touches.
    SetBlocking(false);
    for (const CanvasSavedData& element : highlighted) element.Restore();
    if (!IsActiveInHierarchy()) return onComplete();
    CallAtEndOfFrame(onComplete);
}

void TutorialOverlayView::SetBlocking(bool blocks) {
    TutorialCanvasGroup_->SetInteractable(blocks);
    TutorialCanvasGroup_->SetBlocksRaycasts(blocks);
}

void TutorialOverlayView::CanvasSavedData::Lift(int sortingOrder) const {
    if (!Canvas) return;
    Canvas->SetOverrideSorting(true);
    Canvas->SetSortingOrder(sortingOrder);
    if (Highlighter) Highlighter->ToFrontLayer();
}

void TutorialOverlayView::CanvasSavedData::Restore() const {
    if (!Canvas) return;
    if (DeleteCanvas) {
        Canvas->RemoveNow();
    } else {
        // A canvas that the element already had gets its own sorting back.
        Canvas->SetOverrideSorting(OverrideSorting);
        Canvas->SetSortingOrder(SortingOrder);
    }
    if (Highlighter) Highlighter->ToBackLayer();
}

void TutorialOverlayView::SetPointingObject(const AnyObject& element) {
    PointerView_->PointingObj = RectOf(element);
}

void TutorialOverlayView::SetDialogBoxFocusedObj(const AnyObject& element) {
    DialogBoxView_->DialogFocusedObj = RectOf(element);
}

void TutorialOverlayView::SetDialogBoxTopLimit(const AnyObject& element) {
    DialogBoxView_->TopLimit = RectOf(element);
}

void TutorialOverlayView::ForceDialogBoxTop() {
    // Both flags are written, so the later of the two Force calls wins.
    DialogBoxView_->ForceDialogTop = true;
    DialogBoxView_->ForceDialogBottom = false;
}

void TutorialOverlayView::ForceDialogBoxBottom() {
    DialogBoxView_->ForceDialogTop = false;
    DialogBoxView_->ForceDialogBottom = true;
}

void TutorialOverlayView::SetDialogBoxHorizontalOrientation(float width) {
    DialogBoxView_->GetTransform()->SetWidth(width);
    DialogBoxView_->DialogOrientation = DialogBoxView::Orientation::Horizontal;
}

void TutorialOverlayView::SetOverlayMargin(float bottom, float top, float left, float right) {
    // Top and right are positions, not insets: a top of 0.9 puts the upper anchors at nine tenths
    // of the height.
    TutorialRectTransform_->SetAnchors({left, bottom}, {right, top});
}

}  // namespace Velkor::Quillo::View
