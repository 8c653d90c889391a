#pragma once

#include "quillo/domain/offer/offer_data.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Decides when to offer permanent no-ads or infinite lives outside the shop, and which of the two.
class IOfferService : public virtual IService, public virtual IBootable {
public:
    /// A boot step, which everything else here needs.
    virtual void LoadData() = 0;
    virtual bool ShouldShowLifetimeIapOffer() const = 0;
    virtual void UpdateLastTimeShown(Domain::OfferType offerType) = 0;
    /// The player does not have it yet.
    virtual bool CanShowOffer(Domain::OfferType offerType) const = 0;
    /// The one that has not been shown for longest; `Unknown` when the player has both.
    virtual Domain::OfferType GetOfferToShow() const = 0;
};

}  // namespace Velkor::Quillo::Service
