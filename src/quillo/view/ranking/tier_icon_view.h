#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// The emblem of a league.
class TierIconView : public Component {
    REFLECTED(TierIconView);

public:
    NESTED_ENUM(Tier, Unknown = -1, Unranked = 0, Bronze, Silver, Gold, Platinum, Diamond, Master);

    struct BackgroundSetup {
        REFLECTED(BackgroundSetup);

        TierIconView::Tier Tier = TierIconView::Tier::Unknown;
        Ref<Sprite> BackgroundSprite;
        Ref<Sprite> LockedBackgroundSprite;
    };

    /// A tier without an entry leaves the picture as it is.
    void SetIcon(Tier tier, bool lockedTier);

private:
    Handle<Image> BackgroundImage_;
    std::vector<BackgroundSetup> BackgroundSetupList_;
};

}  // namespace Velkor::Quillo::View
