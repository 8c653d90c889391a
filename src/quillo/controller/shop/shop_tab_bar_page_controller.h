/*
 * Declares the shop's page and the context it is created with. The page owns the purchase handler,
 * holds one controller per section, and checks for a skipped ad when it leaves the screen.
 */
#pragma once

#include "quillo/controller/shop/shop_section_controllers.h"

namespace Velkor::Quillo::Controller {

// A declaration is enough for the handle and the reference below. The section controllers need
// their full header, because CheckSkippedAd calls one of them inline.
class ContainerLoadingController;
class PurchaseHandler;

/// What the shop's page is given.
class ShopTabPageContext : public BaseQuilloTabPageContext {
public:
    explicit ShopTabPageContext(const Handle<NavigationScene>& scene);

    /// The screen from which the player came to the shop.
    const SceneId Origin;
};

/// The shop. Each visit makes a new page, which loads the products once.
class ShopTabBarPageController : public QuilloTabPageController<ShopTabPageContext> {
    REFLECTED(ShopTabBarPageController);

public:
    void WillShow() override;
    void DidPause() override;
    void DidResume() override;
    // Disappearing and being destroyed both lead to the check, and nothing here stops it from
    // running twice for one page.
    void SceneDidDisappear() override { CheckSkippedAd(); }
    void WillDestroy() override { CheckSkippedAd(); }

private:
    Task<> LoadProducts();
    void ShowProducts(const Domain::ShopProductList& products);
    void AbreAdScene(const Ref<Service::IFullScreenAdService>& fullScreenAdService,
                     const Ref<Domain::IFullScreenAdParams>& adParams, Action<bool> onFinish);
    Task<> CollectReward(Action<> onComplete);
    void ShowConflict(Ref<Domain::PlayerSocialConnect> conflictPlayer, Domain::LoginType loginType);
    // Can be called before ShowProducts has initialised the rewarded card, for example when the
    // products did not load.
    void CheckSkippedAd() { AdvantagesContainerController_->CheckSkippedAd(); }

    Handle<AdvantagesContainerController> AdvantagesContainerController_;
    Handle<GameModeShopContainerController> GameModeShopContainerController_;
    Handle<ConsumablePackageContainerController> CoinsPackageContainerController_;
    Handle<ConsumablePackageContainerController> GemsPackageContainerController_;
    Handle<FreeRewardsContainerController> FreeRewardsContainerController_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<GameObject> ShopContent_;

    // Null until WillShow creates it; unlike the handles above, it is not listed in the
    // FIELD_TABLE.
    Ref<PurchaseHandler> PurchaseHandler_;
};

}  // namespace Velkor::Quillo::Controller
