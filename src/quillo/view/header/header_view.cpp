/*
 * Shows and hides the header bar, with Visible_ deciding whether an animation is needed. The
 * layout chosen beforehand is applied on each Show, even when the bar is already up.
 */
#include "quillo/view/header/header_view.h"

#include "base/field_table.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(HeaderView, (Component), DsLayoutHelper_, Kinemator_);

void HeaderView::Show(Action<> onComplete, bool dropDown) {
    // Hide ends by deactivating the object, so it has to be switched on again before it can
    // animate.
    SetActive(true);
    DsLayoutHelper_->ChangeTo(NewPresset_);
    if (Visible_) return onComplete();
    Visible_ = true;
    Kinemator_->PlayAnimation(dropDown ? KinemationPreset::Intro : KinemationPreset::IntroPositive, onComplete);
}

void HeaderView::Hide(float delay) {
    if (!Visible_) return;
    // Cleared at once, not when the outro ends: Visible() is already false during the delay and
    // the slide, while the object stays active until the callback. A second Hide in that time
    // returns early.
    Visible_ = false;
    Kinemator_->PlayAnimation(KinemationPreset::Outro, Bind(this, [this] { SetActive(false); }), delay);
}

void HeaderView::OnValidate(std::vector<std::string>& problems) {
    Tamsel::Corvex::RequireLayouts<Preset>(problems, DsLayoutHelper_);
}

}  // namespace Velkor::Quillo::View
