/*
 * Checks how the friend list is put together from players followed on the server, Facebook friends
 * matched to accounts, and players who come in through an invitation code. Tests boot first, then
 * act through the social or friends service and read the list back by name. Server calls are
 * recorded, and clearing that record with Switch("forget") shows whether a later answer needed a
 * new request. Invitations run through small recorders for the attribution plugin and the share
 * sheet, whose callbacks the tests play themselves.
 */
#include "base/console.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/social/invite_friends_service.h"
#include "quillo/service/text/text_service.h"
#include "support/service/account_bench.h"
#include "tamsel/pellum/share_native.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;
using namespace Tamsel::Plugins;

class FriendsTest : public AccountBench {
protected:
    Ref<IFriendsService> Friends() const { return Get<IFriendsService>(); }
    // Takes the first match. A search without results throws here, so the name must belong to a
    // player that the search still returns.
    Ref<PlayerResumo> Find(const std::string& name) { return Data(Social()->SearchQuilloPlayers(name)).at(0); }

    std::vector<std::string> FriendNames() const {
        return Lists::Select(Friends()->Friends(), [](const Ref<Friend>& each) { return each->Player->DisplayName(); });
    }
};

TEST_F(FriendsTest, FollowedPlayersAreKeptByTheServerAndLeftOutOfNewSearches) {
    Boot();
    const auto hazel = Find("Hazel");
    Switch("fail player/follow");
    EXPECT_FALSE(Bench.Await(Friends()->AddFriend(hazel, TipoAmizadeAnalyticsIdentifier::FindViaName)).Ok);
    // The server refused, so the player must not be listed locally either; the list would
    // otherwise run ahead of what the server keeps.
    EXPECT_FALSE(Friends()->IsFriend(hazel));
    Data(Friends()->AddFriend(hazel, TipoAmizadeAnalyticsIdentifier::FindViaName));

    Switch("forget");
    // The same text was searched before, so the kept result is given back without a request,
    // although Hazel is a friend by now. The lower-case text below is a new search, and that one
    // leaves her out.
    EXPECT_EQ(Find("Hazel"), hazel);
    EXPECT_FALSE(Called("player/search"));
    EXPECT_THAT(Data(Social()->SearchQuilloPlayers("hazel")), IsEmpty());

    Boot();
    // After the new boot the list is loaded explicitly, so the name found can only come from what
    // the server has kept.
    Friends()->LoadFriendList();
    Settle();
    EXPECT_THAT(FriendNames(), ElementsAre("Hazel"));
    EXPECT_EQ(Data(Friends()->BlockPlayer(hazel))->Status, FollowStatus::Blocked);
    EXPECT_EQ(Data(Friends()->UnblockPlayer(hazel))->Status, FollowStatus::None);
    // Unblocking leads to None and not back to following, so the player stays off the list.
    EXPECT_THAT(FriendNames(), IsEmpty());
}

TEST_F(FriendsTest, FacebookFriendsAreMatchedToAccountsAndMergedWithFollowedPlayers) {
    Boot();
    Data(Social()->FacebookHandler()->Login());
    Device("expect facebook /me?fields=name,id,picture,friends");
    EXPECT_THAT(FriendNames(), ElementsAre("Mia", "Bia", "Poppy", "Hazel"));
    const auto mia = Data(Social()->GetPlayerFromDisplayPlayer(Friends()->Friends()[0]->Player));
    EXPECT_EQ(Friends()->Friends()[0]->Player->AvatarUrl(), mia->AvatarUrl());

    const auto matched = Data(Social()->GetFacebookFriendsQuilloId());
    ASSERT_THAT(matched, SizeIs(4));
    Switch("forget");
    Data(Social()->GetFacebookFriendsQuilloId());
    // The accounts matched once are kept: asking again sends no request.
    EXPECT_FALSE(Called("player/list"));

    for (const auto& player : {matched[0], matched[1]})
        Data(Friends()->AddFriend(player, TipoAmizadeAnalyticsIdentifier::Facebook));
    // The first two are now friends twice over, by following and through Facebook, and each is
    // listed once. Unfollowing the second leaves it in as a Facebook friend, so there are still
    // four; after the logout only the followed Mia remains.
    Data(Friends()->RemoveFriend(matched[1]));
    EXPECT_THAT(FriendNames(), SizeIs(4));
    Social()->FacebookHandler()->Logout();
    EXPECT_THAT(FriendNames(), ElementsAre("Mia"));
}

TEST_F(FriendsTest, ALimitedLoginAsksTheServerForItsFriendsOnlyWhenThereIsAnAccount) {
    Set("facebook-login", "limited");
    Boot();
    Data(Social()->FacebookHandler()->Login());
    // Boots again to show that the limited login and its friends are restored without logging in
    // anew.
    Boot();
    EXPECT_TRUE(Social()->FacebookHandler()->LimitedLogin());
    EXPECT_THAT(FriendNames(), SizeIs(4));

    // Without Play Games the lookup decides the boot step, which must bear being tried again.
    Set("google-support", "off");
    Switch("fail player/list");
    EXPECT_THROW(Launch(), InvalidOperationError);
    // The fault was used up by the launch, so running the step again within the same boot succeeds
    // and brings the friends back.
    Data(Social()->InitSocialPlugins());
    EXPECT_THAT(FriendNames(), SizeIs(4));

    // After the wipe there is no account when the game launches, so the list stays empty and the
    // launch goes through.
    Wipe();
    Launch();
    EXPECT_THAT(FriendNames(), IsEmpty());
}

TEST_F(FriendsTest, AGraphAnswerWithoutAUserHoldsUpNeitherTheLoginNorTheBoot) {
    ConsoleCapture console;
    Set("facebook-graph", "anonymous");
    Boot();
    EXPECT_FALSE(Bench.Await(Social()->FacebookHandler()->Login()).Ok);
    // The failed login still ends with this request, as a finished one would have to.
    EXPECT_EQ(Bench.App->Requests.back(), "Unskip");
    Boot();
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("id nulo/whitespace"), HasSubstr("id nulo/whitespace")));
}

// Builds links that spell out the parameters they were given, and keeps the listener so that a
// test can report an install or an opened link.
struct Attribution : IAttributionManager {
    // The arguments are taken by value, so they live in the coroutine for as long as it runs.
    Task<IAttributionResponse<std::string>> GenerateUserInviteLink(
        std::string, std::string, OrderedMap<std::string, std::string> parameters) override {
        co_return {true, nullptr, "https://invite.example/" + parameters["code"] + "/" + parameters["lang"]};
    }
    void SetConversionDataListener(Ref<IAttributionCallbackListener> listener) override { Listener = listener; }
    void InitAndStart(const std::string&) override {}
    void TrackEvent(const Ref<Tamsel::Analytics::AnalyticsEvent>&) override {}
    void TakeDown() override {}

    Ref<IAttributionCallbackListener> Listener;
};

struct ShareSheet : Tamsel::Pellum::IShareNative {
    void ShareLink(const std::string&, const std::string& body) override { Body = body; }
    void ShareImage(const std::string&, const std::string&) override {}

    std::string Body;
};

class InvitationTest : public FriendsTest {
protected:
    // The plugins must be in place before the service creates its listeners, because that call is
    // what fills Links->Listener. Both recorders outlast a second Start, which replaces the
    // listener with that of the new service.
    Ref<InviteFriendsService> Start() {
        Boot();
        Bench.Utils.PluginManagers[typeid(IAttributionManager)] = Links;
        Bench.Utils.ShareNative = Sheet;
        const auto service = Bench.Add<IInviteFriendsService, InviteFriendsService>();
        service->CreateAttributionListeners();
        return service;
    }

    // Writes the data as the listener receives it, for example {"code":"ABC"}. The code is not
    // escaped, so it must not contain quotes.
    static std::string LinkOf(const Ref<PlayerResumo>& player) {
        return R"({"code":")" + player->Profile->Codigo + "\"}";
    }

    Ref<Attribution> Links = New<Attribution>();
    Ref<ShareSheet> Sheet = New<ShareSheet>();
};

TEST_F(InvitationTest, SharesALinkWithThePlayersCode) {
    const auto invitations = Start();
    Data(Bench.Add<ITextService, TextService>()->LoadStrings());
    Data(invitations->ShareLink());
    // The link ends in the player's code and the language, so both have been passed on as
    // parameters.
    EXPECT_THAT(Sheet->Body, HasSubstr("https://invite.example/" + Player()->Profile->Codigo + "/en"));
}

TEST_F(InvitationTest, TheInstallIsRedeemedOnceAndAnOpenedLinkEveryTime) {
    Start();
    // Four links that must not be redeemed: the player's own code, JSON that is not an object,
    // JSON that breaks off, and a blank code. None may reach the server or stop the next one.
    for (const std::string& data :
         {LinkOf(Player()), std::string("[]"), std::string("{"), std::string(R"({"code":" "})")}) {
        Links->Listener->OnAppOpenAttribution(data);
    }
    Settle();
    EXPECT_FALSE(Called("invitefriends/redeem"));
    Links->Listener->OnConversionDataSuccess(LinkOf(Find("Mia")));
    Settle();
    EXPECT_THAT(FriendNames(), ElementsAre("Mia"));

    Start();
    // The install was redeemed before this second start, so reporting it again adds nobody, while
    // the opened link still counts. Mia is absent because this boot has not loaded the friend
    // list.
    Links->Listener->OnConversionDataSuccess(LinkOf(Find("Poppy")));
    Links->Listener->OnAppOpenAttribution(LinkOf(Find("Hazel")));
    Settle();
    EXPECT_THAT(FriendNames(), ElementsAre("Hazel"));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
