#pragma once

#include <string>
#include <vector>

#include "quillo/view/widgets/view_types.h"
#include "tamsel/corvex/design_system/ds_components.h"

namespace Velkor::Tamsel::Corvex {
class DsImageSolid;
}

namespace Velkor::Quillo::View {

class DsImageView;
class IconSetupView;
class SparklesView;

/// The card of a pack of coins or gems, or of a game mode.
class ShopCardView : public Component {
    REFLECTED(ShopCardView);

public:
    NESTED_ENUM(ProductPack, CoinsPack1 = 0, CoinsPack2, CoinsPack3, CoinsPack4, CoinsPack5, CoinsPack6, GemsPack1,
                GemsPack2, GemsPack3, GemsPack4, GemsPack5, GemsPack6, NoAds, InfiniteLives, Arcade, PalavraSecreta,
                Marathon, Consensus, Zen);

    void SetUpShopCard(ProductPack pack, bool showPopularTag);
    void SetPopular(bool popular);
    void SetUpGameModeShopCard(ProductPack pack);
    /// Makes the icon the one that flies to the prize overlay.
    void SetActiveBagItem();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> PackIconLayoutChanger_;
    Handle<DsLayoutChanger> CurrencyIconLayoutChanger_;
    Handle<GameObject> PopularTag_;
    Handle<Tamsel::Corvex::DsImageSolid> Background_;
    Handle<Tamsel::Corvex::DsImageSolid> BackgroundHeader_;
    Handle<IconSetupView> IconSetupView_;
    Tamsel::Corvex::DsColorComponent RegularBackgroundColor_;
    Tamsel::Corvex::DsColorComponent RegularHeaderBackgroundColor_;
    Tamsel::Corvex::DsColorComponent MostPopularBackgroundColor_;
    Tamsel::Corvex::DsColorComponent MostPopularHeaderBackgroundColor_;
};

/// The card of a product that is bought once and kept.
class ShopCardLifeTimePurchaseView : public Component {
    REFLECTED(ShopCardLifeTimePurchaseView);

public:
    NESTED_ENUM(LifeTimeProduct, NoAds = 0, InfiniteLives);

    void SetLifeTimeView(LifeTimeProduct product);
    void SetLifeTimePurchased(bool purchased);
    void SetActiveBagItem();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<SparklesView> SparklesView_;
    Handle<GameObject> NoAdsBg_;
    Handle<GameObject> InfiniteLivesBg_;
    Handle<GameObject> PriceText_;
    Handle<GameObject> PurchasedText_;
    Handle<DsLayoutChanger> IconDsLayoutChanger_;
    Handle<IconSetupView> IconSetupView_;
};

/// The card that gives a reward for watching an ad.
class ShopCardRewardedView : public Component {
    REFLECTED(ShopCardRewardedView);

public:
    NESTED_ENUM(RewardType, CoinsReward = 0, GemsReward);

    void SetRewardedLayout(RewardType type, bool ready);

private:
    Handle<SparklesView> SparklesView_;
    Handle<DsImageView> RewardCurrencyIcon_;
    Handle<GameObject> WatchButton_;
    Handle<GameObject> NewOfferTimer_;
};

/// The modal that offers one of the two lifetime products.
class ModalIapLifetimeView : public Component {
    REFLECTED(ModalIapLifetimeView);

public:
    void Show(const std::string& productName);
    void SetActiveBagItem();
    void Hide();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> ModalLayoutChanger_;
    Handle<DsLayoutChanger> ButtonIcon_;
    Handle<IconSetupView> IconSetupView_;
    Handle<KinematorBase> ModalKinemator_;
};

}  // namespace Velkor::Quillo::View
