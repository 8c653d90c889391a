#pragma once

#include <optional>
#include <vector>

#include "quillo/controller/shop/base_shop_alert_controller.h"

namespace Velkor {
class CanvasGroup;
}

namespace Velkor::Quillo::Domain {
class Despesa;
class IFullScreenAdParams;
class Product;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IFullScreenAdService;
class INoCoinsRewardedService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::View {
class NoCoinsAlertView;
}

namespace Velkor::Quillo::Controller {

class ConsumableShopCardController;

/// An alert for a refused spending, with the products that would cover it. The tasks of the entry operations end when
/// the products have been asked for and answered; the outcome reaches the opener through its callbacks.
class BaseNoCurrencyAlertController : public BaseShopAlertController {
    REFLECTED(BaseNoCurrencyAlertController);

public:
    using Despesa = Ref<Domain::Despesa>;

protected:
    using Product = Ref<Domain::Product>;

    Task<> Init(Despesa despesaNaoRealizada, SceneId origin, Action<> onClose);
    virtual void OnProductsReceived(const std::vector<Product>& produtos) = 0;
    /// Calls back when the purchase has ended in any way, unless the alert has closed by then.
    Task<> Comprar(Product product, Action<> callback);
    void ShowPacks(const std::vector<Product>& produtos, ConsumableShopCardController& left,
                   ConsumableShopCardController& right, const Action<>& onPurchaseEnded);
    /// Makes the main button run `openShop` and close.
    void BindShopButton(Action<> openShop);
    /// The ad overlay cannot open while another screen change runs; a tap then changes nothing.
    bool CanOpenAd() const;
    void OpenAd(const Ref<Service::IFullScreenAdService>& placement, const Ref<Domain::IFullScreenAdParams>& params,
                Action<bool> onFinished) const;
    void OnDespesasSincronizadas();

    /// What the opener has spent and not yet told the server; a purchase or a reward would overwrite it.
    std::optional<std::vector<Despesa>> DespesasParaSincronizar_;
    Action<> OnSincronizadas_;

private:
    Task<> LoadProducts(Despesa despesa);
};

/// Offers packs of coins, and a few for watching an ad. `onCloseCallback` runs however it closes.
class NoCurrencyCoinsAlertController : public BaseNoCurrencyAlertController {
    REFLECTED(NoCurrencyCoinsAlertController);

public:
    Task<> ShowWithRewarded(Despesa despesaNaoRealizada, SceneId origin, Action<> onCloseCallback);
    /// `onSincronizadas` runs when the server has taken `despesas`, which the opener must then forget.
    Task<> ShowWithRewardedAndSincronizarDespesas(std::vector<Despesa> despesas, Despesa despesaNaoRealizada,
                                                  SceneId origin, Action<> onCloseCallback, Action<> onSincronizadas);
    /// The main button leads to the shop for as long as the products are missing.
    Task<> ShowWithShop(Despesa despesaNaoRealizada, SceneId origin, Action<> onCloseCallback, Action<> openShop);

    Task<> Close() override;

private:
    void OnProductsReceived(const std::vector<Product>& produtos) override;
    void SetupRewarded();
    void ShowRewarded();
    void CollectReward(bool didWatch);
    Task<> SincronizaDespesaECollect();
    Task<> Collect();

    Handle<ConsumableShopCardController> LeftShopCardController_;
    Handle<ConsumableShopCardController> RightShopCardController_;
    Handle<View::NoCoinsAlertView> NoCoinsAlertView_;
    Handle<CanvasGroup> NoCoinslertCanvasGroup_;
    Handle<Engine::TextController> CoinsAmount_;

    Ref<Service::INoCoinsRewardedService> NoCoinsRewardedService_;
    bool SkippedAd_ = false;
};

/// Offers packs of gems, and the way to the shop.
class NoCurrencyGemsAlertController : public BaseNoCurrencyAlertController {
    REFLECTED(NoCurrencyGemsAlertController);

public:
    /// `onOfferAccepted` runs when a purchase has ended in any way.
    Task<> Show(Despesa despesa, SceneId origin, Action<> onOfferAccepted, Action<> openShop);

private:
    void OnProductsReceived(const std::vector<Product>& produtos) override;

    Handle<ConsumableShopCardController> LeftShopCardController_;
    Handle<ConsumableShopCardController> RightShopCardController_;

    Action<> OnOfferAccepted_;
};

}  // namespace Velkor::Quillo::Controller
