#pragma once

#include <vector>

#include "quillo/controller/home/cards/rewarded_life_card_controller.h"
#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/analytics/analytics_identifiers.h"

namespace Velkor::Quillo::Domain {
class CarrosselItemManager;
}

namespace Velkor::Quillo::Controller {

class PurchaseHandler;
class RemoveAnunciosCard;

/// Makes the promotional card that opens the suggestions, a different one from visit to visit, as its own child.
class CarrosselCardsController : public Component {
    REFLECTED(CarrosselCardsController);

public:
    using Cards = std::vector<Handle<BaseCardController>>;

    Handle<CarrosselCardsController> Init(const Handle<NavigableScene>& scene, OpenAdAction abreAdScene,
                                          Action<> refreshHome, ShowConflictAction showConflict,
                                          SceneId sceneAnalyticsIdentifier);
    /// Promotions begin when the player first sees the missions.
    bool ShowsPromotions() const;
    /// Adds at most one card, and gives all that it has made.
    Task<Cards> CreateCarrossel();
    /// The strip has destroyed them.
    void ForgetCards() { HomeCardList_.clear(); }

private:
    Task<Handle<BaseCardController>> CreateCard(Ref<Domain::CarrosselItemManager> item);
    Handle<BaseCardController> InitializeRewardedCard();
    Task<Handle<BaseCardController>> InitializeNoAdsCard();
    Handle<BaseCardController> InitializeSocialCard();
    Handle<BaseCardController> InitializeFacebookConnectCard();
    Action<bool> OutcomeTracker(Domain::HomeOfferCardType cardType);
    int CardsIdx() const { return static_cast<int>(HomeCardList_.size()); }

    Handle<ConectarFacebookController> ConectarFacebookControllerTemplate_;
    Handle<ConvidarAmigosController> ConvidarAmigosControllerTemplate_;
    Handle<RewardedLifeCardController> SmallRewardedLifeCardControllerTemplate_;
    Handle<RemoveAnunciosCard> SmallNoAdsCardControllerTemplate_;

    Handle<NavigableScene> Scene_;
    OpenAdAction AbreAdScene_;
    Action<> RefreshHome_;
    ShowConflictAction ShowConflict_;
    SceneId SceneAnalyticsIdentifier_ = SceneId::Unknown;
    Ref<PurchaseHandler> PurchaseHandler_;
    Cards HomeCardList_;
};

}  // namespace Velkor::Quillo::Controller
