#pragma once

#include <any>
#include <string>

#include "base/enum.h"
#include "tamsel/core/callback_response.h"
#include "tamsel/plugins/iap/iap_product.h"

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(SetupStatus, Unknown = 0, Ok, Timeout, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

/// How a purchase ended in the store. The game sees a coarser PurchaseStatus.
NAMED_ENUM(IapPurchaseStatus, Unknown = 0, Ok, OtherIapError, UserCancelled, PaymentDeclined,
           SameProductPurchaseInProgress, Pending = 7);

/// The number of a status.
class IapSupportCode : public Core::SupportCode {
public:
    explicit IapSupportCode(int status) : SupportCode(std::to_string(status)) {}
};

/// An outcome in the store.
template <class TStatus>
struct IapResponse : Core::CallbackResponse<> {
    IapResponse(bool ok, TStatus status)
        : CallbackResponse(ok, New<IapSupportCode>(static_cast<int>(status))), Status(status) {}

    int StatusAsInt() const { return static_cast<int>(Status); }

    TStatus Status;
};

struct IapSetupResponse : IapResponse<SetupStatus> {
    explicit IapSetupResponse(IapProductMap products) : IapResponse(true, SetupStatus::Ok), Data(std::move(products)) {}
    IapSetupResponse(SetupStatus failure, std::string message)
        : IapResponse(false, failure), Message(std::move(message)) {}

    std::string Message;
    IapProductMap Data;
};

struct IapPurchaseResponse : IapResponse<IapPurchaseStatus> {
    using IapResponse::IapResponse;

    /// For a bought product, what the bridge made of the game server's answer.
    std::any Data;
    /// What the buyer passed along; empty for a purchase that nobody asked for in this run.
    std::any PurchaseData;
};

using IIapSetupResponse = IapSetupResponse;
using IIapPurchaseResponse = IapPurchaseResponse;

}  // namespace Velkor::Tamsel::Plugins
