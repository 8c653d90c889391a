/*
 * Hides a list item at its starting position, then hands it to an effect that slides it in after a
 * delay proportional to its index.
 */
#include "quillo/view/widgets/show_in_sequence_view.h"

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "quillo/vfx/widget_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ShowInSequenceView, (Component), ShowInSequenceVfx_, Container_, ContainerCanvas_, StartingPosition_);

void ShowInSequenceView::Setup(int index, Action<> onComplete, Action<> onReplay, float duration, float delay,
                               int maxCount) {
    Duration_ = duration;
    Delay_ = delay;
    // An index equal to maxCount still goes through: with the default of 6, items 0 to 6 animate
    // and item 7 keeps its look.
    if (index > maxCount) return;

    ContainerCanvas_->SetAlpha(0);
    Container_->SetAnchoredPosition(StartingPosition_);
    OnComplete_ = std::move(onComplete);
    OnReplay_ = std::move(onReplay);
    Show(index);
}

void ShowInSequenceView::Show(int index) {
    ShowInSequenceVfx_->OnReplay.Add(OnReplay_);
    ShowInSequenceVfx_->FadeinSlide(Container_, ContainerCanvas_, Duration_, Delay_ * index, OnComplete_);
}

}  // namespace Velkor::Quillo::View
