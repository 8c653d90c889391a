/*
 * Keeps one entry per offer type with the time it was last shown, and answers the latest of those
 * times. UpdateOfferProducts has to register a type before UpdateOfferShown can stamp it.
 */
#include "quillo/domain/offer/offer_data.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(ProductOffer, (), OfferType, LastTimeShown);
FIELD_TABLE(OfferData, (), Id, DateCreated, OfferProducts);

OfferData::OfferData() {
    Id = Guid::NewGuid();
}

DateTime OfferData::LastTimeShow() const {
    DateTime latest = DateTime::MinValue();
    for (const Ref<ProductOffer>& offer : OfferProducts) latest = std::max(latest, offer->LastTimeShown);
    return latest;
}

void OfferData::UpdateOfferProducts(const OfferResumo& offerResumo) {
    for (const OfferType offerType : offerResumo.CurrentOfferList) {
        // The lookup prevents duplicates and leaves the LastTimeShown of a known offer alone.
        // Entries whose type is no longer in CurrentOfferList stay, and still count in
        // LastTimeShow.
        if (!Find(offerType)) OfferProducts.push_back(New<ProductOffer>(offerType));
    }
}

void OfferData::UpdateOfferShown(OfferType offerType, DateTime timeShown) {
    const Ref<ProductOffer> offer = Find(offerType);
    if (!offer) throw InvalidOperationError("Trying to update unregistered offer");
    offer->LastTimeShown = timeShown;
}

Ref<ProductOffer> OfferData::Find(OfferType offerType) const {
    return Lists::FirstOrDefault(OfferProducts,
                                 [offerType](const auto& offer) { return offer->OfferType == offerType; });
}

}  // namespace Velkor::Quillo::Domain
