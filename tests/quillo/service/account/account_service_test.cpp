/*
 * Takes a player through registering, recovering, erasing and linking to social networks, with a
 * bench that plays both the phone and the server. Launch starts the app and leaves the login to
 * the test, while after Boot a player is already logged in. Data on the device lasts from one boot
 * to the next until Wipe removes it. Switch and Set choose how the server and the phone answer, so
 * they come before the call they are meant to affect. The LinkTest cases run the same steps for
 * several networks.
 */
#include <thread>

#include "base/files.h"
#include "base/scope_guard.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/service/social/i_apple_sign_in_handler.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_keychain_handler.h"
#include "quillo/service/social/i_play_games_handler.h"
#include "support/service/account_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

using AccountTest = AccountBench;

TEST_F(AccountTest, RegistersOnceAndLogsInFromThenOn) {
    Launch();
    int logins = 0;
    Get<IAccountService>()->OnLoginCompleted.Add([&] { ++logins; });
    // The failure is used up by one request: the second LoginOrRegister below succeeds without the
    // switch being reset.
    Switch("fail player/register");
    EXPECT_FALSE(Bench.Await(Get<IAccountService>()->LoginOrRegister()).Ok);
    EXPECT_FALSE(Player());

    Data(Get<IAccountService>()->LoginOrRegister());
    // Two attempts were made and one succeeded, so a count of 1 also shows that the failed attempt
    // did not raise the event.
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Player()->PrimeiraVezOnline);
    EXPECT_TRUE(Called("player/register", {"cloud-id", "Test phone", "test-device"}));
    EXPECT_THAT(Tracked(), Contains("player_created"));
    const Guid id = Player()->Id;

    Boot();
    // The second boot has to find the stored token and the same id. PrimeiraVezOnline is true only
    // in the run that registered the player.
    EXPECT_TRUE(Get<IAccountService>()->HasToken());
    EXPECT_EQ(Player()->Id, id);
    EXPECT_FALSE(Player()->PrimeiraVezOnline);
}

TEST_F(AccountTest, ANewPlayerIsOnTheDiskBeforeTheGameGoesOn) {
    Launch();
    // The store takes other rewrites to the disk on a thread of its own; a kill could come before they reach it.
    const std::thread::id caller = std::this_thread::get_id();
    // The hook tests the thread before it touches this vector, so only the caller's thread writes
    // to it and no lock is needed.
    std::vector<std::filesystem::path> synced;
    Files::SetStepHook([&](Files::Step step, const std::filesystem::path& path) {
        if (step == Files::Step::Sync && std::this_thread::get_id() == caller) synced.push_back(path);
    });
    // The hook holds references to locals of this test, so it has to be gone before they are. As
    // the guard is declared after them, it is destroyed first.
    const ScopeGuard unhook([] { Files::SetStepHook({}); });
    bool onDisk = false;
    // The flag is taken inside the event, because a sync that came after the listeners had run
    // would still leave the vector filled by the end of the test.
    Get<IAccountService>()->OnLoginCompleted.Add([&] { onDisk = !synced.empty(); });
    Data(Get<IAccountService>()->LoginOrRegister());
    EXPECT_TRUE(onDisk);
}

TEST_F(AccountTest, AFailedLoginNeitherRecoversNorRegisters) {
    Boot();
    // Boot has just registered a player, and that call would make the last check fail, so the
    // record of calls is emptied first.
    Switch("forget");
    Switch("fail player/login");
    Launch();
    EXPECT_FALSE(Bench.Await(Get<IAccountService>()->LoginOrRegister()).Ok);
    EXPECT_FALSE(Called("player/register") || Called("player/recover"));
}

TEST_F(AccountTest, AWipedGameIsRecoveredThroughPlayGames) {
    Boot();
    const Guid id = Player()->Id;
    Data(Social()->GoogleHandler()->LoginAndPostToBackend());
    Wipe();
    Boot();
    EXPECT_EQ(Player()->Id, id);

    // Without an auth code there is nothing to recover with.
    Wipe();
    Set("google-code", "empty");
    Boot();
    // A different id means that the boot fell back to registering a new player.
    EXPECT_NE(Player()->Id, id);
    EXPECT_FALSE(Social()->GoogleHandler()->Connected());
}

TEST_F(AccountTest, AWipedGameIsRecoveredThroughTheKeychainUnlessThatWasBlankedOrIsStale) {
    Set("keychain-support", "on");
    Boot();
    const Guid id = Player()->Id;
    Wipe();
    Boot();
    EXPECT_EQ(Player()->Id, id);

    // The blank token must not even be tried, so no recover call is expected. The random one is
    // tried, matches no player, and the boot then registers a new one. Both end with a new id, and
    // only the recover call tells them apart.
    for (const Guid& token : {Guid(), Guid::NewGuid()}) {
        Social()->KeychainHandler()->Write(token, "", "");
        Wipe();
        // The recovery made earlier in this test would otherwise count as a call of this pass.
        Switch("forget");
        Boot();
        EXPECT_NE(Player()->Id, id);
        EXPECT_EQ(Called("player/recover"), !token.IsEmpty());
    }
}

TEST_F(AccountTest, ErasingForgetsEverythingButOnlyOnceTheServerHas) {
    Set("keychain-support", "on");
    Boot();
    const Guid id = Player()->Id;
    Data(Social()->FacebookHandler()->Login());
    // The refused erase must leave the Facebook link alone. The failure is spent on it, so the
    // second erase goes through.
    Switch("fail player/erasedata");
    EXPECT_FALSE(Bench.Await(Get<IAccountService>()->EraseAccountData()).Ok);
    EXPECT_TRUE(Social()->FacebookHandler()->Connected());

    Data(Get<IAccountService>()->EraseAccountData());
    EXPECT_THAT(Bench.App->Requests, IsSupersetOf({"ClearNotifications", "ResetApp"}));
    EXPECT_TRUE(Social()->KeychainHandler()->Read()->Token.IsEmpty());
    Boot();
    EXPECT_NE(Player()->Id, id);
    EXPECT_FALSE(Social()->FacebookHandler()->Connected());
}

TEST_F(AccountTest, AnUnconfirmedPlayGamesLinkStaysSignedOutOnLaterBoots) {
    Boot();
    // This Google account already belongs to another player. The login therefore ends in a
    // conflict, which the test leaves unresolved.
    Device("user google veteran");
    Data(Social()->GoogleHandler()->LoginAndPostToBackend());
    Boot();
    Launch();
    EXPECT_EQ(Phone->Record().Count("google", {"silent sign-in"}), 0);
}

// One row of the parameter table. Name is used to build the phone's switches and is also the
// suffix of the test name, so it has to be made of characters that GoogleTest accepts there.
struct Network {
    std::string Name;
    LoginType Type;
    // Has to be the server's route exactly, as it is used both to make the call fail and to look
    // for it in the record.
    std::string Route;
    std::string ConnectedEvent;
};

class LinkTest : public AccountBench, public WithParamInterface<Network> {
protected:
    void SetUp() override {
        // Apple takes the place of Google here, and the choice is made before Boot so that the app
        // starts with it.
        if (Type() == LoginType::SignInWithApple) {
            Set("google-support", "off");
            Set("apple-support", "on");
        }
        Boot();
    }

    LoginType Type() const { return GetParam().Type; }

    // Google is the fall-through here and in Connected, so a new network needs a branch in both or
    // it would run as Google.
    ServiceResponse<Ref<SocialLoginResponse>> Link() {
        if (Type() == LoginType::Facebook) return Bench.Await(Social()->FacebookHandler()->Login());
        if (Type() == LoginType::SignInWithApple) return Bench.Await(Social()->AppleSignInHandler()->Login());
        return Bench.Await(Social()->GoogleHandler()->LoginAndPostToBackend());
    }

    bool Connected() const {
        if (Type() == LoginType::Facebook) return Social()->FacebookHandler()->Connected();
        if (Type() == LoginType::SignInWithApple) return Social()->AppleSignInHandler()->Connected();
        return Social()->GoogleHandler()->Connected();
    }

    // Links an account that already has a player of its own, and returns the login that
    // ResolveConflict needs. The link must not yet be reported as connected.
    Ref<PlayerSocialConnect> MeetConflict() {
        Device("user " + GetParam().Name + " veteran");
        const auto link = Link().Data;
        EXPECT_EQ(link->Result, LoginResult::PlayerConflict);
        EXPECT_THAT(Tracked(), Not(Contains(GetParam().ConnectedEvent)));
        return link->SocialLogin;
    }
};

TEST_P(LinkTest, ASavedLinkLastsUntilTheLogOut) {
    EXPECT_EQ(Link().Data->Result, LoginResult::PlayerSaved);
    // The whole list is compared, so the skipped pause has to be undone exactly once and after it
    // was asked for.
    EXPECT_THAT(Bench.App->Requests, ElementsAre("SkipPause", "Unskip"));
    EXPECT_THAT(Tracked(), Contains(GetParam().ConnectedEvent));
    Boot();
    EXPECT_TRUE(Connected());
    Social()->LogoutSocialByType(Type());
    Boot();
    EXPECT_FALSE(Connected());
}

TEST_P(LinkTest, ADialogThatIsCancelledOrFailsCallsNoServer) {
    Set(GetParam().Name, "cancel");
    EXPECT_EQ(Link().Data->Result, LoginResult::Cancelled);
    Set(GetParam().Name, "fail");
    const auto failure = Link();
    // Apple reports a failed dialog as a successful response with the result Failed, while the
    // other networks return a failed response.
    if (Type() == LoginType::SignInWithApple) {
        EXPECT_EQ(failure.Data->Result, LoginResult::Failed);
    } else {
        EXPECT_FALSE(failure.Ok);
    }
    EXPECT_FALSE(Called(GetParam().Route));
}

TEST_P(LinkTest, ALinkThatTheServerNeverConfirmedIsUndoneAtTheNextBoot) {
    Switch("fail " + GetParam().Route);
    EXPECT_FALSE(Link().Ok);
    // The phone's side of the link stands even though the server refused it. Only the next boot
    // compares the two and drops it.
    EXPECT_TRUE(Connected());
    Boot();
    EXPECT_FALSE(Connected());
}

TEST_P(LinkTest, AConflictEndsWithEitherAccount) {
    const Guid id = Player()->Id;
    // With true the current player stays and the link is dropped, which also leaves the network
    // free to meet the same conflict again below.
    Get<IAccountService>()->ResolveConflict(true, Type(), MeetConflict());
    EXPECT_FALSE(Connected());
    Boot();
    EXPECT_EQ(Player()->Id, id);

    // With false the player of the linked account takes over. That needs a restart of the app, so
    // the reset has to be the last thing asked for.
    Get<IAccountService>()->ResolveConflict(false, Type(), MeetConflict());
    EXPECT_EQ(Bench.App->Requests.back(), "ResetApp");
    Boot();
    EXPECT_EQ(Player()->DisplayName(), "Veteran");
    EXPECT_TRUE(Connected());
}

INSTANTIATE_TEST_SUITE_P(Networks, LinkTest,
                         Values(Network{"facebook", LoginType::Facebook, "social/linkfacebook", "facebook_connected"},
                                Network{"google", LoginType::GooglePlayGames, "social/linkgoogle",
                                        "googleplay_connected"},
                                Network{"apple", LoginType::SignInWithApple, "social/linkapple", "apple_connected"}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Velkor::Quillo::Service
