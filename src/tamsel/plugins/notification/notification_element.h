#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"
#include "base/time_span.h"
#include "tamsel/data_mapper/i_root.h"
#include "tamsel/jalvo/json.h"

namespace Velkor::Tamsel::Plugins {

class Notification;

/// The game composes Manual notifications itself; the server defines those that follow at intervals (Timebomb) or come
/// at a time of day (FixedTime).
NAMED_ENUM(NotificationTrigger, Unknown = 0, Manual, Timebomb, FixedTime);

/// A kind of notification that the player can switch off in the system's settings.
class NotificationChannel : public DataMapper::IValueObject {
public:
    REFLECTED(NotificationChannel);

    /// The push service's own channel, which is never deleted.
    static constexpr std::string_view PushFallbackChannelId = "fcm_fallback_notification_channel";

    NotificationChannel() = default;
    NotificationChannel(std::string id, std::string name, std::string description);

    void EditName(std::string name);

    std::string Id;
    std::string Name;
    std::string Description;
};

/// What every configured notification has. Each one made, even as a copy of another, gets an Id of its own.
class BaseNotificationElement : public DataMapper::IRoot {
public:
    REFLECTED(BaseNotificationElement);

    BaseNotificationElement();
    BaseNotificationElement(std::string identificador, bool enabled, const Ref<NotificationChannel>& channel,
                            Jalvo::Json data, NotificationTrigger trigger);
    BaseNotificationElement(const BaseNotificationElement& other);

    /// The kind of notification.
    std::string Identificador;
    bool Enabled = false;
    /// The id of the channel on which it is posted.
    std::string Channel;
    /// Handed back when the notification is received.
    Jalvo::Json Data = Jalvo::Json::Object();
    NotificationTrigger Trigger = NotificationTrigger::Unknown;
};

/// A configured notification with its texts.
class NotificationElement : public BaseNotificationElement {
public:
    REFLECTED(NotificationElement);

    NotificationElement() = default;
    NotificationElement(const BaseNotificationElement& element, std::string title, std::string body);

    std::string Title;
    std::string Body;
};

/// A series of notifications with the rule that dates them.
class NotificationBuilder : public NotificationElement {
public:
    REFLECTED(NotificationBuilder);

    NotificationBuilder() = default;
    NotificationBuilder(const NotificationElement& element, TimeSpan timespan, int ocorrencias);

    /// One for each occurrence, dated from now; none when it is disabled. Throws for a blank title.
    std::vector<Ref<Notification>> Build() const;
    /// Local time for FixedTime, otherwise UTC.
    DateTime FireDate(int occurrence) const;

    /// The interval between occurrences; for FixedTime, the time after local midnight.
    TimeSpan Timespan;
    int Ocorrencias = 0;
};

/// The channels, and the series that the server defines.
class BaseNotificationConfig {
public:
    std::vector<Ref<NotificationChannel>> Channels;
    std::vector<Ref<NotificationBuilder>> Timebombs;
    std::vector<Ref<NotificationBuilder>> FixedTime;
};

using INotificationChannel = NotificationChannel;
using IBaseNotificationElement = BaseNotificationElement;
using INotificationElement = NotificationElement;
using INotificationBuilder = NotificationBuilder;
using IBaseNotificationConfig = BaseNotificationConfig;

}  // namespace Velkor::Tamsel::Plugins
