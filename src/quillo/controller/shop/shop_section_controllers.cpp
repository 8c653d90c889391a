/*
 * Fills the sections of the shop's page by handing products, purchase callbacks and the page's
 * services down to the cards. The advantages and the free rewards have fixed cards, while the game
 * modes and the currency packs create one card per product from a template. Only the game mode
 * section keeps its products and services after Init, because it has to work out again later
 * whether it should still be visible.
 */
#include "quillo/controller/shop/shop_section_controllers.h"

#include "base/field_table.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::IAudioManager;

namespace {

/// The cards of every later section enter after the three advantages.
constexpr int FirstIndexAfterAdvantages = 4;

}  // namespace

// The three cards are fixed parts of the section, so Init sets them up in place and instantiates
// nothing.
FIELD_TABLE(AdvantagesContainerController, (Component), VidasInfinitasCard_, RemoverAnunciosCard_, RewardedCard_);

void AdvantagesContainerController::Init(const BaseQuilloTabPageController& page,
                                         const Domain::ShopProductList& products,
                                         const Handle<TabBarController>& tabBar,
                                         RewardedAdCardController::OpenAdAction openAd,
                                         RewardedAdCardController::CollectAction collect, BuyAction buy,
                                         BuyAction buyWithReset) {
    const Handle<IAudioManager> audio = page.GetManager<IAudioManager>();
    // The numbers 1 to 3 here are what FirstIndexAfterAdvantages continues from; a fourth
    // advantage would have to move that constant to 5.
    VidasInfinitasCard_->Init(1, audio, products.VidasInfinitasProduct, std::move(buy));
    // This card takes buyWithReset while the one above takes buy. Both have the type BuyAction, so
    // the compiler would not notice if they were swapped.
    RemoverAnunciosCard_->Init(2, audio, products.NoAdsPermanenteProduct, std::move(buyWithReset));
    RewardedCard_->Init(3, page.GetService<IQuilloAdService>(), page.GetService<IConfigService>(), audio, tabBar,
                        std::move(openAd), std::move(collect));
}

FIELD_TABLE(GameModeShopContainerController, (Component), GameModeShopCardController_, ContentHolder_);

void GameModeShopContainerController::Init(const BaseQuilloTabPageController& page,
                                           std::vector<Ref<Domain::Product>> products, const BuyAction& buy) {
    // Both services must be stored before UpdateVisibility runs, since it reads them from the
    // fields.
    ConfigService_ = page.GetService<IConfigService>();
    FeatureService_ = page.GetService<IFeatureService>();
    Products_ = std::move(products);
    // Drops the modes that are already unlocked, so the loop below creates cards for the locked
    // ones only.
    UpdateVisibility();
    // A section that has just been hidden gets no cards. The check reads the section's own active
    // flag, which UpdateVisibility has set.
    if (!IsActiveSelf()) return;

    int index = FirstIndexAfterAdvantages;
    for (const auto& product : Products_) {
        // With two products left, the cards get the indexes 4 and 5. Each card also receives
        // UpdateVisibility as a callback, which must not run during this loop because it erases
        // from the vector being walked.
        Instantiate(GameModeShopCardController_, ContentHolder_)
            ->Init(index++, *page.GetService<ITextService>(), page.GetManager<IAudioManager>(), product, buy,
                   Bind(this, &GameModeShopContainerController::UpdateVisibility));
    }
}

// Runs in Init and again whenever a card calls back. With two modes listed, unlocking one leaves
// the section visible with one product, and unlocking the other empties the list and hides it.
// Cards that already exist are not touched here.
void GameModeShopContainerController::UpdateVisibility() {
    std::erase_if(Products_, [this](const auto& product) {
        return FeatureService_->IsFeatureUnlocked(Domain::ToFeatureType(product->GameMode));
    });
    // With the XP road switched off in the config, the section stays hidden even if locked modes
    // remain.
    SetActive(!Products_.empty() && ConfigService_->Config()->XpRoadConfig->Enabled);
}

FIELD_TABLE(ConsumablePackageContainerController, (Component), CardTemplate_, ContentHolder_);

// Used for coins and for gems alike, so the cards of both sections count from 4. Cards are added
// to the holder and none are removed, so a second call would show the packs twice.
void ConsumablePackageContainerController::Init(const Handle<IAudioManager>& audioManager,
                                                const std::vector<Ref<Domain::Product>>& packs,
                                                const BuyPackAction& buy) {
    SetActive(!packs.empty());
    int index = FirstIndexAfterAdvantages;
    for (const auto& pack : packs) Instantiate(CardTemplate_, ContentHolder_)->Init(index++, audioManager, pack, buy);
}

FIELD_TABLE(FreeRewardsContainerController, (Component), ConectarFacebookController_, ConvidarAmigosController_);

// Only the Facebook card can meet a conflict between accounts, so it alone takes showConflict,
// while the origin goes to the invitation card alone. The two cards take their 0 and 1 at
// different places in the argument list.
void FreeRewardsContainerController::Init(const BaseQuilloTabPageController& page, SceneId origin,
                                          ShowConflictAction showConflict) {
    const auto loading = page.GetManager<Tamsel::Engine::LoadingManager>();
    const auto alerts = page.GetManager<Tamsel::Engine::AlertManager>();
    const auto audio = page.GetManager<IAudioManager>();
    ConectarFacebookController_->Init(loading, alerts, audio, page.GetService<ISocialService>(), 0,
                                      std::move(showConflict));
    ConvidarAmigosController_->Init(1, page.GetService<IInviteFriendsService>(),
                                    page.GetService<IQuilloAnalyticsService>(), loading, alerts, audio, origin);
}

}  // namespace Velkor::Quillo::Controller
