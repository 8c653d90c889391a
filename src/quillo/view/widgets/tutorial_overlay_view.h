#pragma once

#include <vector>

#include "engine/scene/data_event.h"
#include "quillo/view/widgets/dialog_box_view.h"

namespace Velkor::Quillo::Vfx {
class TutorialVfx;
}

namespace Velkor::Quillo::View {

/// The hand that taps on an element.
class PointerView : public Component {
    REFLECTED(PointerView);

public:
    /// Without a target the hand is invisible.
    void ShowPointer();
    void HidePointer();

    // Where the hand touches, as fractions of the target from its bottom left corner.
    void SetVerticalAlignmentPerc(float value) { VerticalAlignmentPerc_ = value; }
    void SetHorizontalAlignmentPerc(float value) { HorizontalAlignmentPerc_ = value; }

    Handle<RectTransform> PointingObj;

private:
    void OnLateUpdate() override;
    void Place();

    Handle<Vfx::TutorialVfx> TutorialVfx_;
    Handle<CanvasGroup> PointerCanvasGroup_;
    Handle<RectTransform> Pointer_;
    Handle<GameObject> PointerUp_;
    Handle<GameObject> PointerDown_;
    bool AlwaysUpdatePosition_ = true;
    float VerticalAlignmentPerc_ = 0.5f;
    float HorizontalAlignmentPerc_ = 0.5f;
};

/// Tells an element when a tutorial lifts it above the overlay, and when it puts it back.
class TutorialOverlayHighlighter : public Component {
    REFLECTED(TutorialOverlayHighlighter);

public:
    void ToFrontLayer() const { OnFrontLayer.Invoke(); }
    void ToBackLayer() const { OnBackLayer.Invoke(); }

    DataEvent OnFrontLayer;
    DataEvent OnBackLayer;
};

/// A tutorial's step: the darkened screen, the elements that stay lit and touchable, the balloon and the hand.
/// A step is set up, configured, shown and closed, in that order.
class TutorialOverlayView : public Component {
    REFLECTED(TutorialOverlayView);

public:
    /// `layerOrder` is that of the screen to be covered.
    void SetupNewTutorial(int layerOrder);
    void HighlightObject(const std::vector<AnyObject>& elements);
    void ShowTutorial(Action<> onFinish, bool showShadow);
    void CloseTutorial(Action<> onComplete);

    /// Null for no hand.
    void SetPointingObject(const AnyObject& element);
    void SetVerticalAlignmentPerc(float value) { PointerView_->SetVerticalAlignmentPerc(value); }
    void SetHorizontalAlignmentPerc(float value) { PointerView_->SetHorizontalAlignmentPerc(value); }
    void SetDialogBoxFocusedObj(const AnyObject& element);
    /// The balloon stays below this object's top edge, for a step.
    void SetDialogBoxTopLimit(const AnyObject& element);
    void ForceDialogBoxTop();
    void ForceDialogBoxBottom();
    void SetDialogBoxVerticalOrientation() { DialogBoxView_->DialogOrientation = DialogBoxView::Orientation::Vertical; }
    void SetDialogBoxHorizontalOrientation(float width);
    void SetDialogFixedPosition(FixedPosition position) { DialogBoxView_->FixedPosition = position; }
    void SetDialogIcon(IconType iconType) { DialogBoxView_->SetIcon(iconType); }
    void ShowOkButton() { DialogBoxView_->ShowButton(); }
    void ShowHeaderText() { DialogBoxView_->ShowHeaderText(); }
    void SetDialogBoxHorizontalMargin(float from, float to) { DialogBoxView_->SetHorizontalMargin(from, to); }
    void SetDialogBoxSizeToLarge() { DialogBoxView_->SetSizeToLarge(); }
    /// The edges of the darkened part, as fractions of the screen.
    void SetOverlayMargin(float bottom, float top, float left, float right);

    int LayerOrder() const { return LayerOrder_; }

private:
    /// How a highlighted element was found.
    struct CanvasSavedData {
        void Lift(int sortingOrder) const;
        void Restore() const;

        Handle<Velkor::Canvas> Canvas;
        Handle<TutorialOverlayHighlighter> Highlighter;
        bool DeleteCanvas = false;
        bool OverrideSorting = false;
        int SortingOrder = 0;
    };

    void SetBlocking(bool blocks);
    void FinishClosing(const std::vector<CanvasSavedData>& highlighted, const Action<>& onComplete);

    Handle<Canvas> TutorialOverlayViewCanvas_;
    Handle<Canvas> DialogBoxViewCanvas_;
    Handle<Canvas> PointerViewCanvas_;
    Handle<RectTransform> TutorialRectTransform_;
    Handle<CanvasGroup> TutorialCanvasGroup_;
    Handle<DialogBoxView> DialogBoxView_;
    Handle<PointerView> PointerView_;
    Handle<Vfx::TutorialVfx> TutorialVfx_;

    std::vector<CanvasSavedData> CanvasSavedDataList_;
    int LayerOrder_ = 0;
    Handle<Canvas> EnclosingCanvas_;
};

}  // namespace Velkor::Quillo::View
