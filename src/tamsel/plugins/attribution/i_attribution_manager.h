#pragma once

#include <string>

#include "base/ordered_map.h"
#include "base/task.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/core/callback_response.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

/// Hears where the installation, or this opening of the app, came from. The texts are the service's own.
class IAttributionCallbackListener : public virtual Object {
public:
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

template <class T = void>
using IAttributionResponse = Core::CallbackResponse<T>;

/// The attribution service: the sink of the events that are flagged for it, and the maker of invitation links.
class IAttributionManager : public virtual Core::IPluginManager, public Analytics::IAnalyticsSink {
public:
    /// Starts the service for this player, and releases the events held back until now.
    virtual void InitAndStart(const std::string& customerId) = 0;
    virtual Task<IAttributionResponse<std::string>> GenerateUserInviteLink(
        std::string templateId, std::string campaign, OrderedMap<std::string, std::string> parameters) = 0;
    /// Set once; the listener first hears what arrived before it.
    virtual void SetConversionDataListener(Ref<IAttributionCallbackListener> callbackListener) = 0;
};

}  // namespace Velkor::Tamsel::Plugins
