#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor {
class ScrollRect;
}

namespace Velkor::Quillo::View {

class DsImageView;
class DsSolidView;
class DsTextLabelView;

NAMED_ENUM(RankingPrize, Gems = 0, Coins, Experience);

/// A row of a ranking, whose position badge has the colours of its place.
class RankingItemView : public Component {
    REFLECTED(RankingItemView);

public:
    struct RankingPattern {
        REFLECTED(RankingPattern);

        int RelatedRankingPosition = 0;
        std::string TextColorGroupId;
        std::string TextColorId;
        std::string BackgroundColorGroupId;
        std::string BackgroundColorId;
    };

    void Setup(int posicao, bool isSelf, bool showPrize);

private:
    Handle<DsTextLabelView> PositionTextDsView_;
    Handle<DsSolidView> PositionBackgroundDsView_;
    Handle<GameObject> SelectedBackground_;
    RankingPattern DefaultRankingPattern_;
    std::vector<RankingPattern> RankingPatternList_;
    Handle<GameObject> PrizeHolder_;
};

/// The icon of a prize that a place in a ranking earns.
class RankingItemPrizeView : public Component {
    REFLECTED(RankingItemPrizeView);

public:
    void Setup(RankingPrize rankingPrize);

private:
    Handle<DsImageView> PrizeIcon_;
};

/// Scrolls a ranking to one of its rows, once, as soon as the list has been laid out.
class RankingItemHolderView : public Component {
    REFLECTED(RankingItemHolderView);

public:
    void Setup(const AnyObject& row);

private:
    void FocusRow(Vector2 scrollPosition);

    Handle<ScrollRect> ScrollRect_;
    Handle<RectTransform> ContentRectTransform_;
    Handle<RectTransform> FocusedGo_;
};

}  // namespace Velkor::Quillo::View
