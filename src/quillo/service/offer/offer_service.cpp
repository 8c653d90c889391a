/*
 * Keeps, in a stored document, when each offer was last shown, and picks the next from it.
 * LoadData must run first, since the other methods read OfferData_; CanShowOffer alone works
 * without it. UpdateLastTimeShown saves at once, so the order survives a restart.
 */
#include "quillo/service/offer/offer_service.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void OfferService::LoadData() {
    OfferData_ = LoadOrCreateDocument<OfferData>();
    OfferData_->UpdateOfferProducts(OfferResumo());
    SaveDocument(OfferData_);
}

bool OfferService::ShouldShowLifetimeIapOffer() const {
    if (!CanShowOffer(OfferType::NoAds) && !CanShowOffer(OfferType::InfiniteLives)) return false;
    return GetService<IConfigService>()->Config()->GlobalConfig->ModalIapConfig->ShouldShowNow(OfferData_);
}

void OfferService::UpdateLastTimeShown(OfferType offerType) {
    OfferData_->UpdateOfferShown(offerType, DateTime::Now());
    SaveDocument(OfferData_);
}

// Other types, Unknown included, throw.
bool OfferService::CanShowOffer(OfferType offerType) const {
    if (offerType == OfferType::InfiniteLives)
        return !GetService<IAccountService>()->PlayerLocal()->Bank->VidasInfinitas();
    if (offerType == OfferType::NoAds) return !GetService<IConfigService>()->Config()->NoAdsConfig->Active;
    throw ArgumentOutOfRangeError("offerType");
}

OfferType OfferService::GetOfferToShow() const {
    Ref<ProductOffer> oldest;
    for (const Ref<ProductOffer>& offer : OfferData_->OfferProducts) {
        // The strict comparison keeps the earlier entry on a tie. With NoAds last shown on day 5
        // and InfiniteLives on day 3, InfiniteLives is picked, unless the player has it already.
        if (CanShowOffer(offer->OfferType) && (!oldest || offer->LastTimeShown < oldest->LastTimeShown)) oldest = offer;
    }
    return oldest ? oldest->OfferType : OfferType::Unknown;
}

}  // namespace Velkor::Quillo::Service
