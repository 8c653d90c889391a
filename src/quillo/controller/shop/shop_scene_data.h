/*
 * Holds the data with which the offer modal and the purchase confirmation are opened. The fields
 * are const, so everything is settled by the constructor that the caller picks.
 */
#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/offer/offer_data.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class Collectible;
}

namespace Velkor::Quillo::Controller {

/// A lifetime offer.
class OfferModalSceneData : public NotifiedSceneDataOf<"OfferModal", SceneId::OfferModal> {
public:
    // Leaves IsIapOffer false and OnClose empty; the other constructor leaves OfferToShow at
    // Unknown.
    explicit OfferModalSceneData(Domain::OfferType offerToShow) : OfferToShow(offerToShow) {}
    /// The periodic offer, whose product the offer service chooses.
    explicit OfferModalSceneData(Action<> onClose) : IsIapOffer(true), OnClose(std::move(onClose)) {}

    const Domain::OfferType OfferToShow = Domain::OfferType::Unknown;
    // Tells which constructor was used, and so whether OfferToShow or OnClose carries the data.
    const bool IsIapOffer = false;
    const Action<> OnClose;
};

/// Confirms the purchase of a collectible.
class ConfirmarCompraSceneData : public NotifiedSceneDataOf<"ConfirmarCompra", SceneId::ConfirmarCompra> {
public:
    // Takes the collectible by value and moves it into the field.
    ConfirmarCompraSceneData(Ref<Domain::Collectible> collectible, SceneId origin)
        : Collectible(std::move(collectible)), Origin(origin) {}

    const Ref<Domain::Collectible> Collectible;
    const SceneId Origin;
};

}  // namespace Velkor::Quillo::Controller
