/*
 * Answers the requests that open, recover, link and erase accounts, and those about consent and
 * analytics. Register and Recover hand out credentials with the token, while Login gives only a
 * refresh. All three pass through NoteDevice, which ties the phone's push id to the account now in
 * use. The three link handlers differ only in where they read the credential, and share Link for
 * the rest.
 */
#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

/// The user that a simulated provider's credential, "simulated:<provider>:<user>", stands for.
std::optional<std::string> UserOf(const std::string& provider, const std::string& credential) {
    const std::string prefix = "simulated:" + provider + ":";
    // For "google", "simulated:google:u7" gives "u7". The same credential asked for as "apple"
    // gives nothing, and neither does "simulated:google:" with no user after it.
    if (!credential.starts_with(prefix) || credential == prefix) return std::nullopt;
    return credential.substr(prefix.size());
}

// A request without a usable code is no error: Register and Recover then go on without the Google
// account.
std::optional<std::string> PlayGamesUser(const Call& call) {
    return UserOf("google", call.Body.OptionalText("gpgAuthCode"));
}

/// A phone's notifications are for whoever signed in on it last, not for the accounts that it held before.
void NoteDevice(const Call& call, Account& player) {
    player.PushId = call.Body.OptionalText("firebasePushId");
    // An empty id stands for no phone, so there is nothing to take from other accounts.
    if (!player.PushId.empty()) {
        for (Account* earlier : call.Saved.Accounts()) {
            // The player's own account is skipped, or a login would clear the id that was set just
            // above.
            if (earlier->Id != player.Id && earlier->PushId == player.PushId) earlier->PushId.clear();
        }
    }
    player.Language = call.Data.ListsOf(call.Language()).Language;
    // At most two characters are kept, in lower case: "BRA" becomes "br".
    player.Country = Strings::ToLower(Strings::Substring(call.Body.OptionalText("country"), 0, 2));
}

// NoteDevice works on the local account before OpenAccount stores it, so the stored one has its
// language and push id from the start. From then on only the stored account may be used, since
// that is the one with the token and wallet.
Json Register(const Call& call) {
    // Avatars above level 1 are left out, as AddLevelUnlocks announces those as unlocks of later
    // levels.
    const auto avatars = Lists::Where(call.Data.Avatars, [](const AvatarEntry& avatar) { return avatar.Level <= 1; });
    Account account{.Id = Guid::NewGuid()};
    account.Code = CodeOf(account.Id);
    account.Name = "Player" + std::to_string(call.Dice.Next(1000, 10000));
    account.Avatar = call.Dice.Pick(avatars).Picture();
    NoteDevice(call, account);
    Account& player = OpenAccount(call, account);
    call.OnRegistered(player);
    // A Google user who already belongs to an account stays with it, and the new account is opened
    // without the link.
    if (const auto user = PlayGamesUser(call); user && !call.Saved.FindByLink("google", *user)) {
        call.Saved.Link(player.Id, "google", *user);
    }
    return CredentialsJson(call, player);
}

Json Login(const Call& call) {
    // The game logs in as it starts, and sends nothing again that it sent before.
    call.Me().LastAnswered.Lost = false;
    NoteDevice(call, call.Me());
    return RefreshJson(call, call.Me());
}

/// An account that cannot be found is no error: the client then registers.
Json Recover(const Call& call) {
    // The token takes precedence. The Google user is looked up only when the token finds nobody,
    // and is not linked here to an account that the token found.
    Account* player = call.Saved.FindByToken(call.Body.Id("recoveryToken"));
    if (const auto user = PlayGamesUser(call); user && !player) player = call.Saved.FindByLink("google", *user);
    if (!player) return nullptr;
    NoteDevice(call, *player);
    return CredentialsJson(call, *player);
}

Json Erase(const Call& call) {
    call.Saved.Erase(call.Me());
    return nullptr;
}

Json ChargeSpendings(const Call& call) {
    // Charged before the refresh is built, so that the answer shows the balance that is left.
    Charge(call, call.Me(), call.Body.Objects("despesas"));
    return RefreshJson(call, call.Me());
}

// If another account holds the user, the answer carries that account's credentials as the conflict
// and no link is changed. Linking a user that the caller already holds goes through as usual, with
// FirstConnected telling what Saved.Link reported.
Json Link(const Call& call, const std::string& provider, const std::string& credential) {
    const std::optional<std::string> user = UserOf(provider, credential);
    if (!user) throw Refusal("The credential is not valid.");
    Account& me = call.Me();
    if (Account* holder = call.Saved.FindByLink(provider, *user); holder && holder != &me) {
        return {{"FirstConnected", false}, {"Conflict", CredentialsJson(call, *holder)}};
    }
    const bool first = call.Saved.Link(me.Id, provider, *user);
    if (provider == "facebook") me.FacebookId = *user;
    // Linking any provider brings the social collectibles. The ownership test keeps a second
    // provider from adding them twice.
    for (const CollectibleEntry& item : call.Data.Collectibles) {
        if (item.Unlock == UnlockMethod::Social && !item.IsOwnedBy(me)) me.Collectibles.push_back(item.Key);
    }
    return {{"FirstConnected", first}, {"Conflict", nullptr}};
}

Json LinkFacebook(const Call& call) {
    const std::string accessToken = call.Body.OptionalText("facebookAccessToken");
    // The auth token is read only when there is no access token, so a request needs just one of
    // the two.
    return Link(call, "facebook", accessToken.empty() ? call.Body.Text("facebookAuthToken") : accessToken);
}

Json LinkGoogle(const Call& call) {
    return Link(call, "google", call.Body.Text("authCode"));
}

Json LinkApple(const Call& call) {
    return Link(call, "apple", call.Body.Text("identityToken"));
}

// This route is open, so there may be no caller. That is tested before the consent is read, and
// such a client is shown the form.
Json GetConsent(const Call& call) {
    return {
        {"ConsentUrl", call.PageUrl("consent.txt")},          {"ConsentUrlUpdate", call.PageUrl("consent.txt")},
        {"TermsOfServiceUrl", call.PageUrl("terms.html")},    {"PrivacyPolicyUrl", call.PageUrl("privacy.html")},
        {"Show", !call.Caller || !call.Caller->HasConsented}, {"GoogleCmpEnabled", call.Data.Rules.GoogleCmpEnabled}};
}

Json AcceptConsent(const Call& call) {
    call.Me().HasConsented = true;
    return nullptr;
}

/// Takes any event as it comes: a refusal would block the client's queue for days.
Json TrackEvents(const Call& call) {
    for (const Fields& event : call.Body.Objects("eventos")) {
        // The name is read as optional, so an event without one is still stored, with its raw
        // content beside it.
        call.Saved.AddEvent(call.Me().Id, event.OptionalText("Name"), event.Raw());
    }
    return nullptr;
}

}  // namespace

// The handlers of open routes do without call.Me(), because the client may have no account yet.
// Keep to this when marking another route as open.
Routes AccountRoutes() {
    return {
        {"player/register", Register, RouteKind::Open},
        {"player/recover", Recover, RouteKind::Open},
        {"player/login", Login},
        {"player/erasedata", Erase},
        // Each re-draw of the secret word's categories sends the same spending again.
        {"player/cobrar", ChargeSpendings, RouteKind::Once},
        {"social/linkfacebook", LinkFacebook},
        {"social/linkgoogle", LinkGoogle},
        {"social/linkapple", LinkApple},
        {"consent/get", GetConsent, RouteKind::Open},
        {"consent/accept", AcceptConsent},
        {"analytics/track", TrackEvents},
    };
}

}  // namespace Velkor::Server
