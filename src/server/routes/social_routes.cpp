#include <algorithm>

#include "base/lists.h"
#include "base/strings.h"
#include "server/players.h"
#include "server/pushes.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

constexpr int ReportReasons = 5;

/// The people and bots, other than the caller, that pass the test.
template <class Test>
std::vector<const Account*> Others(const Call& call, Test passes) {
    std::vector<const Account*> players;
    std::ranges::copy(call.Saved.Accounts(), std::back_inserter(players));
    for (const Account& bot : call.Data.Bots) players.push_back(&bot);
    return Lists::Where(players, [&](const Account* player) { return player != &call.Me() && passes(*player); });
}

const Account& Other(const Call& call, const Guid& id) {
    if (id == call.Me().Id) throw Refusal("That is the caller.");
    return call.Player(id);
}

void AddOnce(std::vector<Guid>& ids, const Guid& id) {
    if (!Lists::Contains(ids, id)) ids.push_back(id);
}

Json GetPublic(const Call& call) {
    return PublicJson(call, call.Player(call.Body.Id("oponente")));
}

Json Follow(const Call& call) {
    const Guid other = Other(call, call.Body.Id("player")).Id;
    if (!Lists::Contains(call.Me().Blocked, other)) AddOnce(call.Me().Following, other);
    return FollowJson(call.Me(), other);
}

Json Unfollow(const Call& call) {
    const Guid other = Other(call, call.Body.Id("player")).Id;
    std::erase(call.Me().Following, other);
    return FollowJson(call.Me(), other);
}

Json Block(const Call& call) {
    const Guid other = Other(call, call.Body.Id("player")).Id;
    std::erase(call.Me().Following, other);
    AddOnce(call.Me().Blocked, other);
    return FollowJson(call.Me(), other);
}

Json Unblock(const Call& call) {
    const Guid other = Other(call, call.Body.Id("player")).Id;
    std::erase(call.Me().Blocked, other);
    return FollowJson(call.Me(), other);
}

Json Report(const Call& call) {
    const Guid other = Other(call, call.Request().Id("PlayerId")).Id;
    const int reason = call.Request().Int("Reason");
    if (reason < 1 || reason > ReportReasons) throw Refusal("Unknown reason.");
    call.Saved.AddReport(call.Me().Id, "player", call.Request().Raw());
    return FollowJson(call.Me(), other);
}

Json ListFollowing(const Call& call) {
    auto players = Lists::Select(call.Me().Following, [&](const Guid& id) { return call.FindPlayer(id); });
    std::erase(players, nullptr);
    return PlayerListJson(call, players);
}

Json Search(const Call& call) {
    const std::string text = Strings::Trim(call.Body.Text("texto"));
    auto found = Others(call, [&](const Account& player) {
        return Strings::ContainsIgnoreCase(player.Name, text) || Strings::EqualsIgnoreCase(player.Code, text);
    });
    found.resize(static_cast<std::size_t>(std::clamp(call.Body.Int("limit"), 0, Lists::Count(found))));
    return PlayerListJson(call, found);
}

Json ListByFacebookId(const Call& call) {
    const std::vector<std::string> ids = call.Body.Texts("facebookIds");
    return PlayerListJson(call, Others(call, [&](const Account& player) {
                              return !player.FacebookId.empty() && Lists::Contains(ids, player.FacebookId);
                          }));
}

/// Comes every time that an invitation's link is opened, and pays only for the player's first invitation.
Json RedeemInvitation(const Call& call) {
    const std::string code = call.Body.Text("code");
    const auto found =
        Others(call, [&](const Account& player) { return Strings::EqualsIgnoreCase(player.Code, code); });
    if (found.empty()) throw Refusal("Unknown code.");
    const Account& inviter = *found.front();
    Account& me = call.Me();
    if (!Lists::Contains(me.Blocked, inviter.Id)) AddOnce(me.Following, inviter.Id);
    Reward prize;
    if (me.InvitedBy.IsEmpty()) {
        me.InvitedBy = inviter.Id;
        prize = call.Data.Rules.InvitationPrize;
        SendPush(call, inviter, PushKind::InvitationRedeemed, me);
    }
    return Refreshed(call, {{"PremiacaoRecebida", Award(call, me, prize)}, {"Convidante", SummaryJson(call, inviter)}});
}

}  // namespace

Routes SocialRoutes() {
    return {
        {"player/publico", GetPublic},
        {"player/follow", Follow, RouteKind::Once},
        {"player/unfollow", Unfollow, RouteKind::Once},
        {"player/block", Block, RouteKind::Once},
        {"player/unblock", Unblock, RouteKind::Once},
        {"player/report", Report, RouteKind::Once},
        {"player/search", Search},
        {"player/following", ListFollowing},
        {"player/list", ListByFacebookId},
        {"invitefriends/redeem", RedeemInvitation, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
