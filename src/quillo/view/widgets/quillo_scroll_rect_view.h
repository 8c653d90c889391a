#pragma once

#include <optional>

#include "engine/controls/scroll_rect.h"
#include "engine/math/curve.h"

namespace Velkor::Quillo::View {

/// Reports every change of the size of a scroll list's content.
class QuilloScrollRectContentView : public Component {
    REFLECTED(QuilloScrollRectContentView);

public:
    Event<> OnDimensionChanged;

private:
    void OnRectResized() override { OnDimensionChanged.Invoke(); }
};

/// The game's scroll list. It can be locked, can leave the end of a drag to its owner, and positions a column of rows
/// of equal height.
class QuilloScrollRectView : public ScrollRect {
    REFLECTED(QuilloScrollRectView);

public:
    /// Centres a row that has just been added, and for which the content is still to grow.
    void FocusOnIndex(int index, bool correctGuess);
    /// Keeps the visible rows in place while the content grows above them.
    void StartKeepVerticalPos();
    void DudaKeepVerticalPos();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnScroll(const PointerEvent& event) override;

    /// At the end of every drag.
    Action<> OnUp;
    /// When false the content stays where the finger left it, and the wheel is left to the owner too.
    bool ForceReturnOnEndDrag = true;
    bool Interactable = true;

protected:
    void OnLateUpdate() override;

private:
    struct Centring {
        Handle<RectTransform> Row;
        /// From the content's top to the row's centre, once the row is in its place.
        float RowFinalPos = 0;
        /// The row is on its way down by one place.
        bool FollowsRow = false;
        Vector2 From{0};
        Vector2 To{0};
        float StartTime = 0;

        float RowWayLeft() const;
    };

    void StopPositioning();
    void StepCentring();
    void KeepVerticalPos();

    /// From one row to the next.
    float ChildrenHeight_ = 100;
    /// Seconds.
    float MovingSpeed_ = 0.4f;
    AnimationCurve MovingCurve_ = AnimationCurve::EaseInOut();

    std::optional<Centring> Centring_;
    Handle<QuilloScrollRectContentView> ContentView_;
    Vector2 InitialKeepSize_{0};
    Vector2 InitialKeepAnchoredPos_{0};
};

}  // namespace Velkor::Quillo::View
