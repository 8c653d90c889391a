/*
 * Runs the cloud platform's initialisation once and tells the registered listeners about its
 * stages. Listeners are added first; `Initialize` then calls the pre-initialise ones, waits for
 * the dependency check and reports the result to the rest. A failed check is not thrown: it
 * reaches callers as a status.
 */
#include "tamsel/plugins/cloud_platform/cloud_platform_manager.h"

#include "base/format.h"
#include "base/logging.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {

CloudPlatformManager::CloudPlatformManager() : Sdk_(Platform::Get<Platform::ICloudPlatform>()) {}

Task<> CloudPlatformManager::Initialize() {
    // A repeated call does not wait for the first: it returns at once, even while the status is
    // still `Initializing`.
    if (Status_ != CloudPlatformStatus::NotInitialized) {
        Log::I(this, TypeName() + Strings::Format(" already initialized. Status: {0}", EnumName(Status_)));
        co_return;
    }
    // Set before any listener runs, so one that calls `Initialize` again returns early, and one
    // that tries to add a listener is refused.
    Status_ = CloudPlatformStatus::Initializing;
    Log::I(this, "App Id: " + Sdk_->AppId());
    PreInitializeListeners_.Invoke();

    const bool available = co_await Sdk_->CheckAndFixDependencies();
    if (!available) Log::I(this, "CloudPlatform Initialization Failed");
    Status_ = available ? CloudPlatformStatus::Initialized : CloudPlatformStatus::InitializationFailed;
    OnInitializedListeners_.Invoke(Status_);
    // There is no second result to report, so these listeners are let go. The other lists are
    // kept.
    OnInitializedListeners_.Clear();
}

Task<> CloudPlatformManager::InitializeAndCall(Action<> callback) {
    co_await Initialize();
    callback();
}

void CloudPlatformManager::AddInitializeListener(Action<CloudPlatformStatus> listener) {
    RequireNotInitialized();
    OnInitializedListeners_.Add(std::move(listener));
}

void CloudPlatformManager::AddUserIdSetupListener(Action<const std::string&> listener) {
    RequireNotInitialized();
    UserIdSetupListeners_.Add(std::move(listener));
}

void CloudPlatformManager::AddPreInitializeListener(Action<> listener) {
    RequireNotInitialized();
    PreInitializeListeners_.Add(std::move(listener));
}

void CloudPlatformManager::AddTakeDownListener(Action<> listener) {
    RequireNotInitialized();
    TakeDownListeners_.Add(std::move(listener));
}

void CloudPlatformManager::RequireNotInitialized() const {
    if (Status_ != CloudPlatformStatus::NotInitialized) throw InvalidOperationError("status != NotInitialized");
}

}  // namespace Velkor::Tamsel::Plugins
