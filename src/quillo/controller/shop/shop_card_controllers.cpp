/*
 * Fills the shop's product cards and passes their taps to the owner's buy action. An Init wraps
 * its product in a tap handler, installs that with SetupCard, writes the texts and look, and ends
 * with the entry animation. Packs hand over only the product, while game modes and lifetime
 * products add a callback that brings the outcome back and changes the card. RemoveAnunciosCard
 * puts an outside listener in front of that change.
 */
#include "quillo/controller/shop/shop_card_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/shop/shop_extensions.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/general/game_mode_extensions.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

using Engine::IAudioManager;
using Service::TextKey;

namespace {

// Later cards start below the screen's edge, and are simply there.
constexpr int LastAnimatedPack = 10;
// The lifetime cards use this lower limit in place of LastAnimatedPack.
constexpr int LastAnimatedAdvantage = 6;

}  // namespace

FIELD_TABLE(ConsumableShopCardController, (BaseCardController), TittleText_, CostText_, ShopCardView_);

void ConsumableShopCardController::Init(int index, const Handle<IAudioManager>& audioManager,
                                        const Ref<Domain::Product>& consumableShopItem, BuyPackAction onCardClick) {
    // The lambda keeps its own reference to the product, which is why the card has no field for
    // it.
    const auto tap = [this, consumableShopItem, onCardClick] {
        ShopCardView_->SetActiveBagItem();
        onCardClick(consumableShopItem);
    };
    SetupCard(audioManager, CardType::ShopCard, Bind(this, tap));
    const Domain::Product& pack = *consumableShopItem;
    // A pack shows one currency: with CoinProduct() true and Coins at 500 the title is 500, and
    // otherwise it is the number in Gemas.
    TittleText_->SetNumber(pack.CoinProduct() ? pack.Coins : pack.Gemas);
    CostText_->SetText(pack.DisplayPrice);
    ShopCardView_->SetUpShopCard(ShopCardExtentions::ToViewState(pack), pack.MostPopular);
    ShowWithEntrySound(index, LastAnimatedPack);
}

FIELD_TABLE(GameModeShopCardController, (BaseCardController), GameModeText_, CostText_, ShopCardView_);

void GameModeShopCardController::Init(int index, const Service::ITextService& textService,
                                      const Handle<IAudioManager>& audioManager,
                                      const Ref<Domain::Product>& gameModeShopItem, BuyAction realizaCompra,
                                      Action<> onCompraRealizada) {
    // Only a bought mode changes anything. The card hides itself before the owner is told, so the
    // owner reacts with the card already gone; after a false it stays and can be tapped again.
    const Action<bool> onEnded = Bind(this, [this, onCompraRealizada](bool bought) {
        if (!bought) return;
        SetAdquirido();
        onCompraRealizada();
    });
    const auto tap = [this, gameModeShopItem, realizaCompra, onEnded] {
        ShopCardView_->SetActiveBagItem();
        realizaCompra(gameModeShopItem, onEnded);
    };
    SetupCard(audioManager, CardType::ShopCard, Bind(this, tap));
    GameModeText_->SetText(Engine::GameModeExtensions::ToGameModeName(gameModeShopItem->GameMode, textService));
    CostText_->SetText(gameModeShopItem->DisplayPrice);
    ShopCardView_->SetUpGameModeShopCard(ShopCardExtentions::ToViewState(*gameModeShopItem));
    if (gameModeShopItem->Acquired) SetAdquirido();
    ShowWithEntrySound(index, LastAnimatedPack);
}

FIELD_TABLE(LifetimeShopCardController, (BaseCardController), CostText_, ProductName_, ShopCardView_);

void LifetimeShopCardController::Init(int index, const Handle<IAudioManager>& audioManager,
                                      const Ref<Domain::Product>& lifetimeShopItem, BuyAction onCardClick) {
    using Look = View::ShopCardLifeTimePurchaseView::LifeTimeProduct;
    const auto tap = [this, lifetimeShopItem, onCardClick] {
        ShopCardView_->SetActiveBagItem();
        // The outcome goes through OnPurchaseEnded, so that OnComplete_ is told as well as the
        // card.
        onCardClick(lifetimeShopItem, Bind(this, &LifetimeShopCardController::OnPurchaseEnded));
    };
    SetupCard(audioManager, CardType::ShopCard, Bind(this, tap));
    // This one flag picks both the name and the look; a product without it is presented as the
    // removal of ads.
    const bool isLives = lifetimeShopItem->VidasInfinitas;
    CostText_->SetText(lifetimeShopItem->DisplayPrice);
    ProductName_->SetTextKey(isLives ? TextKey::shop_infinite_lives_item : TextKey::shop_remove_ads_item);
    ShopCardView_->SetLifeTimeView(isLives ? Look::InfiniteLives : Look::NoAds);
    // The unpurchased look comes first and SetAdquirido then overrides it. In the reverse order an
    // acquired product would look as if it were still for sale; the price above has to be written
    // earlier for the same reason.
    ShopCardView_->SetLifeTimePurchased(false);
    if (lifetimeShopItem->Acquired) SetAdquirido();
    ShowWithEntrySound(index, LastAnimatedAdvantage);
}

// OnComplete_ hears failed purchases too, while the card changes only for a bought product.
void LifetimeShopCardController::OnPurchaseEnded(bool bought) {
    OnComplete_(bought);
    if (bought) SetAdquirido();
}

// Puts the acquired text in place of the price and stops taps, so a kept product is not offered
// for sale twice. Serves both a product already owned at Init and one just bought.
void LifetimeShopCardController::SetAdquirido() {
    CostText_->SetTextKey(TextKey::shop_acquired_item);
    SetCardClickable(false);
    ShopCardView_->SetLifeTimePurchased(true);
}

FIELD_TABLE(RemoveAnunciosCard, (LifetimeShopCardController));

void RemoveAnunciosCard::Init(int index, const Handle<IAudioManager>& audioManager,
                              const Ref<Domain::Product>& lifetimeShopItem, BuyAction onCardClick,
                              Action<bool> onComplete) {
    // Stored before the base Init installs the tap, so the listener is in place by the time a
    // purchase can end.
    OnComplete_ = std::move(onComplete);
    LifetimeShopCardController::Init(index, audioManager, lifetimeShopItem, std::move(onCardClick));
}

}  // namespace Velkor::Quillo::Controller
