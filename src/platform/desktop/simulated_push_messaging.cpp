/*
 * Stands in for a push service by polling the phone's server with a stored token. OnFrame starts
 * the polls, Poll awaits one transfer, and Deliver hands each row either to the MessageReceived
 * handlers or to the notification shade. A tap in the shade puts the message into opened_, from
 * where ReportOpened passes it on once a handler listens. Nothing is fetched without a token,
 * which GetToken or the renew command creates, and poll_ keeps one poll from starting while
 * another is under way.
 */
#include "base/clock.h"
#include "base/guid.h"
#include "base/strings.h"
#include "base/threads.h"
#include "engine/net/http_transfer.h"
#include "engine/scene/stage.h"
#include "platform/desktop/notification_shade.h"
#include "platform/i_cloud_services.h"

namespace Velkor::Platform {

namespace {

constexpr const char* Source = "push";
constexpr const char* TokenSwitch = "push-token";
constexpr const char* TokenKey = "token";
constexpr const char* ResponseKey = "Response";
constexpr TimeSpan PollInterval = TimeSpan::FromSeconds(3);
constexpr TimeSpan LongestPoll = TimeSpan::FromSeconds(30);

// Malformed JSON counts as no rows, so a bad answer from the server or a bad text given to "push
// send" does not throw a FormatError into the polling or the delivery.
std::vector<TextMap> RowsOrNone(const std::string& json) {
    try {
        return ParseRows(json);
    } catch (const FormatError&) {
        return {};
    }
}

/// The shade shows the title and the body that the message carries for the game.
NotificationShade::Entry ToEntry(const std::string& id, const std::string& response) {
    // ParseRows takes an array, so the single object is wrapped: {"a":"b"} becomes [{"a":"b"}] and
    // gives one row. Without a row the title and body stay empty, but the entry still carries the
    // raw response.
    const std::vector<TextMap> rows = RowsOrNone("[" + response + "]");
    TextMap fields = rows.empty() ? TextMap() : rows.front();
    const std::string title = fields["Record.Title"];
    return {Source, id, title, fields["Record.Body"], response};
}

/// Polls the game's server for this phone's messages. Those that come while the game is away, or before it listens,
/// go to the shade.
class SimulatedPushMessaging : public StandIn, public IPushMessaging {
public:
    explicit SimulatedPushMessaging(SimulatedPhone& phone)
        : StandIn(phone), state_(phone.State("push")), shade_(phone.Shared<NotificationShade>()) {
        shade_->Refreshing.Add(Bind(this, &SimulatedPushMessaging::FetchNow));
        shade_->Tapped.Add(Bind(this, [this](const NotificationShade::Entry& entry) {
            // There is one slot, so a second tap before the report replaces the first. The final
            // true marks a message that was opened from the shade; Deliver passes false.
            if (entry.Source == Source) opened_ = PushMessage{entry.Id, {{ResponseKey, entry.Data}}, true};
        }));
        phone.AddOutcomeSwitch(TokenSwitch);
        phone.AddCommand({"push fetch", "", "take the server's messages now, without waiting for the next poll",
                          Bind(this, &SimulatedPushMessaging::FetchNow)});
        phone.AddCommand(
            {"push send", "RESPONSE", "deliver a message with this JSON text", Bind(this, [this](const Words& words) {
                 Deliver(Guid::NewGuid().ToString(), words[0], Phone->IsAppInFront());
             })});
        phone.AddCommand(
            {"push renew", "", "replace the token", Bind(this, [this] { TokenReceived.Invoke(NewToken()); })});
    }

    Task<std::string> GetToken() override {
        if (co_await Phone->DecideAsync(TokenSwitch) != Outcome::Succeed)
            throw IoError("The push service is unavailable.");
        const std::optional<std::string> token = state_.Get(TokenKey);
        co_return token ? *token : NewToken();
    }

    void OnAppStart() override {
        // A fresh start counts as a return from absence, which sends the messages of the first
        // poll to the shade.
        wasAway_ = true;
        // Resuming reports a tapped message at once instead of at the next frame. The cast to void
        // gives both branches of the conditional the same type.
        Stage::Current().PauseChanged.Add(
            Bind(this, [this](bool paused) { paused ? void(wasAway_ = true) : ReportOpened(); }));
    }

    void OnFrame() override {
        ReportOpened();
        const TimeSpan sinceLastPoll = Clock::Monotonic() - polledAt_;
        // polledAt_ is the start of the running poll, so this ends a transfer that has taken 30
        // seconds. Until poll_ is cleared, the call to Poll below returns without doing anything.
        if (poll_ && sinceLastPoll >= LongestPoll) poll_->Abort();
        // The exchange reads and clears the flag in one step. After an absence it yields true, so
        // toApp is false for this one call; on later frames toApp is true.
        if (wasAway_ || sinceLastPoll >= PollInterval) Poll(/*toApp=*/!std::exchange(wasAway_, false));
    }

    void OnAppStop() override {
        TokenReceived.Clear();
        MessageReceived.Clear();
        opened_.reset();
        poll_ = nullptr;
    }

private:
    std::string NewToken() {
        const std::string token = Guid::NewGuid().ToCompactString();
        // The token is stored before it is handed out, so later calls of GetToken return the same
        // one and Poll asks for its messages.
        state_.Set(TokenKey, token);
        return token;
    }

    Task<> Poll(bool toApp) {
        const std::optional<std::string> token = state_.Get(TokenKey);
        // This comes before polledAt_ is set, so a skipped attempt does not use up the interval.
        if (poll_ || !token || Phone->ServerUrl().empty()) co_return;
        polledAt_ = Clock::Monotonic();
        poll_ = New<HttpTransfer>(HttpRequest{.Url = Phone->ServerUrl() + "/push?id=" + *token});
        const HttpResult result = co_await poll_->Completion();
        poll_ = nullptr;
        // Phone is tested again because it can have become null during the wait.
        if (!Phone || result.Result != HttpResultStatus::Success) co_return;
        for (TextMap& row : RowsOrNone(result.Body)) {
            const std::string id = row["Id"];
            Deliver(id, row["Data.Response"], toApp && Phone->IsAppInFront());
        }
    }

    void FetchNow() {
        // Poll does nothing while a transfer is under way, so the first settling lets an earlier
        // one finish; the second does the same for the one started here.
        MainThread::Settle();
        Poll(/*toApp=*/true);
        MainThread::Settle();
    }

    void Deliver(const std::string& id, const std::string& response, bool toApp) {
        Phone->Record().Add(Source, response);
        // Without a handler the message goes to the shade even when the game is in front, so it is
        // not lost.
        if (toApp && !MessageReceived.IsEmpty()) return MessageReceived.Invoke({id, {{ResponseKey, response}}, false});
        shade_->Add(ToEntry(id, response));
    }

    void ReportOpened() {
        // The slot is emptied before the handlers run, so a handler that leads back here does not
        // report the message twice.
        if (opened_ && !MessageReceived.IsEmpty()) MessageReceived.Invoke(*std::exchange(opened_, std::nullopt));
    }

    PhoneState& state_;
    Ref<NotificationShade> shade_;
    std::optional<PushMessage> opened_;
    Ref<HttpTransfer> poll_;
    TimeSpan polledAt_;
    bool wasAway_ = false;
};

const bool Registered = RegisterStandIn<SimulatedPushMessaging, IPushMessaging>();

}  // namespace

}  // namespace Velkor::Platform
