/*
 * Declares one object with three roles: sink for analytics events, listener to the receiver's
 * callbacks and maker of invitation links. Calls go from the game through here to the SDK, and
 * results come back through the receiver to the `On...` methods. Three waits bridge the time
 * between: events wait for the start, conversion results for a listener, and a link request for
 * its answer.
 */
#pragma once

#include <mutex>
#include <optional>
#include <vector>

#include "tamsel/core/tamsel_settings.h"
#include "tamsel/plugins/attribution/attribution_callbacks_receiver.h"

namespace Velkor::Tamsel::Plugins {

/// The developer keys of the attribution service.
class AttributionSettings : public Core::ISettings {
public:
    REFLECTED(AttributionSettings);

    static constexpr const char* SectionName = "Velkor.Tamsel.Plugins.Attribution.IAttributionSettings";

    std::string ProductionDevKey;
    std::string TestDevKey;
};

/// Events may come from any thread; all else happens on the main one.
class AttributionManager : public IAttributionManager,
                           public IAttributionConversionDataListener,
                           public IAttributionUserInviteListener {
public:
    static constexpr std::string_view CampaignPrefix = "User_invite - ";

    /// Throws InvalidOperationError for a blank store id or production key.
    AttributionManager(std::string iosStoreId, Ref<AttributionSettings> settings);

    bool Supported() const { return true; }

    // Must come before `InitAndStart`, which is where the key is handed to the service.
    void UseTestKey() { DevKey_ = Settings_->TestDevKey; }
    void EnableDebugLog() { Sdk_->EnableDebugLog(); }
    void WaitForTrackingAuthorization(int timeoutSeconds) { Sdk_->WaitForTrackingAuthorization(timeoutSeconds); }

    void InitAndStart(const std::string& customerId) override;
    Task<IAttributionResponse<std::string>> GenerateUserInviteLink(
        std::string templateId, std::string campaign, OrderedMap<std::string, std::string> parameters) override;
    void SetConversionDataListener(Ref<IAttributionCallbackListener> callbackListener) override;

    void TrackEvent(const Ref<Analytics::AnalyticsEvent>& event) override;
    void TakeDown() override;

    void OnConversionDataSuccess(const std::string& conversionData) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& attributionData) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

    void OnInviteLinkGenerated(const std::string& link) override;
    void OnInviteLinkGeneratedFailure(const std::string& error) override;
    /// The game never asks for such a link.
    void OnOpenStoreLinkGenerated(const std::string&) override {}

private:
    using LinkResponse = IAttributionResponse<std::string>;

    // A callback kept as data, the listener's method and its text, so that one queue can hold all
    // four kinds in order of arrival.
    struct ListenerCall {
        void (IAttributionCallbackListener::*Operation)(const std::string&);
        std::string Text;
    };

    // Both callers hold `EventsMutex_`, which a thread cannot lock twice, so nothing in here may
    // track an event.
    void Send(const Analytics::AnalyticsEvent& event) const;
    void CallOrQueue(ListenerCall call);
    void CompleteInvite(LinkResponse response);

    Ref<Platform::IAttribution> Sdk_;
    Ref<AttributionSettings> Settings_;
    std::string DevKey_;
    std::string IosStoreId_;
    // Also the lifetime of a link request: its task is made with this object's destroy token.
    Handle<AttributionCallbacksReceiver> Receiver_;

    // Guards `Enabled_` and `DelayedEvents_`, which must be read and changed together.
    std::mutex EventsMutex_;
    // When true, events are sent. When false, they are held if `DelayedEvents_` is present and
    // dropped if it is absent.
    bool Enabled_ = false;
    /// Absent after the start.
    std::optional<std::vector<Ref<Analytics::AnalyticsEvent>>> DelayedEvents_;

    Ref<IAttributionCallbackListener> CallbackListener_;
    // Fills only while `CallbackListener_` is null.
    std::vector<ListenerCall> CallbackQueue_;
    // Present exactly while a link is awaited, which is how a second request is recognised and
    // refused.
    std::optional<TaskCompletionSource<LinkResponse>> PendingInvite_;

    /// Of the process, not of one manager: it outlasts a reset of the application.
    static inline bool AdRevenueInitialized_ = false;
};

}  // namespace Velkor::Tamsel::Plugins
