/*
 * Waits for two facts, in either order: the platform's result and a user id that is not blank.
 */
#include "tamsel/plugins/cloud_platform/cloud_service_client.h"

#include "base/strings.h"

namespace Velkor::Tamsel::Plugins {

// Must run before the platform's initialisation begins, or adding the listeners throws.
CloudServiceClient::CloudServiceClient(ICloudPlatformManager& cloudPlatform) {
    cloudPlatform.AddInitializeListener(Bind(this, [this](CloudPlatformStatus status) {
        Status_ = status;
        TryEnable();
    }));
    cloudPlatform.AddUserIdSetupListener(Bind(this, [this](const std::string& userId) {
        UserId_ = userId;
        TryEnable();
    }));
}

void CloudServiceClient::TryEnable() {
    if (Settled_ || Status_ == CloudPlatformStatus::Unknown || Strings::IsBlank(UserId_)) return;
    // Set before the call, so later ids or a call back into here change nothing.
    Settled_ = true;
    Status_ == CloudPlatformStatus::InitializationFailed ? OnPlatformFailed() : OnEnabled(UserId_);
}

}  // namespace Velkor::Tamsel::Plugins
