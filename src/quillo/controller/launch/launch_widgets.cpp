/*
 * Shows the boot's progress as text and bar, and one random loading tip.
 */
#include "quillo/controller/launch/launch_widgets.h"

#include "base/field_table.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/random.h"
#include "base/rounding.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ProgressBarController, (Component), ProgressText_, ProgressBar_);

// Takes a fraction from 0 to 1: 0.427 shows "42%", cut rather than rounded, and stretches the bar
// to 0.427.
void ProgressBarController::SetProgress(float progress) {
    ProgressText_->SetText(Strings::Format("{0}%", TruncateToInt(progress * 100)));
    ProgressBar_->SetAnchorMax({progress, 1});
}

FIELD_TABLE(TipsController, (Component), Tip_);

void TipsController::Init() {
    SetActive(true);
    // Init can run twice in one launch; without clearing, every tip would be listed again.
    Tips_.clear();
    // Stops at the first missing number: with tips 1, 2 and 4, only 1 and 2 are used.
    int index = 1;
    while (TryAddEnumValue(index)) ++index;
    CurrentTipIndex_ = Random::Shared().Next(Lists::Count(Tips_));
    Tip_->SetTextKey(Tips_[CurrentTipIndex_]);
}

bool TipsController::TryAddEnumValue(int index) {
    const auto key = ParseEnum<Service::TextKey>(Strings::Format("loading_tip_{0}", index));
    if (key) Tips_.push_back(*key);
    return key.has_value();
}

}  // namespace Velkor::Quillo::Controller
