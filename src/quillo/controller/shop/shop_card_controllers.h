#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"

namespace Velkor::Quillo::Domain {
class Product;
}

namespace Velkor::Quillo::Service {
class ITextService;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class ShopCardLifeTimePurchaseView;
class ShopCardView;
}  // namespace Velkor::Quillo::View

// The cards of products. A card only reports its tap; the purchase is its owner's.
namespace Velkor::Quillo::Controller {

using BuyPackAction = Action<const Ref<Domain::Product>&>;
/// Takes the product, and a callback that hears whether it was bought.
using BuyAction = Action<const Ref<Domain::Product>&, Action<bool>>;

/// A pack of coins or gems.
class ConsumableShopCardController : public BaseCardController {
    REFLECTED(ConsumableShopCardController);

public:
    void Init(int index, const Handle<Engine::IAudioManager>& audioManager,
              const Ref<Domain::Product>& consumableShopItem, BuyPackAction onCardClick);

private:
    Handle<Engine::TextController> TittleText_;
    Handle<Engine::TextController> CostText_;
    Handle<View::ShopCardView> ShopCardView_;
};

/// A game mode that is for sale before its level.
class GameModeShopCardController : public BaseCardController {
    REFLECTED(GameModeShopCardController);

public:
    void Init(int index, const Service::ITextService& textService, const Handle<Engine::IAudioManager>& audioManager,
              const Ref<Domain::Product>& gameModeShopItem, BuyAction realizaCompra, Action<> onCompraRealizada);
    void SetAdquirido() { SetActive(false); }

private:
    Handle<Engine::TextController> GameModeText_;
    Handle<Engine::TextController> CostText_;
    Handle<View::ShopCardView> ShopCardView_;
};

/// A product that is bought once and kept.
class LifetimeShopCardController : public BaseCardController {
    REFLECTED(LifetimeShopCardController);

public:
    void Init(int index, const Handle<Engine::IAudioManager>& audioManager,
              const Ref<Domain::Product>& lifetimeShopItem, BuyAction onCardClick);
    void SetAdquirido();

protected:
    /// Hears the outcome of a purchase before the card shows it.
    Action<bool> OnComplete_;

private:
    void OnPurchaseEnded(bool bought);

    Handle<Engine::TextController> CostText_;
    Handle<Engine::TextController> ProductName_;
    Handle<View::ShopCardLifeTimePurchaseView> ShopCardView_;
};

/// The removal of ads.
class RemoveAnunciosCard : public LifetimeShopCardController {
    REFLECTED(RemoveAnunciosCard);

public:
    void Init(int index, const Handle<Engine::IAudioManager>& audioManager,
              const Ref<Domain::Product>& lifetimeShopItem, BuyAction onCardClick, Action<bool> onComplete = nullptr);
};

}  // namespace Velkor::Quillo::Controller
