/*
 * Declares the component that stands between the attribution service and the manager, and the
 * listener type for invitation links. The service knows only the component, and the component
 * knows its listeners weakly, so either side can go away by itself.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/i_attribution.h"
#include "tamsel/plugins/attribution/i_attribution_manager.h"

namespace Velkor::Tamsel::Plugins {

using IAttributionConversionDataListener = IAttributionCallbackListener;

// Hears how a link request ended. `AttributionManager` expects one success or failure for each
// request, and throws on a result it was not waiting for.
class IAttributionUserInviteListener : public virtual Object {
public:
    virtual void OnInviteLinkGenerated(const std::string& link) = 0;
    virtual void OnInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// The object on which the attribution service calls back. It outlives scene loads; destroying it ends the calls.
class AttributionCallbacksReceiver : public Component, public Platform::IAttributionCallbacks {
public:
    Handle<AttributionCallbacksReceiver> Init(Weak<IAttributionConversionDataListener> conversionDataListener,
                                              Weak<IAttributionUserInviteListener> userInviteLinkGenerationListener);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string& link) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

protected:
    void OnCreate() override { MakePersistent(); }
    // Nulls make each later callback fail its listener test and do nothing.
    void OnDestroy() override { Init(nullptr, nullptr); }

private:
    // Weak, because this object persists across scenes: a strong reference would keep the manager
    // alive for as long.
    Weak<IAttributionConversionDataListener> ConversionDataListener_;
    Weak<IAttributionUserInviteListener> UserInviteLinkGenerationListener_;
};

}  // namespace Velkor::Tamsel::Plugins
