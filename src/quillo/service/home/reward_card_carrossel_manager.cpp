/*
 * Sets the priority of the free life card from the ad offer and the player's lives each time it is
 * asked to show, then leaves the decision to the base class.
 */
#include "quillo/service/home/reward_card_carrossel_manager.h"

#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"

namespace Velkor::Quillo::Service {
namespace {

constexpr float OutOfLivesPriority = 2;

}  // namespace

bool RewardCardCarrosselManager::Show() {
    const auto freeLife = AdService_->GetPlacementService<IPlayVidasRewardedService>();
    if (!freeLife->CanShowOffer(freeLife->GetParams(), true)) SetPriority(0);
    // Replaces whatever earlier turns left: a card worn down to 0.5 goes back to 2.
    if (!AccountService_->PlayerLocal()->Bank->TemVida()) SetPriority(OutOfLivesPriority);
    return CarrosselItemManager::Show();
}

}  // namespace Velkor::Quillo::Service
