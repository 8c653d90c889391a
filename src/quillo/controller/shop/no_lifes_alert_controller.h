#pragma once

#include "quillo/controller/shop/no_currency_alert_controllers.h"

namespace Velkor::Quillo::Service {
class IPlayVidasRewardedService;
}

namespace Velkor::Quillo::Controller {

class LifetimeShopCardController;

/// Offers infinite lives, a life for watching an ad, and the events, which cost none. `onOfferAccepted` runs when a
/// life was collected or a purchase has ended in any way.
class NoCurrencyLifesAlertController : public BaseNoCurrencyAlertController {
    REFLECTED(NoCurrencyLifesAlertController);

public:
    Task<> Show(Despesa despesa, SceneId origin, Action<> onOfferAccepted);
    /// Completes `tsc` as it closes: with false when the player leaves for the events, and otherwise with true.
    Task<> ShowFromTask(SceneId origin, Action<> onOfferAccepted, TaskCompletionSource<bool> tsc);
    /// Gives, once it is set up, the task of that same result.
    Task<Task<bool>> ShowFromHeader(SceneId origin, Action<> onOfferAccepted);

    Task<> Close() override;

private:
    void SetupString(int saldoDeVidas);
    void OnProductsReceived(const std::vector<Product>& produtos) override;
    void SetupRewarded();
    void SetupEventsButton();
    void Choose(Domain::EmptyLivesModalOptions option);
    void ShowRewarded();
    Task<> CollectReward(bool didWatch);
    void Comprar(const Product& product);
    void Accept();
    void GoToEventsScene();

    Handle<Engine::TextController> TitleText_;
    Handle<LifetimeShopCardController> ShopCardController_;
    Handle<Engine::TextController> LivesAmount_;
    Handle<Engine::ButtonController> EventsButton_;
    Handle<GameObject> RewardedCardHolder_;
    Handle<GameObject> EventsCardHolder_;

    Action<> OnOfferAccepted_;
    Ref<Service::IPlayVidasRewardedService> PlayVidasRewardedService_;
    bool SkippedAd_ = false;
    bool EscolheuAlgo_ = false;
    bool ChangingContext_ = false;
};

}  // namespace Velkor::Quillo::Controller
