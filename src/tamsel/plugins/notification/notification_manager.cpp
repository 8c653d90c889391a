/*
 * Schedules local notifications through the platform's facility and tells listeners about those
 * that arrive or are tapped. Initialize must come before scheduling and channel registration,
 * which throw otherwise. A notification's data goes out as text in the intent and comes back
 * through ValidateData, either from OnReceived while the app runs or from GetNotificationClicked
 * for the one last opened. Both paths end in Report, which calls the subscribed listeners.
 */
#include "tamsel/plugins/notification/notification_manager.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/strings.h"
#include "platform/platform.h"
#include "tamsel/threading/v_task.h"

namespace Velkor::Tamsel::Plugins {

namespace {

using Platform::NotificationPermission;

// A notification due sooner than this is refused: 1.5 seconds ahead is too late, exactly 2 seconds
// is accepted.
constexpr TimeSpan ShortestNotice = TimeSpan::FromSeconds(2);
// Counted in UTF-16 units, so a character outside the basic plane takes two: 25 such emoji make 50
// units and get the big text style, while 48 plain letters do not.
constexpr std::size_t LongestPlainBodyUnits = 48;

Platform::ChannelSettings SettingsOf(const NotificationChannel& channel) {
    return {.Id = channel.Id,
            .Name = channel.Name,
            .Description = channel.Description,
            .CanBypassDoNotDisturb = false,
            .ShowsBadge = true,
            .Lights = true,
            .Vibrates = true,
            .PublicOnLockScreen = true};
}

Platform::LocalNotification SettingsOf(const Notification& notification) {
    return {.Id = notification.AndroidId(),
            .Channel = notification.Channel,
            .Title = notification.Title,
            .Text = notification.Body,
            .FireTime = notification.FireDate,
            .SmallIcon = notification.SmallIcon(),
            .BigText = Strings::ToUtf16(notification.Body).size() > LongestPlainBodyUnits,
            .CancelsOnTap = true,
            .IntentData = NotificationDataMapper::ToModel(*notification.Data)};
}

// Picks the notification's id and data out of an intent URI. From "#Intent;i.id=7;S.data=abc;end"
// it keeps the two middle pieces and returns Id "7" and Data "abc", with no decoding of the
// values.
NotificationIntentData ParseIntent(const std::string& uri) {
    const auto extras = Lists::Where(Strings::Split(uri, ";"), [](const std::string& piece) {
        return Strings::Contains(piece, "i.id=") || Strings::Contains(piece, "S.data=");
    });
    // Both extras are needed; with one missing, or a further piece that matches, the intent counts
    // as being about no notification.
    if (extras.size() != 2) return {};
    NotificationIntentData intent;
    for (const std::string& extra : extras) {
        const std::vector<std::string> parts = Strings::Split(extra, "=");
        if (parts[0] == "i.id") intent.Id = parts[1];
        if (parts[0] == "S.data") intent.Data = parts[1];
    }
    return intent;
}

}  // namespace

NotificationManager::NotificationManager() : Facility_(Platform::Get<Platform::ILocalNotifications>()) {}

void NotificationManager::Initialize(const Weak<Pellum::IExternalUrlHandler>& externalUrlHandler) {
    if (Initialized_) throw InvalidOperationError("already initialized");
    if (externalUrlHandler) {
        ExternalUrlHandler_ = externalUrlHandler;
    } else {
        // A missing handler is only logged, and initialization carries on.
        Log::I(this, "NotificationManager Cannot receive ExternalUrlHandler null");
    }
    Facility_->Initialize();
    Facility_->Received.Add(Bind(this, &NotificationManager::OnReceived));
    // Set last, so that if the facility throws, the manager still counts as uninitialized and
    // Initialize can be called again.
    Initialized_ = true;
}

void NotificationManager::TakeDown() {
    if (Initialized_) Facility_->Received.Remove(Bind(this, &NotificationManager::OnReceived));
}

void NotificationManager::RequireInitialized() const {
    if (!Initialized_) throw InvalidOperationError("NotificationManager not initialized");
}

// Returns false, without throwing, when the notification is due too soon.
bool NotificationManager::ScheduleNotification(const Ref<INotification>& notification) {
    RequireInitialized();
    if (notification->FireDate - DateTime::UtcNow() < ShortestNotice) {
        Log::I(this, "Notification '" + notification->Id + "' is scheduled in the past. Ignoring.");
        return false;
    }
    // Replaces an earlier notification with the same AndroidId. This follows the time check, so a
    // refused notification leaves the earlier one in place.
    CancelNotification(notification);
    Facility_->Schedule(SettingsOf(*notification));
    return true;
}

void NotificationManager::CancelNotification(const Ref<INotification>& notification) {
    Facility_->Cancel(notification->AndroidId());
}

// Makes the phone's channels match the list: those not in it are deleted, except the push
// service's own. An empty list therefore removes all the others.
void NotificationManager::RegisterChannelsAndClearOldChannels(const std::vector<Ref<INotificationChannel>>& channels) {
    RequireInitialized();
    const auto present = Lists::Select(Facility_->Channels(), [](const Platform::ChannelSettings& channel) {
        return NotificationChannel(channel.Id, channel.Name, channel.Description);
    });
    for (const NotificationChannel& old : present) {
        const bool isWanted = Lists::Any(channels, [&](const auto& channel) { return channel->Id == old.Id; });
        if (!isWanted && old.Id != NotificationChannel::PushFallbackChannelId) Facility_->DeleteChannel(old.Id);
    }
    // Channels that the phone already has are registered too, which passes on a changed name or
    // description.
    for (const Ref<INotificationChannel>& channel : channels) Facility_->RegisterChannel(SettingsOf(*channel));
}

// Waits until the player has answered the permission request. The result is the device token and
// not the answer, which GetAuthorizationStatus gives. The manager must outlive the wait, because
// the token is read from it afterwards.
Task<std::string> NotificationManager::RequestAuthorization() {
    Facility_->RequestPermission();
    co_await Threading::VTask::WaitRoutine(
        [facility = Facility_] { return facility->Permission() != NotificationPermission::Pending; });
    co_return DeviceToken_;
}

RequestAuthorizationStatus NotificationManager::GetAuthorizationStatus() const {
    switch (Facility_->Permission()) {
        case NotificationPermission::NotRequested:
            return RequestAuthorizationStatus::NotRequested;
        case NotificationPermission::Allowed:
            return RequestAuthorizationStatus::Authorized;
        case NotificationPermission::Denied:
            return RequestAuthorizationStatus::Denied;
        // Includes Pending, so while the player is still deciding the status is Other and
        // CheckRequestAuthorizationIsPending returns false.
        default:
            return RequestAuthorizationStatus::Other;
    }
}

bool NotificationManager::CheckRequestAuthorizationIsPending() const {
    return GetAuthorizationStatus() == RequestAuthorizationStatus::NotRequested;
}

// One switched-off channel among those given is enough to make this false, even when the app as a
// whole is authorized.
bool NotificationManager::CheckNotificationEnabled(const std::vector<Ref<INotificationChannel>>& channels) const {
    return GetAuthorizationStatus() == RequestAuthorizationStatus::Authorized &&
           Lists::All(channels, [this](const auto& channel) { return Facility_->IsChannelEnabled(channel->Id); });
}

void NotificationManager::OpenAppSettings() {
    // A failure to open the settings is logged and does not reach the caller.
    try {
        Facility_->OpenSettings();
    } catch (const std::exception& error) {
        Log::E(this, error);
    }
}

void NotificationManager::Subscribe(const Weak<INotificationReceivedListener>& listener) {
    Listeners_.push_back(listener);
    // A tap may have opened the app before anyone subscribed, so it is reported now, to all
    // listeners and not just the new one. Before Initialize nothing is reported here, and
    // NotifyNotificationClicked has to be called later.
    if (Initialized_) NotifyNotificationClicked();
}

void NotificationManager::Unsubscribe(const Weak<INotificationReceivedListener>& listener) {
    Lists::Remove(Listeners_, listener);
}

void NotificationManager::NotifyNotificationClicked() {
    if (const auto clicked = GetNotificationClicked()) Report(*clicked);
}

void NotificationManager::OnReceived(const Platform::LocalNotification& notification) {
    Log::I(this, Strings::Format("Received Android Notification ({0}) with the title: {1} and data: {2}",
                                 notification.Id, notification.Title, notification.IntentData));
    const Ref<NotificationData> data = ValidateData(notification.IntentData);
    // A notification with unreadable data is neither reported nor removed from the display.
    if (!data) return;
    const std::string id = std::to_string(notification.Id);
    // The notification counts as opened only if the launch intent carries its id. The id is turned
    // into text first, since the intent holds text.
    const bool opened = GetNotificationIntent().Id == id;
    Facility_->RemoveShown(notification.Id);
    Report({id, data, opened});
}

NotificationIntentData NotificationManager::GetNotificationIntent() const {
    try {
        const std::string uri = Facility_->LaunchIntentUri();
        Log::I(this, uri);
        return ParseIntent(uri);
    } catch (const std::exception&) {
        // A launch intent that cannot be read is treated as one about no notification, so
        // OnReceived reports the notification as not opened.
        return {};
    }
}

std::optional<ReceivedNotification> NotificationManager::GetNotificationClicked() const {
    const std::optional<Platform::LocalNotification> opened = Facility_->LastOpened();
    const Ref<NotificationData> data = opened ? ValidateData(opened->IntentData) : nullptr;
    // Covers both no opened notification and one with unreadable data. Past this line there is an
    // opened one, so it can be dereferenced.
    if (!data) return std::nullopt;
    return ReceivedNotification{std::to_string(opened->Id), data, true};
}

Ref<NotificationData> NotificationManager::ValidateData(const std::string& text) const {
    try {
        return NotificationDataMapper::ToDomain(text);
    } catch (const Error& error) {
        Log::I(this, "Data '" + text + "' da notificao nao eh um json");
        Log::E(this, error);
        return nullptr;
    }
}

void NotificationManager::Report(const ReceivedNotification& notification) const {
    // Loops over a copy, so a listener may subscribe or unsubscribe during its call without
    // upsetting the loop. One removed meanwhile is still called in this round; one that no longer
    // exists is skipped.
    for (const Weak<INotificationReceivedListener>& listener : std::vector(Listeners_)) {
        if (listener) listener->OnNotificationReceived(notification);
    }
}

}  // namespace Velkor::Tamsel::Plugins
