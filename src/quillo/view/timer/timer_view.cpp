/*
 * Passes a clock's setup and flip on to its effect, which also takes over the callback.
 */
#include "quillo/view/timer/timer_view.h"

#include "base/field_table.h"
#include "quillo/vfx/round_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(TimerView, (Component), TimerVfx_);

void TimerView::Setup() {
    TimerVfx_->Setup();
}

void TimerView::Flip(Action<> callback) {
    TimerVfx_->FlipTopHalf(std::move(callback));
}

}  // namespace Velkor::Quillo::View
