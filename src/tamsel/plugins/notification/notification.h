#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/ref.h"
#include "base/reflected.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::Plugins {

/// What a notification is about.
struct NotificationResponse {
    REFLECTED(NotificationResponse);

    std::string Identificador;
    /// An object, or null.
    Jalvo::Json Record;
};

/// What travels inside a notification and comes back when it is received or tapped.
struct NotificationData {
    Ref<NotificationResponse> Response;
};

/// One notification that can be scheduled.
class Notification {
public:
    static constexpr std::string_view DefaultSmallIcon = "velkor_notification_small";

    Notification(std::string id, std::string title, std::string body, std::string channel, Ref<NotificationData> data,
                 DateTime fireDate, std::string identificador);

    /// The platform's number for it. A later version cancels by this, so the hash must never change.
    int AndroidId() const;
    std::string SmallIcon() const { return std::string(DefaultSmallIcon); }

    std::string Id;
    std::string Title;
    std::string Body;
    std::string Channel;
    Ref<NotificationData> Data;
    DateTime FireDate;  ///< UTC.
    std::string Identificador;
};

/// A local or pushed notification that has reached the app.
struct ReceivedNotification {
    std::string Id;
    Ref<NotificationData> Data;
    /// The player opened the app through it.
    bool NotificationOpened = false;
};

using INotificationResponse = NotificationResponse;
using INotificationData = NotificationData;
using INotification = Notification;
using IReceivedNotification = ReceivedNotification;

class INotificationReceivedListener : public virtual Object {
public:
    virtual void OnNotificationReceived(const IReceivedNotification& notification) = 0;
};

namespace NotificationResponseMapper {
std::string ToModel(const NotificationResponse& response);
/// Throws JsonError.
Ref<NotificationResponse> ToDomain(std::string_view text);
}  // namespace NotificationResponseMapper

/// The text is an object whose member "Response" is itself a JSON text, because a push can only carry texts.
namespace NotificationDataMapper {
std::string ToModel(const NotificationData& data);
/// Throws JsonError, or ArgumentNullError when there is no response.
Ref<NotificationData> ToDomain(std::string_view text);
}  // namespace NotificationDataMapper

}  // namespace Velkor::Tamsel::Plugins
