/*
 * Adapts a plain callback to the plug-in's listener interface, so that NotificationService can
 * hand the managers one of its own methods as a listener.
 */
#pragma once

#include <utility>

#include "base/callback.h"
#include "tamsel/plugins/notification/notification.h"

namespace Velkor::Quillo::Service {

/// Lets a callback listen to a plug-in's notifications.
class NotificationReceivedHandler : public Tamsel::Plugins::INotificationReceivedListener {
public:
    explicit NotificationReceivedHandler(Action<const Tamsel::Plugins::IReceivedNotification&> callback)
        : Callback_(std::move(callback)) {
        // Refused here, so that OnNotificationReceived can call it without a check.
        if (!Callback_) throw ArgumentError("Callback nulo");
    }

    void OnNotificationReceived(const Tamsel::Plugins::IReceivedNotification& receivedNotification) override {
        Callback_(receivedNotification);
    }

private:
    Action<const Tamsel::Plugins::IReceivedNotification&> Callback_;
};

}  // namespace Velkor::Quillo::Service
