#pragma once

#include <string>

#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

using NotificationListener = Action<const Ref<Domain::IBaseQuilloNotification>&>;

/// The game's one entry to notifications: those that the server pushes (remote) and those scheduled on the device.
class INotificationService : public virtual IService, public virtual IBootable {
public:
    /// The token that comes with the permission to notify; empty where the platform has none.
    virtual std::string PushId() const = 0;
    /// The token under which the server pushes to this device; may be empty.
    virtual std::string CloudPushId() const = 0;

    /// Asks for the permission, obtains both ids and starts listening.
    virtual Task<ServiceResponse<>> InitAndGetPushId() = 0;
    /// Takes the channels and the server's schedules from the configuration.
    virtual void LoadNotifications() = 0;
    /// Cancels and forgets all that is scheduled.
    virtual void ClearNotifications() = 0;
    virtual void EnableNotificationScheduling() = 0;
    /// Replaces the reminders that the game works out by itself, once scheduling is enabled.
    virtual void RescheduleManualNotifications() = 0;
    virtual void TakeDown() = 0;

    virtual void AddRemoteNotificationListener(NotificationListener callback) = 0;
    virtual void RemoveRemoteNotificationListener(const NotificationListener& callback) = 0;
    virtual void AddLocalNotificationListener(NotificationListener callback) = 0;
    virtual void RemoveLocalNotificationListener(const NotificationListener& callback) = 0;
    /// Both remote and local.
    virtual void AddGlobalNotificationListener(NotificationListener callback) = 0;
    virtual void RemoveGlobalNotificationListener(const NotificationListener& callback) = 0;

    /// Has the local notification that opened the app, if any, reported to the listeners.
    virtual void CheckNotificationClicked() = 0;
};

}  // namespace Velkor::Quillo::Service
