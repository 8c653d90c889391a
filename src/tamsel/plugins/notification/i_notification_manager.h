#pragma once

#include <string>
#include <vector>

#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/pellum/i_email_sender.h"
#include "tamsel/plugins/notification/notification.h"
#include "tamsel/plugins/notification/notification_element.h"

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(RequestAuthorizationStatus, Authorized = 1, Denied = 5, NotRequested = 10, Other = 15);

/// The operating system's local notifications. Main thread only.
class INotificationManager : public virtual Core::IPluginManager {
public:
    /// Once. Scheduling and registering channels need it.
    virtual void Initialize(const Weak<Pellum::IExternalUrlHandler>& externalUrlHandler) = 0;
    /// Replaces one of the same id. False for one that is less than two seconds ahead.
    virtual bool ScheduleNotification(const Ref<INotification>& notification) = 0;
    virtual void CancelNotification(const Ref<INotification>& notification) = 0;

    /// Once initialised, this also reports the notification that opened the app, to all listeners.
    virtual void Subscribe(const Weak<INotificationReceivedListener>& listener) = 0;
    virtual void Unsubscribe(const Weak<INotificationReceivedListener>& listener) = 0;

    virtual void OpenAppSettings() = 0;
    /// Ends the reports of notifications that fall due.
    virtual void TakeDown() = 0;
    /// Whether the app may notify, and on every one of these channels.
    virtual bool CheckNotificationEnabled(const std::vector<Ref<INotificationChannel>>& channels) const = 0;
    virtual void RegisterChannelsAndClearOldChannels(const std::vector<Ref<INotificationChannel>>& channels) = 0;

    /// Ends when the player has answered, with the device's token. That says nothing about the answer.
    virtual Task<std::string> RequestAuthorization() = 0;
    /// For platforms that only tell on request that a notification was tapped.
    virtual void IosCheckIfOpenedThroughNotification() = 0;
    /// Reports the notification that opened the app, as often as it is asked to.
    virtual void NotifyNotificationClicked() = 0;
    virtual void Debug() = 0;
    virtual bool CheckRequestAuthorizationIsPending() const = 0;
    virtual RequestAuthorizationStatus GetAuthorizationStatus() const = 0;
};

}  // namespace Velkor::Tamsel::Plugins
