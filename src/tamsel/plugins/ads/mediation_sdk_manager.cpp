/*
 * Wraps the start of the mediation service in a task and passes global settings on to it. Setup
 * subscribes to the service and hands out a task that OnInitialized completes through Callback_.
 */
#include "tamsel/plugins/ads/mediation_sdk_manager.h"

#include "base/field_table.h"
#include "platform/i_ad_mediation.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins::Ads {

FIELD_TABLE(AdsSettings, (), SdkKey);

MediationSdkManager::MediationSdkManager(std::string sdkKey)
    : SdkKey_(std::move(sdkKey)), Mediation_(Platform::Get<Platform::IAdMediation>()) {}

Task<> MediationSdkManager::Setup(const Guid& playerId) {
    Mediation_->SetVerboseLogging(false);
    Mediation_->SetUserId(playerId.ToString());
    // The logging and user id above are applied on every call, even when the service is already
    // running.
    if (Mediation_->IsInitialized()) return CompletedTask();

    const TaskCompletionSource<> initialized;
    Callback_ = initialized.Completer();
    Mediation_->Initialized.Add(Bind(this, &MediationSdkManager::OnInitialized));
    // Comes last, so that the callback and handler are in place even if Initialized is raised
    // during this call.
    Mediation_->Initialize(SdkKey_);
    return initialized.GetTask();
}

void MediationSdkManager::TakeDown() {
    // The handler goes together with the callback, as OnInitialized would otherwise call an empty
    // action.
    Mediation_->Initialized.Remove(Bind(this, &MediationSdkManager::OnInitialized));
    Callback_ = nullptr;
}

void MediationSdkManager::SetHasUserConsent(bool hasConsent) {
    Mediation_->SetHasUserConsent(hasConsent);
}
void MediationSdkManager::SetMuted(bool muted) {
    Mediation_->SetMuted(muted);
}
void MediationSdkManager::ShowDebugScene() {
    Mediation_->ShowMediationDebugger();
}

void MediationSdkManager::UpdateWaterfallKeywords(const KeywordMap& waterfallKeywordsKeywords) {
    Mediation_->SetKeywords(MediationKeywords::Get(waterfallKeywordsKeywords));
}

}  // namespace Velkor::Tamsel::Plugins::Ads
