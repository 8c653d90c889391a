#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class ScorePointsView;

NAMED_ENUM(FixedPosition, None = 0, Top, Bottom);
NAMED_ENUM(IconType, RareWord = 0, FullScore, HalfScore, NoScore);

/// The balloon of tutorials and tooltips. It sits next to an element and points at it, or at an edge or the centre of
/// the screen.
class DialogBoxView : public Component {
    REFLECTED(DialogBoxView);

public:
    NESTED_ENUM(HorizontalAlignment, Center = 0, Left, Right);
    NESTED_ENUM(VerticalAlignment, Bottom = 0, Top, Center);
    /// Vertical is above or below the element, Horizontal beside it.
    NESTED_ENUM(Orientation, Vertical = 0, Horizontal);

    /// Begins a new message. The orientation and the forced sides stay as they are.
    void Setup(const Handle<Canvas>& canvas);
    void SetSizeToLarge();
    /// An element between these fractions of the screen's width gets a centred box.
    void SetHorizontalMargin(float from, float to);
    void SetIcon(IconType iconType);
    void ShowHeaderText() { HeaderText_->SetActive(true); }
    void ShowButton() { CloseButtonArea_->SetActive(true); }

    void ShowSimple(bool showShadow);
    void ShowBounce();
    /// Leaves by itself after a few seconds.
    void ShowAndHide(bool simple, Action<> onComplete);
    void Hide();
    void UpdateDialogBox();

    Handle<RectTransform> DialogFocusedObj;
    /// The box keeps below this object's top edge, as below the screen's, and gives way to the other side of its
    /// element when it would rise above it. None after Setup.
    Handle<RectTransform> TopLimit;
    Orientation DialogOrientation = Orientation::Vertical;
    View::FixedPosition FixedPosition = View::FixedPosition::None;
    // Bottom wins.
    bool ForceDialogBottom = false;
    bool ForceDialogTop = false;
    bool AlwaysUpdatePosition = false;

private:
    void OnLateUpdate() override;
    void Follow(KinemationPreset entrance);
    void Pin(Vector2 anchor, float y);
    void PlaceByFocusedObj();
    void Align();
    bool FitsOnScreen();
    void PlaceAboveOrBelow();
    void PlaceBeside();
    void PointVerticalTip(bool up);
    /// Puts `rect` over the centre of the focused element.
    void MoveToFocus(RectTransform& rect) const;
    void KeepTipOnBox(RectTransform& tip, int axis, float margin);
    /// The mascot sways only while the box can be seen.
    void SwayMascot();
    void StillMascotOnceHidden();

    Handle<RectTransform> DialogBox_;
    /// Anchored at the middle of the box's bottom edge, and drawn pointing down.
    Handle<RectTransform> DialogPointerVertical_;
    /// Anchored at the middle of its left edge, and drawn pointing down too.
    Handle<RectTransform> DialogPointerHorizontal_;
    Handle<RectTransform> HeaderText_;
    Handle<RectTransform> CloseButtonArea_;
    Handle<RectTransform> RareTag_;
    Handle<ScorePointsView> ScorePointsView_;
    Handle<GameObject> DropShadow_;
    Handle<KinematorBase> DialogBoxKinem_;
    Handle<KinematorBase> MascotKinem_;

    float VerticalOffset_ = 0;
    float HorizontalOffset_ = 0;
    float PointerVerticalMinMargin_ = 0;
    float PointerHorizontalMinMargin_ = 0;
    float VerticalLayoutTipMarginOffset_ = 0;
    float HorizontalLayoutTipMarginOffset_ = 0;
    // Fractions of the screen.
    float VerticalTopMinMargin_ = 0.5f;
    float HorizontalCenterMarginFrom_ = 0;
    float HorizontalCenterMarginTo_ = 1;
    float VerticalCenterMarginFrom_ = 0;
    float VerticalCenterMarginTo_ = 1;

    Handle<Canvas> Canvas_;
    bool Shown_ = false;
    bool MascotSwayed_ = false;
    HorizontalAlignment DialogHorizontalAlignment_ = HorizontalAlignment::Center;
    VerticalAlignment DialogVerticalAlignment_ = VerticalAlignment::Bottom;
};

}  // namespace Velkor::Quillo::View
