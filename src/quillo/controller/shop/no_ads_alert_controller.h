#pragma once

#include "quillo/controller/shop/base_shop_alert_controller.h"

namespace Velkor::Quillo::Domain {
class Product;
}

namespace Velkor::Quillo::Controller {

class RemoveAnunciosCard;

/// Sells the removal of ads, or leads to the shop.
class NoAdsAlertController : public BaseShopAlertController {
    REFLECTED(NoAdsAlertController);

public:
    /// Ends when the alert closes.
    Task<> Show(SceneId origin, Action<> openShop);
    Task<> Close() override;

private:
    Task<> LoadProduct();
    void GoToShop(const Action<>& openShop);
    void Comprar(const Ref<Domain::Product>& product, Action<bool> callback);

    Handle<RemoveAnunciosCard> RemoverAnunciosCard_;

    bool EscolheuAlgo_ = false;
    bool FoiPraLoja_ = false;
};

}  // namespace Velkor::Quillo::Controller
