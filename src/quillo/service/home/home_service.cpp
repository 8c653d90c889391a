/*
 * Rotates the home cards by priority. Boot fills the list, PeekNextCarrosselCard finds the
 * strongest card that agrees to be shown, and SelectNextCarrosselCard takes that card, weakens it
 * and moves it to the back while the others recover.
 */
#include "quillo/service/home/home_service.h"

#include <algorithm>

#include "base/lists.h"
#include "quillo/domain/home/carrossel_item_manager.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/home/reward_card_carrossel_manager.h"
#include "quillo/service/offer/no_ads_card_carrossel_manager.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/social/social_cards.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

constexpr float PriorityKeptWhenShown = 0.5f;
constexpr float PriorityRegainedPerTurn = 0.25f;

}  // namespace

void HomeService::Boot() {
    CarrosselItems_ = {
        New<RewardCardCarrosselManager>(GetService<IQuilloAdService>(), GetService<IAccountService>()),
        New<NoAdsCardCarrosselManager>(GetService<IConfigService>()),
        New<ConvidarAmigosCarrosselManager>(),
        New<ConectarFacebookCarrosselManager>(GetService<ISocialService>()),
    };
}

Ref<CarrosselItemManager> HomeService::PeekNextCarrosselCard() {
    Ref<CarrosselItemManager> next;
    for (const auto& card : CarrosselItems_) {
        // Show comes before Priority because a card may set its own priority there, as the reward
        // card does. The strict comparison leaves a tie to the card nearer the front.
        if (card->Show() && (!next || card->Priority() > next->Priority())) next = card;
    }
    return next;
}

Ref<CarrosselItemManager> HomeService::SelectNextCarrosselCard() {
    const auto selected = PeekNextCarrosselCard();
    if (!selected) return nullptr;

    // A card shown at 1 falls to 0.5, then gains 0.25 each time another card is selected, up to
    // InitialPriority.
    selected->SetPriority(selected->Priority() * PriorityKeptWhenShown);
    // Taken out first so that the loop raises only the cards that were passed over.
    Lists::Remove(CarrosselItems_, selected);
    for (const auto& card : CarrosselItems_) {
        card->SetPriority(std::min(card->Priority() + PriorityRegainedPerTurn, CarrosselItemManager::InitialPriority));
    }
    CarrosselItems_.push_back(selected);
    return selected;
}

}  // namespace Velkor::Quillo::Service
