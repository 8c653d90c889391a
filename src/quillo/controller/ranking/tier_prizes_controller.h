#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class TierInfo;
}
namespace Velkor::Quillo::View {
class TierPrizesView;
}

namespace Velkor::Quillo::Controller {

class RankingAllPrizesController;
class RankingTopPrizesController;

/// What a tier gives: gems by position, and the collectibles that the player does not have yet.
class TierPrizesController : public Component {
    REFLECTED(TierPrizesController);

public:
    /// Replaces what an earlier call showed.
    void Show(const Domain::TierInfo& tierInfo);

private:
    Handle<RankingAllPrizesController> AllPrizesTemplate_;
    Handle<RankingTopPrizesController> TopPrizesTemplate_;
    Handle<View::TierPrizesView> TierPrizesView_;

    Handle<RankingAllPrizesController> RankingAllPrizesController_;
    Handle<RankingTopPrizesController> RankingTopPrizesController_;
};

}  // namespace Velkor::Quillo::Controller
