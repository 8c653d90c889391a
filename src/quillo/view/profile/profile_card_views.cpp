/*
 * Passes an experience fraction to a slider and a league to its emblem; a locked league just hides
 * the emblem, leaving its icon as it was.
 */
#include "quillo/view/profile/profile_card_views.h"

#include "base/field_table.h"
#include "engine/controls/slider.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ExperienceBarView, (Component), ExperienceBar_);
FIELD_TABLE(TierNameCardView, (Component), TierIconView_);

void ExperienceBarView::FillExperience(float xp) {
    ExperienceBar_->SetValue(xp);
}

void TierNameCardView::SetIcon(TierIconView::Tier liga, bool unlocked) {
    TierIconView_->SetActive(unlocked);
    if (unlocked) TierIconView_->SetIcon(liga, /*lockedTier=*/false);
}

}  // namespace Velkor::Quillo::View
