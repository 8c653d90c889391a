#pragma once

#include <string>

#include "base/ref.h"
#include "platform/text_map.h"

namespace Velkor::Platform {

/// What the attribution service calls, on the main thread and never inside a call to it. Its data are JSON objects of
/// texts.
class IAttributionCallbacks : public virtual Object {
public:
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// Revenue from an ad that came through the game's ad mediation.
struct AdRevenue {
    std::string Network;
    double Revenue = 0;
    std::string Currency;
    TextMap Details;
};

/// Tells where an installation came from, and makes the links that bring new ones.
class IAttribution : public virtual Object {
public:
    virtual void SetCustomerUserId(const std::string& customerId) = 0;
    virtual void Initialize(const std::string& devKey, const std::string& storeId,
                            Weak<IAttributionCallbacks> callbacks) = 0;
    virtual void Start() = 0;
    /// Once in a process.
    virtual void StartAdRevenue() = 0;
    virtual void EnableDebugLog() = 0;
    /// Holds data back until the player has answered the tracking prompt, or for that long.
    virtual void WaitForTrackingAuthorization(int timeoutSeconds) = 0;

    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;

    virtual void SetInviteTemplateId(const std::string& templateId) = 0;
    virtual void GenerateInviteLink(const TextMap& parameters, Weak<IAttributionCallbacks> callbacks) = 0;
};

}  // namespace Velkor::Platform
