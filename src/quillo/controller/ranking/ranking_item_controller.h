#pragma once

#include <string>

#include "engine/scene/component.h"
#include "quillo/view/ranking/ranking_item_views.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Domain {
class PlayerRanking;
class Premiacao;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class ITextService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class IAudioManager;
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ShowInSequenceView;
}

namespace Velkor::Quillo::Controller {

/// One prize that a place in a ranking earns.
class RankingItemPrizeController : public Component {
    REFLECTED(RankingItemPrizeController);

public:
    void Setup(View::RankingPrize rankingPrize, const std::string& quantity);

private:
    Handle<View::RankingItemPrizeView> PrizeView_;
    Handle<Engine::TextController> PrizeQuantity_;
};

/// A player's row in the ranking of a league, of friends or of a marathon.
class RankingItemController : public Component {
    REFLECTED(RankingItemController);

public:
    using OpenProfile = Action<const Ref<Domain::PlayerRanking>&>;

    /// `premiacao` may be null. `index` is the row's place in its list, which times its entrance.
    Handle<RankingItemController> Init(const Ref<Domain::PlayerRanking>& playerRanking,
                                       const Ref<Domain::Premiacao>& premiacao,
                                       const Ref<Service::IImageFetcherService>& imageFetcherService,
                                       const Ref<Service::ITextService>& textService,
                                       const Handle<Engine::IAudioManager>& audioManager, OpenProfile openProfile,
                                       bool isSelf, int index);

private:
    void AddPrize(View::RankingPrize kind, int quantity);

    Handle<Engine::TextController> PlayerPosition_;
    Handle<Engine::TextController> PlayerNameText_;
    Handle<Engine::TextController> PlayerPointsText_;
    Handle<Button> ActionButton_;
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
    Handle<View::RankingItemView> RankingItemView_;
    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<RankingItemPrizeController> PrizeController_;
    Handle<Transform> PrizeHolder_;
};

}  // namespace Velkor::Quillo::Controller
