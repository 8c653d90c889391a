/*
 * Simulates signing in with Facebook, Play Games and Apple on top of one shared base. A provider's
 * sign-in goes through ShowDialog, which settles an outcome and a user; Close then stores the
 * session in the phone's state before the provider's callback runs, so the callback can build
 * credentials from it. The session is kept apart from the flags of the running game: OnAppStop
 * clears the flags and leaves the session, which is what a silent sign-in or Apple's Initialize
 * finds later. Answers that need no dialog are mostly passed on through Later.
 */
#include "platform/desktop/simulated_sign_in.h"
#include "platform/desktop/phone_words.h"

#include <fmt/format.h>

#include "base/guid.h"
#include "base/lists.h"
#include "base/strings.h"
#include "platform/i_apple_sign_in.h"
#include "platform/i_facebook_sdk.h"
#include "platform/i_play_games.h"

namespace Velkor::Platform {
namespace {

// The user is who would sign in next and survives a sign-out; the session is who is signed in now
// and does not.
constexpr const char* UserKey = "user";
constexpr const char* SessionKey = "session";
constexpr const char* LinkedUser = "veteran";

/// The friends whom the local server knows, as the bots of these names.
struct FacebookFriend {
    std::string Id;
    std::string Name;
    std::string Avatar;
};

const std::vector<FacebookFriend> FacebookFriends{
    {"friend-1", "Mia", "ribbon"},
    {"friend-2", "Bia", "blush"},
    {"friend-3", "Poppy", "sprout"},
    {"friend-4", "Hazel", "wizard"},
};

class SimulatedFacebook : public SimulatedSignIn, public IFacebookSdk {
public:
    explicit SimulatedFacebook(SimulatedPhone& phone) : SimulatedSignIn(phone, "facebook", "facebook_title") {
        phone.AddSwitch("facebook-login", {"classic", "limited"});
        phone.AddSwitch("facebook-graph", {"succeed", "fail", "silent", "anonymous"});
    }

    // Only the initialization is forgotten. IsLoggedIn reads the stored session, so it can be true
    // again before Init is called.
    void OnAppStop() override { initialized_ = false; }

    bool IsInitialized() const override { return initialized_; }
    void Init(Action<> onComplete) override {
        initialized_ = true;
        Later(std::move(onComplete));
    }
    void ActivateApp() override { Phone->Record().Add("facebook", "activated"); }
    std::string AppId() const override { return "simulated"; }

    bool IsLoggedIn() const override { return !SessionUser().empty(); }
    bool AsksTrackingPreference() const override { return IsLimited(); }

    void LogInWithReadPermissions(const Words& permissions, LoginCallback onComplete) override {
        Phone->Record().Add("facebook", "permissions " + Strings::Join(permissions, ","));
        // The session is already stored when this runs, so LoginOf builds its credential for the
        // user just picked.
        ShowDialog(Bind(this, [this, onComplete](Outcome outcome) { onComplete(LoginOf(outcome)); }));
    }

    void LogInWithTrackingPreference(bool, const Words& permissions, const std::string&,
                                     LoginCallback onComplete) override {
        // The preference and the string are ignored: whether the log-in is limited depends on the
        // "facebook-login" switch alone.
        LogInWithReadPermissions(permissions, std::move(onComplete));
    }

    void LogOut() override { EndSession(); }

    void RefreshCurrentAccessToken(Action<std::string> onComplete) override {
        // The token is worked out now, not when the callback runs, so a log-out in between does
        // not change it. A limited log-in has no access token and gets an empty string.
        Later([onComplete, token = IsLimited() ? std::string() : Credential()] { onComplete(token); });
    }

    FacebookSdkProfile CurrentProfile() const override {
        return {.UserId = SessionUser(),
                .Name = SessionUser(),
                .FriendIds = Lists::Select(FacebookFriends, &FacebookFriend::Id)};
    }

    void GraphGet(const std::string& path, Action<FacebookGraphResult> onComplete) override {
        Phone->Record().Add("facebook", "graph " + path);
        const std::string position = Phone->Switch("facebook-graph");
        // The request is recorded but onComplete is never called, which lets the game's handling
        // of a missing answer be tried.
        if (position == "silent") return;
        FacebookGraphResult result;
        // Being logged out is refused in the same way as "fail", so "anonymous" yields an answer
        // with an empty id only during a session.
        if (position == "fail" || !IsLoggedIn()) {
            result.Error = "The request was refused.";
        } else {
            result.Json = UserJson(position == "anonymous" ? std::string() : SessionUser());
        }
        Later([onComplete, result] { onComplete(result); });
    }

private:
    bool IsLimited() const { return Phone->Switch("facebook-login") == "limited"; }

    // Expects the session to be stored already on success. The kind of log-in decides which token
    // is filled: limited gives an AuthenticationToken, classic an AccessToken, and the other stays
    // at its default.
    FacebookSdkLogin LoginOf(Outcome outcome) const {
        if (outcome == Outcome::Cancel) return {.Cancelled = true};
        if (outcome == Outcome::Fail) return {.Error = "The log-in failed."};
        if (IsLimited()) return {.AuthenticationToken = Credential()};
        return {.AccessToken = Credential()};
    }

    /// An object that is left open for one more member.
    static std::string PersonJson(const std::string& id, const std::string& name) {
        // The last brace is the object's own, so braces inside a name do no harm. What remains is
        // like {"id":"friend-1","name":"Mia" and the caller must add a member and the closing
        // brace.
        std::string json = ToJson({{"id", id}, {"name", name}});
        return json.erase(json.rfind('}'));
    }

    // Each user gets the same list of friends, whatever the id. Without a server the friends stay
    // in the list, but their picture URLs are empty.
    std::string UserJson(const std::string& id) const {
        const Words friends = Lists::Select(FacebookFriends, [&](const FacebookFriend& each) {
            const std::string& server = Phone->ServerUrl();
            const std::string url = server.empty() ? "" : server + "/pictures/avatars/" + each.Avatar + ".svg";
            // Doubled braces print as single ones. The two at the end close "picture" and then the
            // object that PersonJson left open, giving ..."picture":{"data":{"url":"..."}}}.
            return fmt::format(R"({},"picture":{{"data":{}}}}})", PersonJson(each.Id, each.Name),
                               ToJson({{"url", url}}));
        });
        return fmt::format(R"({},"friends":{{"data":[{}]}}}})", PersonJson(id, id), Strings::Join(friends, ","));
    }

    bool initialized_ = false;
};

/// A silent sign-in succeeds while there is a session.
class SimulatedPlayGames : public SimulatedSignIn, public IPlayGames {
public:
    explicit SimulatedPlayGames(SimulatedPhone& phone) : SimulatedSignIn(phone, "google", "play_games_title") {
        phone.AddSwitch("google-support", {"on", "off"});
        phone.AddSwitch("google-app", {"installed", "missing"});
        phone.AddSwitch("google-code", {"given", "empty"});
    }

    void OnAppStop() override { authenticated_ = false; }

    bool IsSupported() const override { return Phone->Switch("google-support") == "on"; }
    bool IsAvailable() const override { return Phone->Switch("google-app") == "installed"; }
    void Activate() override { Phone->Record().Add("google", "activated"); }
    bool IsAuthenticated() const override { return authenticated_; }

    // Both ways end in the same callback, but only the dialog can begin a session. The silent way
    // just looks for an existing one, so it fails until a dialog has succeeded, and again after
    // SignOut.
    void Authenticate(bool silent, Action<bool, std::string> onComplete) override {
        const Action<Outcome> finish = Bind(this, [this, onComplete](Outcome outcome) {
            // The flag is set before onComplete so that the callback can already ask for UserId or
            // ServerAuthCode. An attempt that fails or is cancelled also clears an earlier
            // authentication.
            authenticated_ = outcome == Outcome::Succeed;
            if (authenticated_) return onComplete(true, "Authentication succeeded");
            onComplete(false, outcome == Outcome::Cancel ? CancelledMessage : "Authentication failed");
        });
        if (!silent) return ShowDialog(finish);
        Phone->Record().Add("google", "silent sign-in");
        Later([finish, outcome = SessionUser().empty() ? Outcome::Fail : Outcome::Succeed] { finish(outcome); });
    }

    void SignOut() override {
        authenticated_ = false;
        EndSession();
    }

    std::string UserId() const override { return authenticated_ ? SessionUser() : std::string(); }
    std::string ServerAuthCode() const override {
        // Two conditions must hold: with the switch at "empty" the player is authenticated but has
        // no code.
        return authenticated_ && Phone->Switch("google-code") == "given" ? Credential() : std::string();
    }
    void GetAnotherServerAuthCode(Action<std::string> onComplete) override {
        Later([onComplete, code = ServerAuthCode()] { onComplete(code); });
    }

private:
    bool authenticated_ = false;
};

class SimulatedAppleSignIn : public SimulatedSignIn, public IAppleSignIn {
public:
    explicit SimulatedAppleSignIn(SimulatedPhone& phone) : SimulatedSignIn(phone, "apple", "apple_title") {
        phone.AddSwitch("apple-support", {"off", "on"});
    }

    void OnAppStop() override { connected_ = false; }

    bool IsSupported() const override { return Phone->Switch("apple-support") == "on"; }
    bool IsConnected() const override { return connected_; }

    void Initialize(const std::string& appleId, Action<> onComplete) override {
        // The test for an empty id matters: without a session SessionUser is empty too, and two
        // empty strings would count as connected. A non-empty id connects only if it is the
        // session's user.
        connected_ = !appleId.empty() && appleId == SessionUser();
        Later(std::move(onComplete));
    }

    void SignIn(Action<AppleSignInResult, std::optional<AppleIdCredential>> onComplete) override {
        ShowDialog(Bind(this, [this, onComplete](Outcome outcome) {
            if (outcome == Outcome::Cancel) return onComplete(AppleSignInResult::Canceled, std::nullopt);
            if (outcome == Outcome::Fail) return onComplete(AppleSignInResult::Failed, std::nullopt);
            // The flag is set before the callback, which may ask IsConnected. Cancelling or
            // failing leaves an existing connection as it was.
            connected_ = true;
            onComplete(AppleSignInResult::Success, AppleIdCredential{Credential(), Credential(), SessionUser()});
        }));
    }

    void SignOut() override {
        connected_ = false;
        EndSession();
    }

private:
    bool connected_ = false;
};

const bool Registered = RegisterStandIn<SimulatedFacebook, IFacebookSdk>() &&
                        RegisterStandIn<SimulatedPlayGames, IPlayGames>() &&
                        RegisterStandIn<SimulatedAppleSignIn, IAppleSignIn>();

}  // namespace

SimulatedSignIn::SimulatedSignIn(SimulatedPhone& phone, std::string provider, std::string titleWord)
    : StandIn(phone), provider_(std::move(provider)), titleWord_(std::move(titleWord)) {
    phone.AddOutcomeSwitch(provider_, true);
    // This changes who is offered at the next sign-in; a session that has begun keeps its user.
    phone.AddCommand({"user " + provider_, "NAME", "choose who signs in; veteran has another account",
                      Bind(this, [this](const Words& words) { State().Set(UserKey, words[0]); })});
}

// When the switch fixes the outcome, Decide settles it without a sheet and the phone's own user is
// taken. Only with Ask is there a choice of user, and so a sheet of its own with four buttons.
void SimulatedSignIn::ShowDialog(Action<Outcome> onClosed) {
    if (Phone->OutcomeOf(provider_) != Outcome::Ask) {
        Phone->Decide(provider_,
                      Bind(this, [this, onClosed](Outcome outcome) { Close(outcome, OwnUser(), onClosed); }));
        return;
    }
    const Sheet sheet{PhoneWord(titleWord_),
                      PhoneWord("sign_in_body"),
                      {PhoneWord("continue_as_yourself"), PhoneWord("continue_as", "Veteran"), PhoneWord("let_it_fail"),
                       PhoneWord("cancel")}};
    PhoneScreen::ShowSheet(sheet, Bind(this, [this, onClosed](int choice) {
                               // Indexed by the button's position, so it must keep the order of
                               // the sheet's buttons. Choices 0 and 1 both succeed and differ in
                               // the user: 0 signs in the own user, 1 signs in "veteran". Choice 2
                               // fails and 3 cancels.
                               constexpr Outcome outcomes[] = {Outcome::Succeed, Outcome::Succeed, Outcome::Fail,
                                                               Outcome::Cancel};
                               Close(outcomes[choice], choice == 1 ? LinkedUser : OwnUser(), onClosed);
                           }));
}

// Storing the session before onClosed is what lets the callbacks use SessionUser and Credential.
// Any other outcome leaves an earlier session untouched.
void SimulatedSignIn::Close(Outcome outcome, const std::string& user, const Action<Outcome>& onClosed) {
    if (outcome == Outcome::Succeed) {
        State().Set(SessionKey, user);
        Phone->Record().Add(provider_, "signed in", {{"user", user}});
    }
    onClosed(outcome);
}

// Makes up a name at the first call and stores it, so the phone keeps the same user from then on
// unless the "user" command sets another.
std::string SimulatedSignIn::OwnUser() const {
    if (!State().Get(UserKey)) State().Set(UserKey, "user-" + Guid::NewGuid().ToCompactString());
    return *State().Get(UserKey);
}

std::string SimulatedSignIn::SessionUser() const {
    return State().Get(SessionKey).value_or("");
}

// For "veteran" at Play Games this is "simulated:google:veteran". Without a session the last part
// is empty, so callers check for one first where that matters.
std::string SimulatedSignIn::Credential() const {
    return "simulated:" + provider_ + ":" + SessionUser();
}

void SimulatedSignIn::EndSession() {
    // The user's name stays in the state, so signing in again brings back the same account.
    State().Remove(SessionKey);
    Phone->Record().Add(provider_, "signed out");
}

}  // namespace Velkor::Platform
