/*
 * Implements the choice of offers over one stored document, held between calls.
 */
#pragma once

#include "quillo/service/offer/i_offer_service.h"
#include "quillo/service/service_base.h"

namespace Velkor::Quillo::Service {

class OfferService : public BaseService, public virtual IOfferService {
public:
    using BaseService::BaseService;

    void LoadData() override;
    bool ShouldShowLifetimeIapOffer() const override;
    void UpdateLastTimeShown(Domain::OfferType offerType) override;
    bool CanShowOffer(Domain::OfferType offerType) const override;
    Domain::OfferType GetOfferToShow() const override;

private:
    // Null until LoadData; kept as the shared object that UpdateLastTimeShown changes and saves.
    Ref<Domain::OfferData> OfferData_;
};

}  // namespace Velkor::Quillo::Service
