/*
 * Drives a tier's item, the strip that scrolls to the current tier and the arrangement of a tier's
 * prizes. The strip works in two steps: SetCurrentLeague only stores the index and binds a
 * handler, and the scroll is computed when the size changes. The prizes are placed again by each
 * Setup, which stores both blocks before UpdateLayout reads them.
 */
#include "quillo/view/ranking/tier_views.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/layout/layout_group.h"
#include "quillo/vfx/navigation_vfx.h"
#include "quillo/view/design_system/layout_utilities.h"

namespace Velkor::Quillo::View {
namespace {

constexpr float InactiveTierScale = 0.64f;
constexpr float ScrollSeconds = 0.3f;
constexpr float ScrollSecondsPerTier = 0.05f;

}  // namespace

FIELD_TABLE(TierItemView, (Component), LockedIcon_, BackgroundGroup_, Circle_, TierIconView_);

void TierItemView::Setup(TierIconView::Tier tier, bool lockedTier, bool isActive) {
    LockedIcon_->SetActive(lockedTier);
    TierIconView_->SetIcon(tier, lockedTier);
    BackgroundGroup_->SetLocalScale(Vector3(isActive ? 1 : InactiveTierScale));
    Circle_->SetActive(isActive);
}

FIELD_TABLE(TierSelectorView, (Component), Vfx_, ScrollContainer_, ViewportRect_, SizeUpdate_, Layout_);

void TierSelectorView::SetCurrentLeague(int currentLeague) {
    CurrentLeague_ = currentLeague;
    // Widths are needed for the scroll, so the work waits for the size change instead of running
    // here.
    SizeUpdate_->OnDimensionChange = Bind(this, &TierSelectorView::ScrollToCurrentLeague);
}

// Computes the centre of the current item from the left edge of the strip, then the offset that
// brings it to the middle of the viewport. With padding 10, items 100 wide, spacing 20 and index
// 3, the centre is 10 + 120 * 3 + 50 = 420. A viewport of 400 then gives an offset of 220, reached
// in 0.3 + 0.05 * 3 = 0.45 seconds.
void TierSelectorView::ScrollToCurrentLeague() {
    // The first child stands for all items, so the strip needs at least one, and the items need
    // equal widths.
    const float itemWidth = ScrollContainer_->Children().front()->GetTransform()->Width();
    const float viewportWidth = ViewportRect_->Width();
    const auto itemsBefore = static_cast<float>(CurrentLeague_);
    LeaguePosition_ = Layout_->Padding().Left + (itemWidth + Layout_->Spacing()) * itemsBefore + itemWidth / 2;
    // An item in the first half viewport needs no scroll. The handler stays bound here, so a later
    // size change measures again.
    if (LeaguePosition_ < viewportWidth / 2) return;

    // The upper limit stops the strip where its right end meets that of the viewport, so the last
    // items may rest right of the middle.
    LeaguePosition_ = std::min(LeaguePosition_ - viewportWidth / 2, ScrollContainer_->Width() - viewportWidth);
    AnimationTime_ = ScrollSeconds + ScrollSecondsPerTier * itemsBefore;
    Vfx_->ScrollToLeague(ScrollContainer_, LeaguePosition_, AnimationTime_);
    // Unbinding after the scroll has started keeps later size changes from starting it again.
    SizeUpdate_->OnDimensionChange = nullptr;
}

FIELD_TABLE(TierPrizesView, (Component), LayoutOrientation_, AutoChangeLayout_, HorizontalLayout_, VerticalLayout_,
            HorizotalSeparatorTemplate_);

void TierPrizesView::Setup(const AnyObject& topPrizes, const AnyObject& allPrizes, bool hasTopPrizeCard) {
    TopPrizes_ = topPrizes;
    AllPrizes_ = allPrizes;
    if (HorizotalSeparator_) HorizotalSeparator_->DestroyObject();
    UpdateLayout(hasTopPrizeCard);
}

void TierPrizesView::UpdateLayout(bool hasTopPrizeCard) {
    using enum LayoutOrientation;
    // With the automatic choice off, the orientation already held in the field is kept and
    // hasTopPrizeCard has no effect.
    if (AutoChangeLayout_) LayoutOrientation_ = hasTopPrizeCard ? Vertical : Horizontal;
    const bool horizontal = LayoutOrientation_ == Horizontal;
    const AnyObject layout = horizontal ? AnyObject(HorizontalLayout_) : AnyObject(VerticalLayout_);

    TopPrizes_->SetParent(layout);
    LineSettings line = HorizontalLayout_->Settings();
    // A lone block is stretched over the width; two blocks keep their own widths beside the
    // separator.
    line.ChildForceExpand = AllPrizes_ ? Axes::None : Axes::Width;
    HorizontalLayout_->SetSettings(line);
    if (AllPrizes_) {
        if (horizontal) HorizotalSeparator_ = Instantiate(HorizotalSeparatorTemplate_, layout);
        AllPrizes_->SetParent(layout);
    }
    HorizontalLayout_->SetActive(horizontal);
    VerticalLayout_->SetActive(!horizontal);
}

}  // namespace Velkor::Quillo::View
