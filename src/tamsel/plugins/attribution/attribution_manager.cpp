/*
 * Drives the attribution SDK: it starts it, sends it the flagged analytics events and asks it for
 * invitation links. Events tracked before `InitAndStart` are held and then sent in order;
 * conversion results that come before a listener is set are queued in the same way. A link request
 * leaves a pending task, which the receiver's callback completes. `TakeDown` destroys the receiver
 * and stops the sending.
 */
#include "tamsel/plugins/attribution/attribution_manager.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "platform/platform.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/plugins/attribution/attribution_response.h"
#include "tamsel/threading/thread_context.h"

namespace Velkor::Tamsel::Plugins {

namespace {

constexpr const char* CampaignKey = "c";
constexpr const char* MediaSourceKey = "pid";

void RequireText(const std::string& value, const std::string& name) {
    if (Strings::IsBlank(value)) throw ArgumentError("Value cannot be null or whitespace. (" + name + ")");
}

// Reads the amount from text: "0.05" becomes 0.05. Text that is no number throws FormatError
// instead of counting as zero revenue. The full map goes along with the three values picked from
// it.
Platform::AdRevenue AdRevenueOf(const Platform::TextMap& values) {
    const std::optional<double> revenue = Strings::ParseDouble(values.At("value"));
    if (!revenue) throw FormatError("The ad revenue is not a number: " + values.At("value"));
    return {values.At("ad_ntw"), *revenue, values.At("currency"), values};
}

}  // namespace

FIELD_TABLE(AttributionSettings, (), ProductionDevKey, TestDevKey);

// `DelayedEvents_` is built as a present but empty list, which means "hold events back"; an absent
// one would mean "drop them".
AttributionManager::AttributionManager(std::string iosStoreId, Ref<AttributionSettings> settings)
    : Sdk_(Platform::Get<Platform::IAttribution>()),
      Settings_(std::move(settings)),
      DevKey_(Settings_->ProductionDevKey),
      IosStoreId_(std::move(iosStoreId)),
      DelayedEvents_(std::in_place) {
    // Both checks come before the receiver is created, so a refused manager leaves no game object
    // behind.
    if (Strings::IsBlank(IosStoreId_)) {
        throw InvalidOperationError("[AttributionManager] invalid iosStoreId. Cannot be null or empty.");
    }
    // At this point `DevKey_` is still the production key, so that one is required even if
    // `UseTestKey` replaces it later.
    if (Strings::IsBlank(DevKey_)) {
        throw InvalidOperationError("[AttributionManager] invalid environment. DevKey not set");
    }
    Receiver_ = GameObject::Create("AttributionCallbacksReceiver")
                    ->AddComponent<AttributionCallbacksReceiver>()
                    ->Init(this, this);
}

void AttributionManager::InitAndStart(const std::string& customerId) {
    Sdk_->SetCustomerUserId(customerId);
    Sdk_->Initialize(DevKey_, IosStoreId_, Receiver_);
    Sdk_->Start();
    // `exchange` returns the old value: the first start in the process sees false and makes the
    // call, and later ones see true and skip it.
    if (!std::exchange(AdRevenueInitialized_, true)) Sdk_->StartAdRevenue();

    // Held until the last delayed event has gone through `Send`. An event from another thread is
    // thus either in the list already or sent after it, never lost between the two.
    const std::scoped_lock lock(EventsMutex_);
    Enabled_ = true;
    // Taking the list out leaves it absent, so a repeated start sends nothing twice.
    if (const auto delayed = std::exchange(DelayedEvents_, std::nullopt)) {
        for (const Ref<Analytics::AnalyticsEvent>& event : *delayed) Send(*event);
    }
}

void AttributionManager::TrackEvent(const Ref<Analytics::AnalyticsEvent>& event) {
    if (!event->SendToAttribution && !event->SendToAttributionAdRevenue) return;
    const std::scoped_lock lock(EventsMutex_);
    if (Enabled_) {
        Send(*event);
    } else if (DelayedEvents_) {
        // Reached only before the start. After `TakeDown` of a started manager the list is absent,
        // and the event is dropped.
        DelayedEvents_->push_back(event);
    }
}

void AttributionManager::Send(const Analytics::AnalyticsEvent& event) const {
    Platform::TextMap values;
    // A parameter without a value is sent as empty text, so its key still arrives.
    for (const auto& [key, value] : event.Parameters()) values.Add(key, value.Value.value_or(""));
    if (event.SendToAttribution) {
        // The lambda takes copies of the SDK reference, the name and the values, so it needs
        // neither this manager nor the event when it runs.
        Threading::ThreadContext::RunOnMainThread(
            [sdk = Sdk_, name = event.Name, values] { sdk->SendEvent(name, values); });
    }
    // An event with both flags is sent twice, once in each form. `AdRevenueOf` runs here, while
    // the lambda is being made, so its FormatError reaches the caller of `Send` and not the main
    // thread's work.
    if (event.SendToAttributionAdRevenue) {
        Threading::ThreadContext::RunOnMainThread(
            [sdk = Sdk_, revenue = AdRevenueOf(values)] { sdk->LogAdRevenue(revenue); });
    }
}

void AttributionManager::TakeDown() {
    Destroy(Receiver_);
    const std::scoped_lock lock(EventsMutex_);
    Enabled_ = false;
}

void AttributionManager::SetConversionDataListener(Ref<IAttributionCallbackListener> callbackListener) {
    if (CallbackListener_) throw InvalidOperationError("CallbackListener ja setado");
    CallbackListener_ = std::move(callbackListener);
    // With the listener now set, each queued call goes straight to it, in order of arrival. The
    // queue is taken out first because `CallOrQueue` may push to it: a null listener puts the
    // calls back.
    for (ListenerCall& call : std::exchange(CallbackQueue_, {})) CallOrQueue(std::move(call));
}

void AttributionManager::CallOrQueue(ListenerCall call) {
    if (CallbackListener_) {
        (*CallbackListener_.*call.Operation)(call.Text);
    } else {
        CallbackQueue_.push_back(std::move(call));
    }
}

void AttributionManager::OnConversionDataSuccess(const std::string& conversionData) {
    CallOrQueue({&IAttributionCallbackListener::OnConversionDataSuccess, conversionData});
}

void AttributionManager::OnConversionDataFail(const std::string& error) {
    CallOrQueue({&IAttributionCallbackListener::OnConversionDataFail, error});
}

void AttributionManager::OnAppOpenAttribution(const std::string& attributionData) {
    CallOrQueue({&IAttributionCallbackListener::OnAppOpenAttribution, attributionData});
}

void AttributionManager::OnAppOpenAttributionFailure(const std::string& error) {
    CallOrQueue({&IAttributionCallbackListener::OnAppOpenAttributionFailure, error});
}

// Not a coroutine, so the checks throw to the caller at once instead of failing the task. One
// request can be open at a time, since a callback does not say which request it answers.
Task<AttributionManager::LinkResponse> AttributionManager::GenerateUserInviteLink(
    std::string templateId, std::string campaign, OrderedMap<std::string, std::string> parameters) {
    RequireText(templateId, "templateId");
    RequireText(campaign, "campaign");
    if (PendingInvite_) throw InvalidOperationError("user invite link already being generated.");
    if (parameters.Contains(CampaignKey) || parameters.Contains(MediaSourceKey)) {
        throw ArgumentError(
            "parameters cannot have attribution's keys `c` for campaign or `pid` for media source. "
            "Move value of `c` to method parameter campaign and remove `pid` (parameters)");
    }
    // The campaign "summer" is sent as "User_invite - summer".
    parameters.Add(CampaignKey, std::string(CampaignPrefix) + campaign);

    // The pending entry and its task must exist before the SDK is called: a callback from within
    // that call would otherwise find nothing waiting, or empty the entry before the task was taken
    // from it.
    const Task<LinkResponse> link = PendingInvite_.emplace(Receiver_->DestroyToken()).GetTask();
    Sdk_->SetInviteTemplateId(templateId);
    Sdk_->GenerateInviteLink(parameters, Receiver_);
    return link;
}

void AttributionManager::OnInviteLinkGenerated(const std::string& link) {
    CompleteInvite(AttributionResponse<std::string>::CreateSuccessResponse(link));
}

// A failure still completes the task normally: the awaiter gets an unsuccessful response with
// empty data, and the exception inside its support code.
void AttributionManager::OnInviteLinkGeneratedFailure(const std::string& error) {
    CompleteInvite(AttributionResponse<std::string>::CreateFailResponse(
        "", std::make_exception_ptr(GenerateInviteLinkException(error))));
}

void AttributionManager::CompleteInvite(LinkResponse response) {
    // Also throws for a second result to the same request, since the first one emptied the entry.
    if (!PendingInvite_) throw InvalidOperationError("received user invite link but was not waiting");
    // The awaiter goes on inside this call, and may ask for another link.
    std::exchange(PendingInvite_, std::nullopt)->TrySetResult(std::move(response));
}

}  // namespace Velkor::Tamsel::Plugins
