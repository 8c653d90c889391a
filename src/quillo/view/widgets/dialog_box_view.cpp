/*
 * Places a balloon on the screen and plays its entrance and exit. Setup clears the last message,
 * the caller then sets the element, icon and limits, and a Show method plays an entrance and
 * places the box. UpdateDialogBox does the placing: a fixed edge comes before a focused element,
 * and with neither the box goes to the centre. While AlwaysUpdatePosition is on, the placing is
 * repeated in the late update, so the box follows an element that moves.
 */
#include "quillo/view/widgets/dialog_box_view.h"

#include <cmath>

#include "base/field_table.h"
#include "engine/layout/layout.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "quillo/view/widgets/score_points_view.h"

namespace Velkor::Quillo::View {
namespace {

constexpr float NormalWidth = 590;
constexpr float LargeWidth = 680;
constexpr float ReadingSeconds = 4.5f;

void Shift(RectTransform& rect, Vector2 by) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + by);
}

}  // namespace

FIELD_TABLE(DialogBoxView, (Component), DialogBox_, DialogPointerVertical_, DialogPointerHorizontal_,
            (HeaderText_, Optional), (CloseButtonArea_, Optional), (RareTag_, Optional), (ScorePointsView_, Optional),
            DropShadow_, DialogBoxKinem_, (MascotKinem_, Optional), VerticalOffset_, HorizontalOffset_,
            PointerVerticalMinMargin_, PointerHorizontalMinMargin_, VerticalLayoutTipMarginOffset_,
            HorizontalLayoutTipMarginOffset_, VerticalTopMinMargin_, HorizontalCenterMarginFrom_,
            HorizontalCenterMarginTo_, VerticalCenterMarginFrom_, VerticalCenterMarginTo_, DialogOrientation);

// Must come before SetSizeToLarge, SetIcon, ShowHeaderText, ShowButton and any change of
// FixedPosition or TopLimit, since it undoes them all.
void DialogBoxView::Setup(const Handle<Canvas>& canvas) {
    DialogBox_->SetWidth(NormalWidth);
    Canvas_ = canvas;
    for (const AnyObject& part :
         std::initializer_list<AnyObject>{CloseButtonArea_, HeaderText_, RareTag_, ScorePointsView_}) {
        // These four parts are optional in the field table, so a box may lack them.
        if (part) part->SetActive(false);
    }
    FixedPosition = View::FixedPosition::None;
    TopLimit = nullptr;
}

void DialogBoxView::SetSizeToLarge() {
    DialogBox_->SetWidth(LargeWidth);
}

void DialogBoxView::SetHorizontalMargin(float from, float to) {
    HorizontalCenterMarginFrom_ = from;
    HorizontalCenterMarginTo_ = to;
}

void DialogBoxView::SetIcon(IconType iconType) {
    using enum ScorePointsView::Pontuacao;
    if (!IsDefined(iconType)) throw ArgumentOutOfRangeError("iconType");
    // The rare tag and the score are separate parts; neither branch turns the other off, which is
    // left to Setup.
    if (iconType == IconType::RareWord) return RareTag_->SetActive(true);

    const auto verdict = iconType == IconType::FullScore ? Certo : iconType == IconType::HalfScore ? MeioCerto : Errado;
    ScorePointsView_->SetScore(verdict, false);
    ScorePointsView_->SetActive(true);
}

void DialogBoxView::ShowSimple(bool showShadow) {
    // ShowBounce does not touch the shadow, so there it stays as it was last set.
    DropShadow_->SetActive(showShadow);
    Follow(KinemationPreset::Intro);
}

void DialogBoxView::ShowBounce() {
    Follow(KinemationPreset::Attention);
}

void DialogBoxView::Follow(KinemationPreset entrance) {
    DialogBoxKinem_->PlayAnimation(entrance);
    SwayMascot();
    // Hide turns this off again. ShowAndHide leaves it alone, so on its own it places the box just
    // once.
    AlwaysUpdatePosition = true;
    UpdateDialogBox();
}

// Runs as a chain: the end of the entrance starts `leave`, and the end of the outro runs `gone`,
// which calls back.
void DialogBoxView::ShowAndHide(bool simple, Action<> onComplete) {
    const auto gone = [this, onComplete] {
        StillMascotOnceHidden();
        onComplete();
    };
    const auto leave = [this, gone] {
        // Cleared before the outro, so that `gone` may still the mascot. A show in between sets it
        // again, and the mascot then keeps swaying.
        Shown_ = false;
        DialogBoxKinem_->PlayAnimation(KinemationPreset::Outro, Bind(this, gone), ReadingSeconds);
    };
    // Placed first, while no entrance is scaling it.
    UpdateDialogBox();
    DialogBoxKinem_->PlayAnimation(simple ? KinemationPreset::Intro : KinemationPreset::Attention, Bind(this, leave));
    SwayMascot();
}

void DialogBoxView::Hide() {
    Shown_ = false;
    DialogBoxKinem_->PlayAnimation(KinemationPreset::Outro, Bind(this, [this] { StillMascotOnceHidden(); }));
    // The box fades out where it was last placed, even if its element moves on.
    AlwaysUpdatePosition = false;
}

void DialogBoxView::SwayMascot() {
    Shown_ = true;
    if (!MascotKinem_) return;
    // Resumed where it stopped, so that a box shown again while it fades out does not jump.
    if (MascotSwayed_) return MascotKinem_->Play();
    // If the idle did not start, this stays false: the next show tries again, and hiding has
    // nothing to pause.
    MascotSwayed_ = MascotKinem_->PlayAnimation(KinemationPreset::Idle);
}

// Stilled after the fade, which shows it still swaying; not if the box was shown again meanwhile.
void DialogBoxView::StillMascotOnceHidden() {
    if (!Shown_ && MascotSwayed_) MascotKinem_->Pause();
}

void DialogBoxView::OnLateUpdate() {
    if (AlwaysUpdatePosition) UpdateDialogBox();
}

void DialogBoxView::UpdateDialogBox() {
    if (!IsDefined(FixedPosition)) throw ArgumentOutOfRangeError("FixedPosition");
    // The sizes read below must be those of the current text and parts, so the layout is brought
    // up to date first.
    Layout::RebuildNow(DialogBox_);

    const bool isFixed = FixedPosition != View::FixedPosition::None;
    const bool isBeside = !isFixed && DialogFocusedObj && DialogOrientation == Orientation::Horizontal;
    DialogPointerHorizontal_->SetActive(isBeside);
    // A box at a fixed edge uses the vertical pointer whatever its orientation. A centred box has
    // none.
    DialogPointerVertical_->SetActive(isFixed || (DialogFocusedObj && !isBeside));

    if (isFixed) {
        const bool atTop = FixedPosition == View::FixedPosition::Top;
        // With an offset of 20, the box hangs 20 under the top edge (y = -20) or stands 20 over
        // the bottom edge (y = 20).
        Pin({0.5f, atTop ? 1 : 0}, atTop ? -VerticalOffset_ : VerticalOffset_);
        PointVerticalTip(atTop);
    } else if (DialogFocusedObj) {
        PlaceByFocusedObj();
    } else {
        Pin(Vector2(0.5f), 0);
    }
}

// Anchor and pivot are the same point, so `y` is the distance between an edge or centre of the box
// and the same one of its parent.
void DialogBoxView::Pin(Vector2 anchor, float y) {
    DialogBox_->SetAnchors(anchor, anchor);
    DialogBox_->SetPivot(anchor);
    DialogBox_->SetAnchoredPosition({0, y});
}

void DialogBoxView::PlaceByFocusedObj() {
    Align();
    // The pivot must be central before MoveToFocus, as the later shifts count half sizes from the
    // centre of the element.
    Pin(Vector2(0.5f), 0);
    MoveToFocus(*DialogBox_);
    if (DialogOrientation != Orientation::Vertical) return PlaceBeside();

    PlaceAboveOrBelow();
    if (FitsOnScreen()) return;
    // A side that was asked for gives way when the box would leave the screen there.
    DialogVerticalAlignment_ =
        DialogVerticalAlignment_ == VerticalAlignment::Top ? VerticalAlignment::Bottom : VerticalAlignment::Top;
    // The placing shifts the box from where it is, so the second try has to start from the
    // element's centre again. Its result is kept without another test.
    Pin(Vector2(0.5f), 0);
    MoveToFocus(*DialogBox_);
    PlaceAboveOrBelow();
}

bool DialogBoxView::FitsOnScreen() {
    const Viewpoint view = Canvas_ ? Canvas_->View() : Viewpoint::Of(this);
    const auto heightsOf = [&view](const Rect& bounds) -> std::pair<float, float> {
        const float bottom = view.WorldToViewport({bounds.X, bounds.Y, 0}).y;
        const float top = view.WorldToViewport({bounds.X, bounds.YMax(), 0}).y;
        // Sorted, so the test holds whichever of the two comes out higher.
        return std::minmax(bottom, top);
    };
    const auto [bottom, top] = heightsOf(DialogBox_->WorldBounds());
    // If the limit's top edge is at 0.9 of the screen's height, a box reaching 0.95 does not fit.
    // A limit above the screen changes nothing.
    const float ceiling = TopLimit ? std::min(1.f, heightsOf(TopLimit->WorldBounds()).second) : 1.f;
    return bottom >= 0 && top <= ceiling;
}

void DialogBoxView::Align() {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    const Viewpoint view = Canvas_ ? Canvas_->View() : Viewpoint::Of(this);
    const Vector2 at = view.WorldToViewport(DialogFocusedObj->Position());

    if (DialogOrientation == Orientation::Horizontal) {
        DialogHorizontalAlignment_ = at.x > 0.5f ? H::Left : H::Right;
        DialogVerticalAlignment_ = at.y > VerticalCenterMarginTo_     ? V::Top
                                   : at.y < VerticalCenterMarginFrom_ ? V::Bottom
                                                                      : V::Center;
    } else {
        // The side is where the box extends to. With margins of 0.3 and 0.7, an element at 0.8
        // gets Left, and one at 0.5 gets a centred box.
        DialogHorizontalAlignment_ = at.x > HorizontalCenterMarginTo_     ? H::Left
                                     : at.x < HorizontalCenterMarginFrom_ ? H::Right
                                                                          : H::Center;
        DialogVerticalAlignment_ = at.y > VerticalTopMinMargin_ ? V::Bottom : V::Top;
    }
    // Comes last, so a forced side replaces the one found above, Center included.
    if (ForceDialogBottom || ForceDialogTop) DialogVerticalAlignment_ = ForceDialogBottom ? V::Bottom : V::Top;
}

void DialogBoxView::MoveToFocus(RectTransform& rect) const {
    rect.SetPosition(DialogFocusedObj->Position());
    // The position is that of the pivot, so the way to the centre is added. An element of 200 by
    // 80 with its pivot at (0.5, 1) gives (0, -40).
    Shift(rect, (Vector2(0.5f) - DialogFocusedObj->Pivot()) * DialogFocusedObj->Size());
}

void DialogBoxView::PlaceAboveOrBelow() {
    const Vector2 element = DialogFocusedObj->Size();
    const Vector2 box = DialogBox_->Size();
    const bool isBelow = DialogVerticalAlignment_ == VerticalAlignment::Bottom;
    // Lines up the side edges. For an element 100 wide and a box 590 wide it is -245, which puts
    // the right edges of both 50 from the element's centre.
    const float flush = (element.x - box.x) / 2;
    // Half of each height plus the gap: with 80, 200 and an offset of 20, the centres are 160
    // apart.
    const float clearance = VerticalOffset_ + (element.y + box.y) / 2;

    Shift(*DialogBox_,
          {DialogHorizontalAlignment_ == HorizontalAlignment::Left ? flush : -flush, isBelow ? -clearance : clearance});
    // A centred box is centred in its parent and not on the element; the tip is still moved to the
    // element below.
    if (DialogHorizontalAlignment_ == HorizontalAlignment::Center) DialogBox_->SetAnchoredX(0);

    MoveToFocus(*DialogPointerVertical_);
    PointVerticalTip(isBelow);
    KeepTipOnBox(*DialogPointerVertical_, 0, PointerHorizontalMinMargin_);
}

void DialogBoxView::PointVerticalTip(bool up) {
    // The tip is anchored at the bottom edge, so pointing up means raising it by the box's height.
    // Its x is left to the caller.
    DialogPointerVertical_->SetAnchoredY(up ? std::floor(DialogBox_->Height()) - VerticalLayoutTipMarginOffset_ : 0);
    DialogPointerVertical_->SetAngle(up ? 180 : 0);
}

void DialogBoxView::PlaceBeside() {
    const Vector2 element = DialogFocusedObj->Size();
    const Vector2 box = DialogBox_->Size();
    const bool isLeft = DialogHorizontalAlignment_ == HorizontalAlignment::Left;
    const float clearance = HorizontalOffset_ + (element.x + box.x) / 2;
    const float flush = DialogVerticalAlignment_ == VerticalAlignment::Center ? 0 : (element.y - box.y) / 2;

    Shift(*DialogBox_,
          {isLeft ? -clearance : clearance, DialogVerticalAlignment_ == VerticalAlignment::Top ? flush : -flush});

    MoveToFocus(*DialogPointerHorizontal_);
    // Anchored at the left edge, the tip crosses the whole width when the box is left of the
    // element and must point right.
    DialogPointerHorizontal_->SetAnchoredX(isLeft ? std::floor(box.x) - HorizontalLayoutTipMarginOffset_ : 0);
    DialogPointerHorizontal_->SetAngle(isLeft ? 90 : -90);
    KeepTipOnBox(*DialogPointerHorizontal_, 1, PointerVerticalMinMargin_);
}

// Keeps the tip `margin` away from the box's corners without moving it off the element. For a box
// of 590, a margin of 30 and a tip of 40 at 260, the excess is 280 - 265 = 15: the box slides 15
// towards the tip, and the tip 15 back within the box.
void DialogBoxView::KeepTipOnBox(RectTransform& tip, int axis, float margin) {
    const float place = tip.AnchoredPosition()[axis];
    const float excess = std::abs(place) + tip.Size()[axis] / 2 - (DialogBox_->Size()[axis] / 2 - margin);
    if (excess <= 0) return;

    Vector2 slide(0);
    slide[axis] = place > 0 ? excess : -excess;
    Shift(*DialogBox_, slide);
    Shift(tip, -slide);
}

}  // namespace Velkor::Quillo::View
