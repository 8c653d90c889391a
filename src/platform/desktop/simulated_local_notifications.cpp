/*
 * Plays the phone's local notifications: a schedule sorted by time, saved in the phone's state at
 * each change, and a permission answered by a switch. Due notifications leave the schedule through
 * Deliver, whether a frame, the game's start or return, a refresh of the shade or a script sets it
 * off. Those that the permission and their channel allow go to the shade, and to the game's
 * listeners too if it is in front. A tap in the shade comes back through OnTapped and becomes the
 * launch intent.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "engine/scene/stage.h"
#include "platform/desktop/notification_shade.h"
#include "platform/i_local_notifications.h"

namespace Velkor::Platform {

namespace {

constexpr const char* Source = "local";
constexpr const char* RecordKind = "notification";
constexpr const char* PermissionSwitch = "notifications";
constexpr const char* ScheduledKey = "scheduled";
constexpr const char* ChannelsKey = "channels";
constexpr const char* AskedKey = "asked";

// The keys must match those that FromRow reads, since rows written in one run are loaded by the
// next.
TextMap ToRow(const LocalNotification& notification) {
    return {{"Id", std::to_string(notification.Id)},
            {"Channel", notification.Channel},
            {"Title", notification.Title},
            {"Text", notification.Text},
            {"FireTime", notification.FireTime.ToString()},
            {"Data", notification.IntentData}};
}

LocalNotification FromRow(const TextMap& row) {
    return {.Id = std::stoi(row.At("Id")),
            .Channel = row.At("Channel"),
            .Title = row.At("Title"),
            .Text = row.At("Text"),
            .FireTime = DateTime::Parse(row.At("FireTime")),
            .IntentData = row.At("Data")};
}

/// Keeps the schedule from run to run. What falls due while the game is away goes to the shade when the game returns,
/// or when a script looks there.
class SimulatedLocalNotifications : public StandIn, public ILocalNotifications {
public:
    explicit SimulatedLocalNotifications(SimulatedPhone& phone)
        : StandIn(phone),
          state_(phone.State("notifications")),
          shade_(phone.Shared<NotificationShade>()),
          scheduled_(Lists::Select(state_.Rows(ScheduledKey), FromRow)) {
        // A refresh may come while the game is closed or paused; then the shade alone gets what is
        // due, and the game's listeners are not called.
        shade_->Refreshing.Add(Bind(this, [this] { DeliverDue(Phone->IsAppInFront()); }));
        shade_->Tapped.Add(Bind(this, &SimulatedLocalNotifications::OnTapped));
        phone.AddSwitch(PermissionSwitch, {"allow", "deny", "deny-for-good", "block", "silent"});
        phone.AddCommand({"notification deliver", "[TITLE]", "let the next such notification fall due now",
                          Bind(this, &SimulatedLocalNotifications::DeliverNext)});
        phone.AddCommand({"notification expect", "COUNT [TITLE]", "that many such notifications are scheduled",
                          Bind(this, &SimulatedLocalNotifications::ExpectScheduled)});
    }

    void Initialize() override { Phone->Record().Add(RecordKind, "initialized"); }

    NotificationPermission Permission() const override {
        // Only the fact that the game asked is stored, not the answer. Once it has asked, turning
        // the switch from allow to deny changes the permission at once.
        const std::string& answer = Phone->Switch(PermissionSwitch);
        // Comes before the test for having asked, so a blocked phone reports Blocked even to a
        // game that never requested anything.
        if (answer == "block") return NotificationPermission::Blocked;
        if (!state_.Get(AskedKey)) return NotificationPermission::NotRequested;
        if (isAsking_ || answer == "silent") return NotificationPermission::Pending;
        if (answer == "allow") return NotificationPermission::Allowed;
        return answer == "deny" ? NotificationPermission::Denied : NotificationPermission::DeniedForGood;
    }

    void RequestPermission() override {
        // The person is asked once: the stored mark survives restarts, so later requests end here
        // whatever the answer was.
        if (Permission() != NotificationPermission::NotRequested) return;
        state_.Set(AskedKey, "yes");
        isAsking_ = true;
        // The permission stays Pending until this runs. If the game closes first the action is
        // dropped, which is why OnAppStop clears the flag as well.
        Later(Bind(this, [this] { isAsking_ = false; }));
    }

    void OpenSettings() override { Phone->Record().Add(RecordKind, "settings opened"); }

    std::vector<ChannelSettings> Channels() const override {
        return Lists::Select(state_.Rows(ChannelsKey), [](const TextMap& row) {
            return ChannelSettings{row.At("Id"), row.At("Name"), row.At("Description")};
        });
    }

    void RegisterChannel(const ChannelSettings& channel) override {
        // Registering an id again replaces its row and moves it to the end, so no id appears
        // twice.
        std::vector<TextMap> rows = ChannelRowsWithout(channel.Id);
        rows.push_back({{"Id", channel.Id}, {"Name", channel.Name}, {"Description", channel.Description}});
        state_.SetRows(ChannelsKey, rows);
    }

    void DeleteChannel(const std::string& id) override { state_.SetRows(ChannelsKey, ChannelRowsWithout(id)); }

    bool IsChannelEnabled(const std::string& id) const override {
        return Lists::Any(Channels(), [&](const ChannelSettings& channel) { return channel.Id == id; });
    }

    void Schedule(const LocalNotification& notification) override {
        // An Id is scheduled at most once; a new notification replaces the old one, which also
        // leaves a cancelled line in the record.
        Cancel(notification.Id);
        // Keeps the list sorted, on which DeliverDue relies. Equal times stay in the order of
        // scheduling: with 10:00 and 12:00 in the list, another 10:00 goes between them.
        scheduled_.insert(std::ranges::upper_bound(scheduled_, notification.FireTime, {}, &LocalNotification::FireTime),
                          notification);
        Save();
        Phone->Record().Add(RecordKind, "scheduled",
                            {{"title", notification.Title},
                             {"in", (notification.FireTime - DateTime::UtcNow()).ToString()},
                             {"channel", notification.Channel},
                             {"style", notification.BigText ? "big" : "plain"}});
    }

    void Cancel(int id) override {
        const auto found = std::ranges::find(scheduled_, id, &LocalNotification::Id);
        if (found == scheduled_.end()) return;
        // Recorded before the erase, which invalidates the iterator that the title is read
        // through.
        Phone->Record().Add(RecordKind, "cancelled", {{"title", found->Title}});
        scheduled_.erase(found);
        Save();
    }

    void RemoveShown(int id) override { shade_->Remove(Source, std::to_string(id)); }

    std::optional<LocalNotification> LastOpened() const override { return opened_; }

    std::string LaunchIntentUri() const override {
        // With Id 7 and the data "gift" opened, the result is
        // #Intent;action=main;i.id=7;S.data=gift;end, and with nothing opened
        // #Intent;action=main;end.
        const std::string extras =
            opened_ ? "i.id=" + std::to_string(opened_->Id) + ";S.data=" + Strings::EscapeUri(opened_->IntentData) + ";"
                    : "";
        return "#Intent;action=main;" + extras + "end";
    }

    void OnAppStart() override {
        DeliverDue(/*toApp=*/false);
        // A tap made while the game is paused survives the return and is forgotten at the next
        // pause. What fell due meanwhile is delivered here, as OnFrame would hand it to the
        // listeners too.
        Stage::Current().PauseChanged.Add(Bind(this, [this](bool paused) {
            // The next return to the front has an intent of its own.
            paused ? opened_.reset() : DeliverDue(/*toApp=*/false);
        }));
    }

    void OnFrame() override { DeliverDue(/*toApp=*/true); }

    void OnAppStop() override {
        // The listeners belong to the game that was closed, while this object goes on to serve the
        // next run.
        Received.Clear();
        opened_.reset();
        isAsking_ = false;
    }

private:
    std::vector<TextMap> ChannelRowsWithout(const std::string& id) const {
        return Lists::Where(state_.Rows(ChannelsKey), [&](const TextMap& row) { return row.At("Id") != id; });
    }

    void Save() { state_.SetRows(ScheduledKey, Lists::Select(scheduled_, ToRow)); }

    void DeliverDue(bool toApp) {
        if (scheduled_.empty()) return;
        // The list is sorted, so everything before the first later entry is due, including one
        // that falls due exactly now. The range is copied because Deliver erases from the same
        // list.
        const auto later = std::ranges::find_if(
            scheduled_, [now = DateTime::UtcNow()](const LocalNotification& each) { return each.FireTime > now; });
        Deliver(std::vector(scheduled_.begin(), later), toApp);
    }

    /// Many fall due at once when the game comes back after hours away. The shade and the schedule are then saved once
    /// each, the shade first: a kill between the two delivers them again, in the place of their entries, rather than
    /// losing them.
    void Deliver(const std::vector<LocalNotification>& due, bool toApp) {
        if (due.empty()) return;
        // The nesting sets the order of the saves: the shade's block ends first, and the
        // schedule's after it.
        state_.Together([&] {
            shade_->Together([&] {
                // Matches by Id and not by position, since DeliverNext may take one from the
                // middle of the schedule.
                std::erase_if(scheduled_, [&](const LocalNotification& each) {
                    return Lists::Any(due, [&](const LocalNotification& taken) { return taken.Id == each.Id; });
                });
                Save();
                // What is not allowed, or has no registered channel, has already left the schedule
                // and is dropped without a trace in the shade.
                const std::vector<LocalNotification> shown = Lists::Where(due, [&](const LocalNotification& each) {
                    return Permission() == NotificationPermission::Allowed && IsChannelEnabled(each.Channel);
                });
                for (const LocalNotification& each : shown) {
                    shade_->Add({Source, std::to_string(each.Id), each.Title, each.Text, each.IntentData});
                }
                if (toApp) {
                    // Walks a copy, with the due ones already erased, so a listener may schedule
                    // the same Id again without disturbing this loop.
                    for (const LocalNotification& each : shown) Received.Invoke(each);
                }
            });
        });
    }

    void OnTapped(const NotificationShade::Entry& entry) {
        // The shade also tells of taps on entries from other sources, whose ids mean nothing here.
        if (entry.Source != Source) return;
        opened_ = {.Id = std::stoi(entry.Id), .Title = entry.Title, .Text = entry.Text, .IntentData = entry.Data};
    }

    // A script's line arrives split into words, so they are joined again: daily bonus finds "Your
    // Daily Bonus".
    static auto Titled(const Words& words) {
        return [title = Strings::Join(words, " ")](const LocalNotification& notification) {
            return Strings::ContainsIgnoreCase(notification.Title, title);
        };
    }

    void DeliverNext(const Words& title) {
        // The first match is also the earliest, by the order of the list. It is delivered whatever
        // its time, and others that match stay scheduled.
        const int index = Lists::FindIndex(scheduled_, Titled(title));
        if (index < 0) throw InvalidOperationError("no such notification is scheduled");
        Deliver({Lists::At(scheduled_, index)}, Phone->IsAppInFront());
    }

    void ExpectScheduled(const Words& words) const {
        // The first word is the count. It is there because the command's usage requires it, which
        // the phone checks before running the command.
        const int count = Lists::CountIf(scheduled_, Titled(Words(words.begin() + 1, words.end())));
        if (Strings::ParseInt(words.front()) != count) {
            throw InvalidOperationError(std::to_string(count) + " such notifications are scheduled");
        }
    }

    // Must stay declared before scheduled_, whose initialiser reads the saved rows through it.
    PhoneState& state_;
    Ref<NotificationShade> shade_;
    /// The next one first.
    std::vector<LocalNotification> scheduled_;
    std::optional<LocalNotification> opened_;
    bool isAsking_ = false;
};

const bool Registered = RegisterStandIn<SimulatedLocalNotifications, ILocalNotifications>();

}  // namespace

}  // namespace Velkor::Platform
