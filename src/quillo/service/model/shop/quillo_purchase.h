/*
 * Describes what the server answers after a purchase: the ids bought, along with parts that may be
 * missing and then convert to null.
 */
#pragma once

#include <string>
#include <vector>

#include "quillo/domain/shop/purchase.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

// Declaring these keeps their headers out of this one; the .cpp includes them for the conversion.
struct NoAdsConfigResumo;
struct PlayerRefresh;

/// What a purchase added to the wallet.
struct PurchaseBankUpdate : IApiModel {
    REFLECTED(PurchaseBankUpdate);
    Ref<Domain::PurchaseBankUpdate> ToDomain() const;

    int Coins = 0;
    int Gemas = 0;
    bool VidasInfinitas = false;
};

/// The answer of shop/purchase.
struct QuilloPurchase : IApiModel {
    REFLECTED(QuilloPurchase);
    Ref<Domain::Purchase> ToDomain() const;

    std::vector<std::string> IdentificadoresComprados;
    Ref<Response::PlayerRefresh> PlayerRefresh;
    Ref<NoAdsConfigResumo> NoAds;
    Ref<PurchaseBankUpdate> BankUpdate;
};

}  // namespace Velkor::Quillo::Service::Model::Response
