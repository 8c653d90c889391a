#pragma once

#include "quillo/view/ranking/tier_icon_view.h"

namespace Velkor {
class Slider;
}

namespace Velkor::Quillo::View {

class ExperienceBarView : public Component {
    REFLECTED(ExperienceBarView);

public:
    /// From 0 to 1.
    void FillExperience(float xp);

private:
    Handle<Slider> ExperienceBar_;
};

/// The emblem beside the name of a player's league.
class TierNameCardView : public Component {
    REFLECTED(TierNameCardView);

public:
    /// It shows only when `unlocked`.
    void SetIcon(TierIconView::Tier liga, bool unlocked);

private:
    Handle<TierIconView> TierIconView_;
};

}  // namespace Velkor::Quillo::View
