/*
 * Covers what a player gains, spends and unlocks between matches: balances, features, leagues,
 * missions, the daily goal, collectibles and the profile. Each test chooses a starting level, on
 * which the unlocked features depend, drives one or two services and checks the objects they keep,
 * the events tracked and often the wallet against the server's. Wallet amounts and failures that
 * the boot should meet are switched before Start; later switches act on the running game. Tracked
 * hands over the events since it was last read, so each check covers only the steps just before
 * it.
 */
#include "base/lists.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/daily/daily_goal.h"
#include "quillo/domain/events_hall/events_hall.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/liga/liga_ranking.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/mission/mission.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/player/player_profile.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/profile/profile.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/profile/i_avatar_service.h"
#include "quillo/service/profile/i_profile_service.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

using ProgressionTest = GameBench;

TEST_F(ProgressionTest, LowBalancesAreReportedAsTheyAreCrossed) {
    // Enough for two purchases of ten: the balance goes from 55 to 45 to 35. The warning comes
    // once, when its limit is crossed, and not again for a balance that is already low.
    Switch("wallet coins 55");
    Switch("wallet lives 1");
    Start(3);
    const auto player = Get<IPlayerService>();
    const auto tenCoins = New<Custo>(CustoType::Coins, 10);
    const std::vector spent{player->FazerDespesa(tenCoins), player->FazerDespesa(tenCoins)};
    EXPECT_THAT(Tracked(), ElementsAre("coins_low"));
    // Reports the two expenses to the server. They were already taken from the balance, so it
    // stays at 35 and is not charged twice.
    Data(player->SincronizarDespesas(spent));
    EXPECT_EQ(Player()->Bank->Coins(), 35);

    EXPECT_TRUE(player->GastarVida()->Realizada);
    // With no life left the expense comes back as not carried out, with no exception. The attempt
    // is still tracked, which makes two "lives_empty".
    EXPECT_FALSE(player->GastarVida()->Realizada);
    EXPECT_THAT(Tracked(), ElementsAre("lives_empty", "lives_empty"));
    while (!player->VidasCheias()) player->GanharVida();
    // The loop has just filled the lives, and one more is refused with an exception instead of
    // being dropped. Callers have to ask VidasCheias first.
    EXPECT_THROW(player->GanharVida(), InvalidOperationError);
}

TEST_F(ProgressionTest, BuyingAnEventModeOpensItsTabToo) {
    Start(1);
    const auto features = Get<IFeatureService>();
    int announcements = 0;
    features->OnFeatureUnlockedEvent.Add([&] { ++announcements; });
    features->PurchaseFeature(FeatureType::Marathon);
    // At level 1 the events tab is locked as well, and without it the marathon just bought could
    // not be reached.
    EXPECT_TRUE(features->GetFeature(FeatureType::AbaEventos)->Purchased);
    EXPECT_TRUE(features->IsFeatureUnlocked(FeatureType::AbaEventos));
    EXPECT_FALSE(features->IsFeatureUnlocked(FeatureType::Arcade));
    EXPECT_THAT(Tracked(), ElementsAre("item_unlocked", "item_unlocked"));
    // Two features are unlocked and tracked, but listeners are called once for the whole purchase.
    EXPECT_EQ(announcements, 1);
}

TEST_F(ProgressionTest, WithoutTheXpRoadOnlyThreeFeaturesWaitForTheirLevel) {
    Start(1);
    Config()->XpRoadConfig->Enabled = false;
    // The features were set up during the start, so the changed setting takes effect only when
    // they are set up again.
    Get<IFeatureService>()->SetupFeatures();
    std::vector<FeatureType> locked;
    for (const auto& feature : Get<IFeatureService>()->Features()) {
        if (!feature->IsUnlocked(Player())) locked.push_back(feature->Type);
    }
    EXPECT_THAT(locked, ElementsAre(FeatureType::Zen, FeatureType::Ranking, FeatureType::RewardedDoubleXp));
}

TEST_F(ProgressionTest, APlayerEntersALeagueAndLaterSeesItsResult) {
    Start(12);
    const auto ranking = Get<IRankingService>();
    // An assertion that stops the test, since the steps below make no sense without a result to
    // fetch.
    ASSERT_TRUE(ranking->ShouldGetLeagueResult());
    EXPECT_TRUE(Data(ranking->GetLeagueResult())->PrimeiraVezNaLiga);
    // Entering for the first time starts a league but ends none, so only one of the two events may
    // appear.
    EXPECT_THAT(Tracked(), AllOf(Contains("ranking_started"), Not(Contains("ranking_finished"))));
    EXPECT_FALSE(ranking->ShouldGetLeagueResult());
    Data(ranking->GetLeague());
    EXPECT_GT(Player()->Liga->Rank, 0);
    // With no friends given, the ranking still holds the player.
    EXPECT_THAT(Data(ranking->GetRankingFriends({}))->Players, SizeIs(1));

    // Goes one second past the league's end, so the result is due whatever time was left.
    Bench.Step(Player()->Liga->TempoRestante() + TimeSpan::FromSeconds(1));
    ASSERT_TRUE(ranking->ShouldGetLeagueResult());
    const auto result = Data(ranking->GetLeagueResult());
    EXPECT_EQ(result->TierAtual, Player()->Liga->Tier);
    // The fetched result is kept until VerLigaResultado marks it as seen, so a screen opened later
    // can still show it.
    EXPECT_EQ(ranking->LigaResultadoToBeSeen(), result);
    EXPECT_THAT(Tracked(), Contains("ranking_finished"));
    ranking->VerLigaResultado();
    EXPECT_FALSE(ranking->TemLigaResultadoPraVer());
    ExpectWalletInStepWithServer();
}

TEST_F(ProgressionTest, PrizeTablesAreLoadedUntilTheyHaveArrived) {
    Start(12);
    const auto ranking = Get<IRankingService>();
    Switch("fail liga/tiers");
    EXPECT_TRUE(Fails(ranking->GetTierInfo(TierLiga::Gold)));
    // The failure above is not remembered, so this call loads the tables again and succeeds.
    const auto gold = Data(ranking->GetTierInfo(TierLiga::Gold));
    // The list and the single lookup share the same objects. Gold stands at index 2.
    EXPECT_EQ(Data(ranking->GetTierInfosList()).at(2), gold);
    // A player without a tier has no prize table, so this fails even though the tables are loaded.
    EXPECT_TRUE(Fails(ranking->GetTierInfo(TierLiga::Unranked)));
}

TEST_F(ProgressionTest, MissionsAreLeftAloneWhileTheyAreLocked) {
    Start(1);
    EXPECT_FALSE(Get<IMissionService>()->MissionList());
    // The request succeeds with nothing in it, so callers must check for null while missions are
    // locked.
    EXPECT_FALSE(Data(Get<IMissionService>()->GetMissionResumo()));
}

TEST_F(ProgressionTest, AMissionIsSwappedCollectedAndDoubled) {
    Start(12);
    const auto missions = Get<IMissionService>();
    const auto unwanted = missions->MissionList()->Diaria->Missions.at(1);
    // Each call pays for a new swap. The one that fails has spent its price too, and the wallet
    // check after it shows that the price was returned.
    const auto swap = [&] {
        return missions->ChangeMission(unwanted,
                                       Get<IPlayerService>()->FazerDespesa(Config()->MissionConfig->CustoTrocar));
    };
    Switch("fail missao/troca");
    EXPECT_TRUE(Fails(swap()));
    ExpectWalletInStepWithServer();
    const auto replacement = Data(swap());
    EXPECT_NE(replacement->PrivateName(), unwanted->PrivateName());
    // The new mission takes over the old one's slot, so the order on the screen does not change.
    EXPECT_EQ(replacement->SlotNumber, unwanted->SlotNumber);
    ExpectWalletInStepWithServer();

    Switch("missions complete");
    // The missions were completed on the server, so the list is fetched again before collecting.
    // Index 0 is used because index 1 was swapped.
    const auto mission = Data(missions->GetMissionList())->Diaria->Missions.at(0);
    EXPECT_TRUE(Data(missions->CollectMission(mission))->Mission->PremiacaoRetirada);
    EXPECT_EQ(missions->MissionList()->Milestone->Progresso, 1);
    EXPECT_TRUE(Data(missions->CollectDoubleMission(mission))->PossuiRecompensa());
    // Doubling marks the very object that was passed in, so a screen holding it needs no new list.
    EXPECT_TRUE(mission->DoubleRewardCollected);
    ExpectWalletInStepWithServer();
}

TEST_F(ProgressionTest, TheDailyGoalIsReachedCollectedAndDoubled) {
    struct Listener : IDailyGoalListener {
        void OnDailyCollect() override { ++Calls; }
        int Calls = 0;
    };
    Start(12);
    const auto daily = Get<IDailyGoalService>();
    const auto hall = Get<IEventsHallService>();
    const auto listener = New<Listener>();
    daily->SetListener(listener);
    // The badge may already count other events, so the test checks the difference and not a fixed
    // number.
    const int badge = hall->GetTotalEventsHallNotificationCount();

    Switch("missions complete");
    EXPECT_EQ(Data(daily->UpdateDaily())->Status, DailyGoalStatus::Disponivel);
    // The completed missions alone leave the goal at Disponivel. The service has to hear of a
    // played match before the prize can be claimed.
    daily->JogouPartida();
    // The hall shows the status the daily service has just changed, and a prize waiting to be
    // claimed adds one to the badge.
    EXPECT_EQ(Data(hall->Get())->DailyGoal->Status, DailyGoalStatus::Resgate);
    EXPECT_EQ(hall->GetTotalEventsHallNotificationCount(), badge + 1);

    Data(daily->Collect());
    Data(daily->CollectDouble());
    EXPECT_TRUE(daily->DailyGoal()->DoubledReward);
    // The prize is collected and then doubled, with a currency event for each, but the listener
    // hears of only one of the two.
    EXPECT_EQ(listener->Calls, 1);
    EXPECT_THAT(Tracked(), ElementsAre("currency_received", "currency_received"));
    ExpectWalletInStepWithServer();
}

TEST_F(ProgressionTest, TheHallsBadgeCountsNoEventThatIsStillLocked) {
    Start(5);
    const auto hall = Get<IEventsHallService>();
    // Both conditions are asserted first. Without a marathon that wants attention and is locked,
    // the count below would prove nothing.
    ASSERT_TRUE(Data(hall->Get())->Marathon->ShouldShowNotification);
    ASSERT_FALSE(Get<IFeatureService>()->IsFeatureUnlocked(FeatureType::Marathon));
    const int ladders = Get<ILadderService>()->LadderNaoIniciadas();
    ASSERT_GT(ladders, 0);
    EXPECT_EQ(hall->GetTotalEventsHallNotificationCount(), ladders) << "the marathon waits for its level";

    Get<IFeatureService>()->PurchaseFeature(FeatureType::Marathon);
    // The purchase lifts the lock and the badge follows at once, without the hall being fetched
    // again.
    EXPECT_EQ(hall->GetTotalEventsHallNotificationCount(), ladders + 1);
}

TEST_F(ProgressionTest, TheHallsBadgeLeavesTheLaddersOutWhileTheyAreLocked) {
    Start(1);
    Get<IFeatureService>()->PurchaseFeature(FeatureType::Marathon);
    const auto hall = Get<IEventsHallService>();
    Data(hall->Get());
    // Ladders are waiting here, so a badge of 1 can only mean that they were left out.
    ASSERT_GT(Get<ILadderService>()->LadderNaoIniciadas(), 0);
    EXPECT_EQ(hall->GetTotalEventsHallNotificationCount(), 1) << "only the marathon";
}

TEST_F(ProgressionTest, TheHallFetchesADailyGoalThatTheBootMissed) {
    // Two failures are ordered: the boot uses up the first and the hall's first request the
    // second. The third attempt gets through.
    Switch("fail dailygoal/get 2");
    Start(12);
    EXPECT_TRUE(Fails(Get<IEventsHallService>()->Get()));
    EXPECT_TRUE(Data(Get<IEventsHallService>()->Get())->DailyGoal);
}

TEST_F(ProgressionTest, ACollectibleIsBoughtAndMarkedAsNewUntilItIsSeen) {
    Switch("wallet coins 9000");
    Switch("wallet gems 9000");
    Start(12);
    const auto collectibles = Get<ICollectibleService>();
    const auto list = Data(collectibles->GetCollectiblesList())->CollectibleList;
    // The second request returns the list already held, so changes made to it are seen by everyone
    // who has it.
    EXPECT_EQ(Data(collectibles->GetCollectiblesList())->CollectibleList, list);
    ASSERT_THAT(list->Themes, SizeIs(2));
    const auto worn = list->GetEquippedCollectibleFromType(CollectibleType::Theme);
    // Picks a theme that can be bought; both wallets were filled above, so its price may be in
    // either currency.
    const auto wanted = Lists::First(list->Themes, [](const auto& item) { return item->UnlockMethod->IsPurchase(); });
    std::vector<std::string> wornAtEvent;
    // Notes the theme the player wears at the moment of each event, which shows whether the player
    // was already refreshed by then.
    collectibles->CollectibleListUpdated.Add([&](auto, auto) { wornAtEvent.push_back(Player()->Collectibles->Theme); });

    collectibles->SaveNewCollectible(wanted, CollectibleFlag::Unknown);
    collectibles->SaveNewCollectible(wanted, CollectibleFlag::RecemDesbloqueado);
    collectibles->SaveNewCollectible(wanted, CollectibleFlag::RecemDesbloqueado);
    // Buying a theme also puts it on: the equipped theme of the returned list is the new one.
    EXPECT_TRUE(Data(collectibles->UnlockCollectible(wanted))
                    ->CollectibleList->GetEquippedCollectibleFromType(CollectibleType::Theme)
                    ->IsNew);
    Data(collectibles->EquipCollectible(worn));
    // Buying announces before the player is refreshed, equipping after.
    EXPECT_THAT(wornAtEvent, ElementsAre(worn->Identificador, worn->Identificador));
    ExpectWalletInStepWithServer();

    collectibles->RemoveCollectible(wanted);
    EXPECT_EQ(collectibles->GetNewUnlockedCollectiblesCount(), 1);
    EXPECT_EQ(collectibles->GetNewUnlockedCollectiblesCountByType(CollectibleType::Frame), 0);
}

TEST_F(ProgressionTest, TheOwnProfileIsKeptAndEditedAndOthersCanBeReported) {
    Start(3);
    const auto profiles = Get<IProfileService>();
    const auto avatar = Data(Get<IAvatarService>()->List())->Avatares.back();
    const auto own = Data(profiles->Update(avatar, "Ana"));
    EXPECT_EQ(Player()->DisplayName(), "Ana");
    EXPECT_THAT(Tracked(), Contains("profile_edited"));

    const auto other = Data(profiles->GetProfile(Data(Get<IPartidaService>()->GetOpponentList(Language())).at(0)));
    // Looking at someone else's profile must not replace the player's own, which is still the
    // object returned by the update.
    EXPECT_EQ(profiles->PlayerProfile(), own);
    const auto follow = Data(profiles->ReportPlayer(other, ReportReason::Outro, nullptr));
    // Reporting also changes the follow state, and the profile already on the screen is updated
    // with it.
    EXPECT_EQ(other.Cast<ProfileOponente>()->Follow, follow);
    // Asking for the player's own profile by way of the general request gives the kept one.
    EXPECT_EQ(Data(profiles->GetProfile(Player())), profiles->PlayerProfile());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
