#pragma once

#include <vector>

#include "quillo/controller/home/cards/social_card_controllers.h"
#include "quillo/controller/shop/rewarded_ad_card_controller.h"
#include "quillo/controller/shop/shop_card_controllers.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"

namespace Velkor::Quillo::Domain {
class ShopProductList;
}

namespace Velkor::Quillo::Service {
class IFeatureService;
}

// The sections of the shop's page. Each takes the services that it needs from the page.
namespace Velkor::Quillo::Controller {

/// Infinite lives, the removal of ads, and the gift for an ad.
class AdvantagesContainerController : public Component {
    REFLECTED(AdvantagesContainerController);

public:
    void Init(const BaseQuilloTabPageController& page, const Domain::ShopProductList& products,
              const Handle<TabBarController>& tabBar, RewardedAdCardController::OpenAdAction openAd,
              RewardedAdCardController::CollectAction collect, BuyAction buy, BuyAction buyWithReset);
    void ShowRewardedCard() { RewardedCard_->ShowUpdatedCard(); }
    void CheckSkippedAd() { RewardedCard_->CheckSkippedAd(); }

private:
    Handle<LifetimeShopCardController> VidasInfinitasCard_;
    Handle<RemoveAnunciosCard> RemoverAnunciosCard_;
    Handle<RewardedAdCardController> RewardedCard_;
};

/// The game modes that the XP road has not unlocked yet. It hides when there are none.
class GameModeShopContainerController : public Component {
    REFLECTED(GameModeShopContainerController);

public:
    void Init(const BaseQuilloTabPageController& page, std::vector<Ref<Domain::Product>> products,
              const BuyAction& buy);

private:
    void UpdateVisibility();

    Handle<GameModeShopCardController> GameModeShopCardController_;
    Handle<GameObject> ContentHolder_;

    Weak<Service::IConfigService> ConfigService_;
    Weak<Service::IFeatureService> FeatureService_;
    std::vector<Ref<Domain::Product>> Products_;
};

/// The packs of one currency. It hides when there are none.
class ConsumablePackageContainerController : public Component {
    REFLECTED(ConsumablePackageContainerController);

public:
    void Init(const Handle<Engine::IAudioManager>& audioManager, const std::vector<Ref<Domain::Product>>& packs,
              const BuyPackAction& buy);

private:
    Handle<ConsumableShopCardController> CardTemplate_;
    Handle<GameObject> ContentHolder_;
};

/// The rewards for connecting to Facebook and for inviting friends.
class FreeRewardsContainerController : public Component {
    REFLECTED(FreeRewardsContainerController);

public:
    void Init(const BaseQuilloTabPageController& page, SceneId origin, ShowConflictAction showConflict);

private:
    Handle<ConectarFacebookController> ConectarFacebookController_;
    Handle<ConvidarAmigosController> ConvidarAmigosController_;
};

}  // namespace Velkor::Quillo::Controller
