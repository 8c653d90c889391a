#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(OfferType, Unknown = 0, NoAds, InfiniteLives);

/// When one offer was last advertised.
class ProductOffer : public Tamsel::DataMapper::IValueObject {
public:
    REFLECTED(ProductOffer);

    ProductOffer() = default;
    explicit ProductOffer(Domain::OfferType offerType) : OfferType(offerType) {}

    Domain::OfferType OfferType = Domain::OfferType::Unknown;
    DateTime LastTimeShown;  ///< The minimum date until it is first shown.
};
using IProductOffer = ProductOffer;

/// The offers that this version runs.
class OfferResumo {
public:
    std::vector<OfferType> CurrentOfferList{OfferType::NoAds, OfferType::InfiniteLives};
};
using IOfferResumo = OfferResumo;

/// The stored record from which the one-time purchase offers are spaced out.
class OfferData : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(OfferData);

    OfferData();

    /// When any offer was last shown; the minimum date if none has been.
    DateTime LastTimeShow() const;

    /// Registers the offers that have no entry yet.
    void UpdateOfferProducts(const OfferResumo& offerResumo);
    void UpdateOfferShown(OfferType offerType, DateTime timeShown);

    DateTime DateCreated = DateTime::Now();
    std::vector<Ref<ProductOffer>> OfferProducts;

private:
    Ref<ProductOffer> Find(OfferType offerType) const;
};
using IOfferData = OfferData;

}  // namespace Velkor::Quillo::Domain
