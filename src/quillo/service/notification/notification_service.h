/*
 * Declares the service that schedules the device's own notifications and spreads received ones to
 * listeners. Pushes and local notifications have a list of listeners each, and a global listener
 * is entered in both. The private methods form two scheduling paths:
 * RescheduleBackendNotificationsIfNeeded deals with CurrentNotificationBuilders_, while
 * RescheduleManualNotifications fills NotificationsToSave_ through Schedule and then stores it.
 * The service must be initialised and given its configuration before the first path does anything,
 * and scheduling must be enabled for the second.
 */
#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/notification/notification_received_handler.h"
#include "tamsel/core/pause.h"
#include "tamsel/plugins/notification/i_notification_manager.h"
#include "tamsel/plugins/push_messaging/i_push_messaging_manager.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

class IFeatureService;

/// Schedules the manual reminders afresh at every pause, and the server's series at most twice a day.
class NotificationService : public Tamsel::Service::BaseService,
                            public virtual INotificationService,
                            public Tamsel::Core::IPauseListener {
public:
    NotificationService(const Tamsel::Service::ServiceUtils& serviceUtils,
                        Weak<Tamsel::Pellum::IExternalUrlHandler> externalUrlHandler);

    // Empty until InitAndGetPushId has run, and still blank after it if the player refused
    // notifications.
    std::string PushId() const override { return PushId_; }
    std::string CloudPushId() const override { return CloudPushId_; }

    Task<ServiceResponse<>> InitAndGetPushId() override;
    void LoadNotifications() override;
    void ClearNotifications() override;
    // Only raises the flag; the first reminders are scheduled by the next pass, at a pause for
    // instance.
    void EnableNotificationScheduling() override { SchedulingEnabled_ = true; }
    void RescheduleManualNotifications() override;
    void TakeDown() override;

    void AddRemoteNotificationListener(NotificationListener callback) override;
    void RemoveRemoteNotificationListener(const NotificationListener& callback) override;
    void AddLocalNotificationListener(NotificationListener callback) override;
    void RemoveLocalNotificationListener(const NotificationListener& callback) override;
    void AddGlobalNotificationListener(NotificationListener callback) override;
    void RemoveGlobalNotificationListener(const NotificationListener& callback) override;
    void CheckNotificationClicked() override { NotificationManager_->NotifyNotificationClicked(); }

    Task<> DidPause() override;
    Task<> DidResume() override;

private:
    using Builder = Ref<Tamsel::Plugins::INotificationBuilder>;
    using Listeners = Event<const Ref<Domain::IBaseQuilloNotification>&>;
    using Received = Tamsel::Plugins::IReceivedNotification;

    // Does nothing unless initialised, given builders and past the interval, so it can be called
    // at each resume.
    void RescheduleBackendNotificationsIfNeeded();
    void UnscheduleManualNotifications();
    void ScheduleManualNotifications();
    // The sink for ManualReminders: schedules what the builder yields and notes the builder for
    // saving.
    void Schedule(const Builder& builder);
    void SavePendingBuilders();
    void LogNotifications(const std::vector<Ref<Tamsel::Plugins::INotification>>& notifications) const;

    void OnRemoteNotificationReceived(const Received& received);
    void OnLocalNotificationReceived(const Received& received);
    void DispatchNotificationReceived(const Listeners& listeners, Domain::NotificationSource source,
                                      const Received& received) const;
    /// Null when the data names no kind of notification.
    Ref<Domain::IBaseQuilloNotification> ConvertToNotificationElement(const Tamsel::Plugins::INotificationData& data,
                                                                      bool opened,
                                                                      Domain::NotificationSource source) const;

    Weak<Tamsel::Pellum::IExternalUrlHandler> ExternalUrlHandler_;
    Ref<Tamsel::Plugins::INotificationManager> NotificationManager_;
    Ref<Tamsel::Plugins::IPushMessagingManager> PushMessagingManager_;
    // Null until InitAndGetPushId reaches its last steps, which is why TakeDown checks it before
    // it unsubscribes.
    Weak<IFeatureService> FeatureService_;

    std::string PushId_;
    std::string CloudPushId_;
    // Nothing in this class lowers it again. It holds back the manual reminders only, not the
    // server's series.
    bool SchedulingEnabled_ = false;
    bool Initialized_ = false;

    /// The server's series; absent until the configuration is loaded.
    std::optional<std::vector<Builder>> CurrentNotificationBuilders_;
    /// Local time.
    DateTime LastRescheduleDate_;
    /// What the present manual pass has scheduled.
    std::vector<Builder> NotificationsToSave_;

    Listeners RemoteNotificationReceivedListeners_;
    Listeners LocalNotificationReceivedListeners_;
    // Bound to this object in the constructor; one is registered with the push manager, the other
    // with the notification manager.
    Ref<NotificationReceivedHandler> RemoteNotificationReceivedHandler_;
    Ref<NotificationReceivedHandler> LocalNotificationReceivedHandler_;
};

}  // namespace Velkor::Quillo::Service
