#pragma once

#include "platform/i_local_notifications.h"
#include "tamsel/plugins/notification/i_notification_manager.h"

namespace Velkor::Tamsel::Plugins {

/// What the intent that opened the app says about a notification; empty when it is about none.
struct NotificationIntentData {
    std::string Id;
    std::string Data;
};

class NotificationManager : public INotificationManager {
public:
    NotificationManager();

    bool Supported() const { return true; }

    void Initialize(const Weak<Pellum::IExternalUrlHandler>& externalUrlHandler) override;
    bool ScheduleNotification(const Ref<INotification>& notification) override;
    void CancelNotification(const Ref<INotification>& notification) override;
    void Subscribe(const Weak<INotificationReceivedListener>& listener) override;
    void Unsubscribe(const Weak<INotificationReceivedListener>& listener) override;
    void OpenAppSettings() override;
    void TakeDown() override;
    bool CheckNotificationEnabled(const std::vector<Ref<INotificationChannel>>& channels) const override;
    void RegisterChannelsAndClearOldChannels(const std::vector<Ref<INotificationChannel>>& channels) override;
    Task<std::string> RequestAuthorization() override;
    void NotifyNotificationClicked() override;
    bool CheckRequestAuthorizationIsPending() const override;
    RequestAuthorizationStatus GetAuthorizationStatus() const override;

    // This platform reports taps through the launch intent, and has nothing to debug.
    void IosCheckIfOpenedThroughNotification() override {}
    void Debug() override {}

private:
    void RequireInitialized() const;
    void OnReceived(const Platform::LocalNotification& notification);
    NotificationIntentData GetNotificationIntent() const;
    std::optional<ReceivedNotification> GetNotificationClicked() const;
    /// The data in the text; null, and logged, when it holds no notification's data.
    Ref<NotificationData> ValidateData(const std::string& text) const;
    void Report(const ReceivedNotification& notification) const;

    Ref<Platform::ILocalNotifications> Facility_;
    bool Initialized_ = false;
    /// This platform never has one.
    std::string DeviceToken_;
    std::vector<Weak<INotificationReceivedListener>> Listeners_;
    Weak<Pellum::IExternalUrlHandler> ExternalUrlHandler_;
};

}  // namespace Velkor::Tamsel::Plugins
