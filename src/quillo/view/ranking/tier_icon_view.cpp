/*
 * Looks up a tier's entry in a list and puts its normal or locked sprite on the image.
 */
#include "quillo/view/ranking/tier_icon_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(TierIconView::BackgroundSetup, (), Tier, BackgroundSprite, LockedBackgroundSprite);
FIELD_TABLE(TierIconView, (Component), BackgroundImage_, BackgroundSetupList_);

void TierIconView::SetIcon(Tier tier, bool lockedTier) {
    // The first entry with this tier wins, so a later duplicate has no effect.
    const auto setup = std::ranges::find(BackgroundSetupList_, tier, &BackgroundSetup::Tier);
    if (setup == BackgroundSetupList_.end()) return;
    BackgroundImage_->SetSprite(lockedTier ? setup->LockedBackgroundSprite : setup->BackgroundSprite);
}

}  // namespace Velkor::Quillo::View
