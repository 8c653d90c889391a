/*
 * Shows an offer of coins for watching an ad and tells the service when the player lets it pass.
 * Init keeps what the ad will need and sets a flag that stands for an unanswered offer. Accepting
 * clears the flag and opens the ad through the callback; closing reports a skip only while the
 * flag is still set.
 */
#include "quillo/controller/partida/round_setup/rewarded_coins_category_controller.h"

#include <utility>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/round_setup/round_setup_views.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;

FIELD_TABLE(RewardedCoinsCategoryController, (Component), MainButton_, CloseButton_, CoinsRwdNagView_,
            CoinsAmountText_);

Handle<RewardedCoinsCategoryController> RewardedCoinsCategoryController::Init(
    const Handle<Engine::IAudioManager>& audioManager, const Ref<Service::ICategoryCoinsRewardedService>& service,
    const Ref<Domain::CategoryCoinsRewardedParams>& params, const Ref<Domain::AdsConfig>& adsConfig,
    AdOpener abreAdScene) {
    CategoryCoinsRewardedService_ = service;
    CategoryCoinsRewardedParams_ = params;
    AbreAdScene_ = std::move(abreAdScene);
    SkippedAd_ = true;
    CoinsAmountText_->SetNumber(adsConfig->Rewarded->RewardCategory->Premio->Quantidade);
    SetActive(true);
    CoinsRwdNagView_->Show();
    MainButton_->OnClick.Add(Bind(this, [this, audioManager] {
        // OpenRewarded runs as the sound's callback, so until then the offer still counts as
        // unanswered.
        audioManager->PlaySound(SoundEffects::NavegacaoCliqueCard,
                                Bind(this, &RewardedCoinsCategoryController::OpenRewarded));
    }));
    CloseButton_->OnClick.Add(Bind(this, [this, audioManager] {
        audioManager->PlaySound(SoundEffects::NavegacaoCliqueBotao);
        Close();
    }));
    return this;
}

void RewardedCoinsCategoryController::OpenRewarded() {
    // Cleared before the ad opens, so that the Close which follows a watched ad does not report a
    // skip.
    SkippedAd_ = false;
    AbreAdScene_(CategoryCoinsRewardedService_, CategoryCoinsRewardedParams_);
}

void RewardedCoinsCategoryController::Close() {
    CheckSkippedAd();
    CoinsRwdNagView_->Hide();
}

void RewardedCoinsCategoryController::CheckSkippedAd() {
    // Reading and clearing in one step keeps the report single: after the close button the flag is
    // false, and the check made when the scene disappears does nothing.
    if (std::exchange(SkippedAd_, false)) CategoryCoinsRewardedService_->SkippedOffer();
}

}  // namespace Velkor::Quillo::Controller
