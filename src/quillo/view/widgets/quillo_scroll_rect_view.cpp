/*
 * Scrolls a list so that a newly added row ends up centred, or holds the visible rows still while
 * the content grows. FocusOnIndex picks one of the two: it stores a Centring that OnLateUpdate
 * steps until its time is up, or it subscribes KeepVerticalPos to the content's size changes. A
 * drag or an accepted wheel scroll ends both.
 */
#include "quillo/view/widgets/quillo_scroll_rect_view.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/layout/layout_group.h"
#include "engine/scene/time.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(QuilloScrollRectContentView, (Component));
FIELD_TABLE(QuilloScrollRectView, (ScrollRect), ForceReturnOnEndDrag, Interactable, ChildrenHeight_, MovingSpeed_,
            MovingCurve_);

namespace {

/// A scroll that differs by less from the row's own move, in canvas units, is not worth animating.
constexpr float NegligibleScroll = 2;

}  // namespace

float QuilloScrollRectView::Centring::RowWayLeft() const {
    return RowFinalPos - std::abs(Row->AnchoredPosition().y);
}

void QuilloScrollRectView::FocusOnIndex(int index, bool correctGuess) {
    DudaKeepVerticalPos();
    const float row = ChildrenHeight_;
    const float view = Viewport()->Height();
    // Counts the row that the content has yet to grow by. With rows of 100, a view of 600 and
    // content of 900, the limit is 400; index 4 then scrolls to 500 - 300 = 200.
    const float maxScroll = Content->Height() + row - view;
    if (maxScroll <= 0) return;

    const auto column = Content->GetComponent<VerticalLayoutGroup>();
    const float place = static_cast<float>(index);
    const Vector2 from = Content->AnchoredPosition();
    Centring centring{.Row = Content->Child(index)->GetTransform(),
                      .RowFinalPos = row * (place + 0.5f) + (column ? column->Padding().Leading(1) : 0),
                      .From = from,
                      .To = {from.x, std::clamp(row * (place + 1) - view / 2, 0.f, maxScroll)},
                      .StartTime = Time::Now()};
    // A row still exactly one row height short of its final place is taken to be sliding down.
    centring.FollowsRow = Approximately(centring.RowWayLeft(), row);

    Centring_.reset();
    StopMovement();
    // Scrolling from 100 to 200 with rows of 100 only matches the row's own slide, so holding the
    // content in place does the job.
    if (centring.FollowsRow && std::abs(centring.To.y - (from.y + row)) < NegligibleScroll) {
        return StartKeepVerticalPos();
    }
    if (centring.To.y == maxScroll && correctGuess && !centring.FollowsRow) centring.To.y -= row;
    Centring_ = centring;
}

void QuilloScrollRectView::OnLateUpdate() {
    ScrollRect::OnLateUpdate();
    if (Centring_) StepCentring();
}

void QuilloScrollRectView::StepCentring() {
    Vector2 from = Centring_->From;
    Vector2 to = Centring_->To;
    const float elapsed = Time::Now() - Centring_->StartTime;
    // Ends on the exact target, and keeps a duration of zero from reaching the division below.
    // `to` was copied before the reset destroys the Centring.
    if (elapsed >= MovingSpeed_) {
        Centring_.reset();
        return Content->SetAnchoredPosition(to);
    }
    // Both ends shift with the row's progress, so the scroll stays in step with it. With rows of
    // 100 and 50 left to go, `from` gains 50 and `to` loses 50; on arrival `to` is the full
    // target. If the row is gone, the stored ends serve as they are.
    if (Centring_->FollowsRow && Centring_->Row) {
        const float wayLeft = Centring_->RowWayLeft();
        from.y += ChildrenHeight_ - wayLeft;
        to.y -= wayLeft;
    }
    Content->SetAnchoredPosition(Lerp(from, to, MovingCurve_.Evaluate(elapsed / MovingSpeed_)));
}

void QuilloScrollRectView::StartKeepVerticalPos() {
    if (!ContentView_) ContentView_ = Content->GetOrAddComponent<QuilloScrollRectContentView>();
    ContentView_->OnDimensionChanged.Add(Bind(this, &QuilloScrollRectView::KeepVerticalPos));
    InitialKeepSize_ = Content->Size();
    InitialKeepAnchoredPos_ = Content->AnchoredPosition();
}

void QuilloScrollRectView::DudaKeepVerticalPos() {
    if (ContentView_) ContentView_->OnDimensionChanged.Clear();
}

void QuilloScrollRectView::KeepVerticalPos() {
    if (Content->Height() < Viewport()->Height()) return;
    // Measured from the stored start, not from the last change, so repeated calls don't add up:
    // growth from 900 to 1000 moves a position of 100 to 200.
    Content->SetAnchoredPosition(InitialKeepAnchoredPos_ + Content->Size() - InitialKeepSize_);
}

void QuilloScrollRectView::StopPositioning() {
    Centring_.reset();
    DudaKeepVerticalPos();
}

void QuilloScrollRectView::OnBeginDrag(const PointerEvent& event) {
    if (!Interactable) return;
    StopPositioning();
    ScrollRect::OnBeginDrag(event);
}

void QuilloScrollRectView::OnEndDrag(const PointerEvent& event) {
    OnUp();
    if (ForceReturnOnEndDrag) ScrollRect::OnEndDrag(event);
}

bool QuilloScrollRectView::OnScroll(const PointerEvent& event) {
    if (!Interactable || !ForceReturnOnEndDrag || !ScrollRect::OnScroll(event)) return false;
    StopPositioning();
    return true;
}

}  // namespace Velkor::Quillo::View
