#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/event.h"

namespace Velkor::Platform {

NAMED_ENUM(NotificationPermission, NotRequested, Pending, Allowed, Denied, DeniedForGood, Blocked);

/// A channel of default importance and in no group.
struct ChannelSettings {
    std::string Id;
    std::string Name;
    std::string Description;
    bool CanBypassDoNotDisturb = false;
    bool ShowsBadge = false;
    bool Lights = false;
    bool Vibrates = false;
    bool PublicOnLockScreen = false;
};

struct LocalNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    DateTime FireTime;  ///< UTC.
    std::string SmallIcon;
    bool BigText = false;
    bool CancelsOnTap = false;
    /// Comes back when the notification is received or tapped.
    std::string IntentData;
};

/// The notifications that the system shows at a given time, whether or not the app is running.
class ILocalNotifications : public virtual Object {
public:
    virtual void Initialize() = 0;

    /// Pending until the player has answered the request.
    virtual NotificationPermission Permission() const = 0;
    virtual void RequestPermission() = 0;
    /// Opens the system's notification settings for this app.
    virtual void OpenSettings() = 0;

    virtual std::vector<ChannelSettings> Channels() const = 0;
    /// Updates a channel that exists.
    virtual void RegisterChannel(const ChannelSettings& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;
    virtual bool IsChannelEnabled(const std::string& id) const = 0;

    virtual void Schedule(const LocalNotification& notification) = 0;
    // Both pass over an unknown id.
    virtual void Cancel(int id) = 0;
    virtual void RemoveShown(int id) = 0;

    /// The notification whose tap brought the app to the front.
    virtual std::optional<LocalNotification> LastOpened() const = 0;
    /// The intent that brought the app to the front, in pieces joined by ";". That of a notification has
    /// "i.id=" with its id and "S.data=" with its encoded data.
    virtual std::string LaunchIntentUri() const = 0;

    /// A notification fell due while the app was in front. On the main thread.
    Event<const LocalNotification&> Received;
};

}  // namespace Velkor::Platform
