#pragma once

#include <vector>

#include "platform/i_cloud_services.h"
#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"
#include "tamsel/plugins/push_messaging/i_push_messaging_manager.h"

namespace Velkor::Tamsel::Plugins {

/// Receives once the cloud platform is up and somebody listens, and keeps nothing from before.
class PushMessagingManager : public IPushMessagingManager {
public:
    explicit PushMessagingManager(const Ref<ICloudPlatformManager>& cloudPlatform);
    /// The push service outlives the application that a reset replaces, and would keep this manager's listeners on its
    /// events until someone else subscribed after it had gone.
    ~PushMessagingManager() override;

    bool Supported() const { return true; }

    Task<std::string> GetToken() override;
    void AddMessageReceivedListener(const Weak<INotificationReceivedListener>& listener) override;

private:
    void OnPlatformInitialized(CloudPlatformStatus status);
    void OnPlatformTakeDown();
    void TryStartReceiving();
    void OnTokenReceived(const std::string& token) { Token_ = token; }
    void OnMessageReceived(const Platform::PushMessage& message);
    /// Null, and logged, when the message holds no notification's data.
    Ref<NotificationData> ReadData(const Platform::PushMessage& message) const;

    Ref<Platform::IPushMessaging> Service_;
    bool Initialized_ = false;
    CloudPlatformStatus Status_ = CloudPlatformStatus::Unknown;
    std::string Token_;
    bool TokenRequested_ = false;
    bool ReceivingMessages_ = false;
    std::vector<Weak<INotificationReceivedListener>> MessageReceivedListeners_;
};

}  // namespace Velkor::Tamsel::Plugins
