#pragma once

#include "quillo/view/ranking/tier_icon_view.h"

namespace Velkor {
class HorizontalLayoutGroup;
}
namespace Velkor::Quillo::Vfx {
class TierSelectorVfx;
}

namespace Velkor::Quillo::View {

class ContentSizeFitterUpdateChecker;

/// A tier in the selector. The player's own is the large one.
class TierItemView : public Component {
    REFLECTED(TierItemView);

public:
    void Setup(TierIconView::Tier tier, bool lockedTier, bool isActive);

private:
    Handle<GameObject> LockedIcon_;
    Handle<RectTransform> BackgroundGroup_;
    Handle<GameObject> Circle_;
    Handle<TierIconView> TierIconView_;
};

/// The strip of tiers.
class TierSelectorView : public Component {
    REFLECTED(TierSelectorView);

public:
    /// Slides the item of that index to the middle, once the strip has its size.
    void SetCurrentLeague(int currentLeague);

private:
    void ScrollToCurrentLeague();

    Handle<Vfx::TierSelectorVfx> Vfx_;
    Handle<RectTransform> ScrollContainer_;
    Handle<RectTransform> ViewportRect_;
    Handle<ContentSizeFitterUpdateChecker> SizeUpdate_;
    Handle<HorizontalLayoutGroup> Layout_;

    int CurrentLeague_ = 0;
    /// Where the strip slides to, and in how long.
    float LeaguePosition_ = 0;
    float AnimationTime_ = 0;
};

/// Arranges the two blocks of a tier's prizes side by side, or one above the other.
class TierPrizesView : public Component {
    REFLECTED(TierPrizesView);

public:
    NESTED_ENUM(LayoutOrientation, Horizontal = 0, Vertical = 1);

    /// `allPrizes` may be null.
    void Setup(const AnyObject& topPrizes, const AnyObject& allPrizes, bool hasTopPrizeCard);

private:
    void UpdateLayout(bool hasTopPrizeCard);

    LayoutOrientation LayoutOrientation_ = LayoutOrientation::Horizontal;
    /// Vertical exactly when the top prizes include a card.
    bool AutoChangeLayout_ = true;
    Handle<HorizontalLayoutGroup> HorizontalLayout_;
    Handle<RectTransform> VerticalLayout_;
    Handle<RectTransform> HorizotalSeparatorTemplate_;

    Handle<RectTransform> HorizotalSeparator_;
    AnyObject TopPrizes_;
    AnyObject AllPrizes_;
};

}  // namespace Velkor::Quillo::View
