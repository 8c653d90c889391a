/*
 * Declares the manager through which cloud services learn that the platform is ready, who the
 * player is and when to stop. It keeps the status and four listener lists, while user id and
 * take-down are simply passed on.
 */
#pragma once

#include "base/event.h"
#include "platform/i_cloud_services.h"
#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"

namespace Velkor::Tamsel::Plugins {

/// Listeners are refused once the initialisation has begun, so none can miss it.
class CloudPlatformManager : public ICloudPlatformManager {
public:
    CloudPlatformManager();

    bool Supported() const { return Supported_; }
    void SetSupportedAndroidIos() { Supported_ = true; }
    void SetDebugLogLevel() { Sdk_->SetDebugLogLevel(); }
    CloudPlatformStatus Status() const { return Status_; }

    // Does not wait. The callback also runs after a failed initialisation, so it has to look at
    // `Status()`.
    void Initialize(Action<> callback) override { InitializeAndCall(std::move(callback)); }
    Task<> Initialize() override;
    // The id is not stored: it reaches the listeners registered by now, at whatever status.
    void SetUserId(const std::string& userId) override { UserIdSetupListeners_.Invoke(userId); }
    void AddInitializeListener(Action<CloudPlatformStatus> listener) override;
    void AddUserIdSetupListener(Action<const std::string&> listener) override;
    void AddPreInitializeListener(Action<> listener) override;
    void AddTakeDownListener(Action<> listener) override;
    void TakeDown() override { TakeDownListeners_.Invoke(); }

private:
    Task<> InitializeAndCall(Action<> callback);
    void RequireNotInitialized() const;

    Ref<Platform::ICloudPlatform> Sdk_;
    bool Supported_ = true;
    // Goes from `NotInitialized` to `Initializing`, then to `Initialized` or
    // `InitializationFailed`, and never back.
    CloudPlatformStatus Status_ = CloudPlatformStatus::NotInitialized;
    Event<CloudPlatformStatus> OnInitializedListeners_;
    Event<const std::string&> UserIdSetupListeners_;
    Event<> PreInitializeListeners_;
    Event<> TakeDownListeners_;
};

}  // namespace Velkor::Tamsel::Plugins
