/*
 * Calls the tracker with a fixed player, missions, products and collectibles, then compares what
 * comes out as text: event name first, then parameters in order. Output leaves by three routes:
 * events read back through Sent() or SentNames(), plug-in calls recorded by Plugins, and errors
 * caught by ConsoleCapture. Reading the events also empties them, so a second read in one test
 * sees just what was sent since the first. Start() stands for a restart after which ad counts and
 * seen missions must still be known. Expected lists are exact in length and order, so one extra
 * event fails a test.
 */
#include "base/console.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/avatar/avatar.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/profile/report_reason.h"
#include "quillo/domain/shop/product.h"
#include "quillo/domain/social/friend_list.h"
#include "support/service/tracker_fixture.h"
#include "tamsel/plugins/attribution/i_attribution_manager.h"
#include "tamsel/plugins/cloud_platform/i_cloud_platform_manager.h"
#include "tamsel/plugins/crash_reporting/i_crash_reporting_manager.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;
using Screen = SceneAnalyticsIdentifier;

using namespace Tamsel::Plugins;

/// The three plug-ins that the tracker speaks to. The cloud platform fails to initialise.
struct Plugins : ICloudPlatformManager, IAttributionManager, ICrashReportingManager {
    // Throws at the call itself, before any Task is returned, as the body has no coroutine
    // keyword. The tracker has to catch it there and not just when awaiting a result.
    Task<> Initialize() override { throw IoError("No cloud platform."); }
    // The prefix tells the user ID given to the cloud platform apart from the same ID given to
    // attribution.
    void SetUserId(const std::string& userId) override { Calls.push_back("cloud " + userId); }
    void InitAndStart(const std::string& customerId) override { Calls.push_back("attribution " + customerId); }
    void SetCustomKey(const std::string& key, const std::string& value) override { Calls.push_back(key + "=" + value); }

    // From here on, the overrides do nothing and leave no entry in Calls, so a tracker that uses
    // them does not change the expected list.
    void Initialize(Action<>) override {}
    void AddInitializeListener(Action<CloudPlatformStatus>) override {}
    void AddUserIdSetupListener(Action<const std::string&>) override {}
    void AddPreInitializeListener(Action<>) override {}
    void AddTakeDownListener(Action<>) override {}
    void TakeDown() override {}
    void TrackEvent(const Ref<Tamsel::Analytics::AnalyticsEvent>&) override {}
    void SetConversionDataListener(Ref<IAttributionCallbackListener>) override {}
    void SetAllCustomKeys(const OrderedMap<std::string, std::string>&) override {}
    Task<IAttributionResponse<std::string>> GenerateUserInviteLink(std::string, std::string,
                                                                   OrderedMap<std::string, std::string>) override {
        return {};
    }

    // One list for the three interfaces, so that the order of calls between different plug-ins can
    // be checked too.
    std::vector<std::string> Calls;
};

class TrackerTest : public TrackerFixture {
protected:
    // Builds a mission whose private name is number, pool and period: DailyMission(1) is reported
    // as "1_2_Daily", the 2 being the first constructor argument. Its prize is 50 coins, the base
    // for the sums in the reward test.
    static Ref<Mission> DailyMission(int number) {
        return New<Mission>(2, GameMode::Classic, number, "Play", 0, 3, New<Premio>(PremioType::Coins, 50), false,
                            false, 1, PeriodoType::Daily, TimeSpan::FromHours(1));
    }
};

// Covers two rules of start-up: a plug-in that throws is logged without failing Initialize(), and
// an event raised early is held back, not lost, until the user ID has been set.
TEST_F(TrackerTest, BootsWithoutTheCloudPlatformAndReleasesEventsOnceThePlayerIsKnown) {
    const auto plugins = New<Plugins>();
    // The same object is registered under three type keys, which is what brings the calls into one
    // Calls list.
    Bench.Utils.PluginManagers = {{typeid(ICloudPlatformManager), plugins},
                                  {typeid(IAttributionManager), plugins},
                                  {typeid(ICrashReportingManager), plugins}};
    Launch();
    ConsoleCapture console;
    // Raised before initialisation on purpose: it must still be missing after Initialize() and
    // appear once the user ID is set.
    Tracker->player_created();
    EXPECT_TRUE(Bench.Await(Tracker->Initialize()).Ok);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("No cloud platform.")));
    EXPECT_TRUE(Game->PauseListener == Tracker);
    EXPECT_THAT(Sent(), IsEmpty());

    Tracker->InitializeAnalyticsAndAttributionAndSetUserId();
    // This call and the next two become custom keys for crash reporting and send no event, which
    // is why player_created stands alone at the end.
    Tracker->webview_version("Web/1");
    Tracker->http_user_agent_version("Http/2");
    Tracker->xp_road_info(New<XpRoadConfig>());
    const std::string id = Game->Player->Id.ToString();
    EXPECT_THAT(plugins->Calls, ElementsAre("cloud " + id, "attribution " + id, "WebviewInfo=Web/1", "HTTPInfo=Http/2",
                                            "XpRoadEnabled=False"));
    EXPECT_THAT(Sent(), ElementsAre("player_created"));
}

// A sink that throws must not reach the caller. The error carries the service and event name, and
// the ad is counted even though its event failed, so later milestones do not shift.
TEST_F(TrackerTest, LogsAFailingSinkUnderTheEventsNameAndStillCounts) {
    ConsoleCapture console;
    Sink->Fails = true;
    Tracker->ad_show();

    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("AnalyticsEventsService.ad_show")));
    EXPECT_EQ(Tracker->EventsCount()->AdsCount, 1);
}

TEST_F(TrackerTest, ReportsTheSession) {
    const auto push = New<QuilloNotification>();
    push->Type = NotificationType::PartidaTurno;
    // Two calls but one loading_long: exactly 7 seconds is still within the limit, and one
    // millisecond more passes it.
    Tracker->TrackLoadingTime(TimeSpan::FromSeconds(7));
    Tracker->TrackLoadingTime(TimeSpan::FromSeconds(7.001));
    Tracker->loading_end(12, false);
    Tracker->session_begin();
    Tracker->push_session_begin(push);
    Tracker->DidPause();
    Bench.Clock.Advance(TimeSpan::FromSeconds(125));
    Tracker->DidResume();
    // Without a player, a pause is still reported, with -1 in place of the number of lives. The
    // calls below also have to work with no player.
    Game->Player = nullptr;
    Tracker->DidPause();
    Tracker->cmp_response("101", "010");
    Tracker->monitor_performance("boot", "config", 90);

    EXPECT_THAT(Sent(), ElementsAre("loading_long", "loading_end time_elapsed=12 consent_shown=False",
                                    "session_begin league=1 rank=12 current_coins=100 friends_qtd=7 current_gems=10",
                                    "push_session_begin push_id=1001 league=1 rank=12 current_coins=100 friends_qtd=7",
                                    "app_to_background player_lifes=5", "app_to_foreground background_time=5",
                                    "app_to_background player_lifes=-1",
                                    "cmp_response cmp_purpose_consents=101 cmp_purpose_legitimate_interests=010",
                                    "monitor_performance category=boot name=config duration=90"));
}

// Pins how choices are written. Game modes go out as numbers (SecretWord is 5, Unknown is -1),
// while screens, buttons and modal options go out as enum names, so renaming one of those
// enumerators changes the reported data.
TEST_F(TrackerTest, ReportsWhatWasChosenOnAScreen) {
    Tracker->follow_us("Instagram");
    Tracker->info_button_clicked(InfoOnboardingModalType::LigaGeral);
    Tracker->gameplay_tutorial_completed(GameMode::SecretWord);
    Tracker->trash_clicked(GameMode::Unknown);
    Tracker->invite_friends(Screen::InviteFriendsTutorial);
    Tracker->modal_fb_clicked(FacebookConnectOptions::Facebook);
    Tracker->modal_empty_lives(EmptyLivesModalOptions::Loja);
    Tracker->modal_no_ads_clicked(NoAdsModalOptions::Comprar);
    Tracker->xp_road_opened(OriginXpRoad::Perfil, Game->Player);
    // This flag is written as 0, unlike consent_shown in loading_end, which is written as False.
    Tracker->home_card_clicked(HomeOfferCardType::Rwd_lives, false);
    // The feature picks the event name and the flag picks the option: false gives Fechar, true
    // gives the name of the feature, as with PalavraSecreta below.
    Tracker->modal_feature_unlocked(FeatureType::Marathon, false);
    Tracker->modal_feature_unlocked(FeatureType::PalavraSecreta, true);
    // Accepted without an event: the expected list ends at modal_secret_word. Ranking, by
    // contrast, is refused with an exception and sends nothing either.
    Tracker->modal_feature_unlocked(FeatureType::Missoes, true);
    EXPECT_THROW(Tracker->modal_feature_unlocked(FeatureType::Ranking, true), ArgumentOutOfRangeError);

    EXPECT_THAT(
        Sent(),
        ElementsAre("follow_us social_media=Instagram", "info_button_clicked info_button=LigaGeral",
                    "gameplay_tutorial_completed game_mode=5 level=3 current_coins=100", "trash_clicked game_mode=-1",
                    "invite_friends origin=InviteFriendsTutorial", "modal_fb_clicked modal_options=Facebook",
                    "modal_empty_lives modal_options=Loja", "modal_no_ads_clicked modal_options=Comprar",
                    "xp_road_opened origin=Perfil level=3", "home_card_clicked card_type=Rwd_lives event_completed=0",
                    "modal_marathon modal_options=Fechar", "modal_secret_word modal_options=PalavraSecreta"));
}

// League and rank in these events are those of the current player, even where the event is about
// someone else, as in add_friend for Bia.
TEST_F(TrackerTest, ReportsFriendsProfilesAndLeagues) {
    const auto bia = Samples::Player("Bia");
    bia->Id = Id("bia");
    const auto added = New<Friend>();
    added->Player = bia;
    const auto result = New<LigaResultado>();
    // Differs from the player's rank of 12, so ranking_finished shows that final_position comes
    // from the result and not from the rank.
    result->Posicao = 2;
    Tracker->add_friend(added, TipoAmizadeAnalyticsIdentifier::Facebook);
    Tracker->report_user(bia, ReportReason::Outro);
    Tracker->profile_opened(Game->Player);
    Tracker->profile_edited("Ana", New<AvatarIdentificavel>(Id("fox"), "https://example.com/fox.png"));
    Tracker->profile_view_statistics(GameMode::Marathon);
    Tracker->ranking_entered();
    Tracker->ranking_finished(result);
    Tracker->ranking_started();
    // Prize takes coins, gems and XP in that order, so this is 8 gems and 60 XP. No result is
    // passed here, and final_position is the player's rank, 12.
    Tracker->ranking_reward_received(Prize(0, 8, 60));

    EXPECT_THAT(
        Sent(),
        ElementsAre("add_friend friend_source=5 friend_name=Bia friend_id=bia league=1 rank=12",
                    "report_user reported_player_id=bia player_report_reason=5", "profile_opened profile_type=1",
                    "profile_edited name_edit=False avatar_id=fox facebook=True", "view_statistics game_mode=2",
                    "ranking_entered league=1 rank=12", "ranking_finished league=1 rank=12 final_position=2",
                    "ranking_started league=1 rank=12",
                    "ranking_reward_received league=1 final_position=12 gems_earned=8 xp_earned=60"));
}

// Checks both the content of purchase events and their destination flags, SendToAttribution and
// SendToBi. One call may send several events: shop_plan also sends currency_received for the 80
// gems.
TEST_F(TrackerTest, ReportsAPurchaseToWhomEachEventConcerns) {
    const auto product = New<Product>();
    product->Id = "quillo.gems.pack2";
    // Attribution revenue is 70% of this price: 4.99 × 0.7 = 3.493. The full 4.99 is still sent as
    // gross_revenue and as purchase_revenue.
    product->Price = Decimal::Parse("4.99");
    product->IsoCurrencyCode = "EUR";
    product->Gemas = 80;
    Tracker->shop_plan(product, Screen::Shop, "T1");
    // The event name is built from the product ID without its first part and its dots:
    // "quillo.gems.pack2" gives "shop_plan2_gemspack2". The origin is the number of the screen
    // here, not its name.
    Tracker->shop_plan2_product(product, Screen::Shop);
    Tracker->iap_purchased(product, Screen::Shop, PurchaseSource::HomeCard, "T1");
    Tracker->in_app_purchase_firebase(product);
    Tracker->shop_offer(product, Screen::OfferModal, true);
    // The value becomes part of the event name, rev_12, and there are no parameters.
    Tracker->ConversionSchemaRevenue(12);

    // Shortens the destinations to letters: A for attribution, B for BI, AB for both.
    const auto flags = [](const auto& event) {
        return std::string(event->SendToAttribution ? "A" : "") + (event->SendToBi ? "B" : "");
    };
    // Reads the sink directly, as the flags are not part of the text from Sent(), and does so
    // before Sent() empties the events. The first A and B are the two events of shop_plan.
    EXPECT_THAT(Lists::Select(Sink->Events, flags), ElementsAre("A", "B", "A", "B", "B", "AB", "AB"));
    // EXPECT_EQ compares doubles exactly, so the revenue has to be worked out without a binary
    // rounding error.
    EXPECT_EQ(Sink->Events[0]->Parameters().At("af_revenue").DoubleValue, 3.493);
    // The JSON parameters are compared character by character: currency_received puts its amounts
    // in quotes, while iap_purchased writes them as bare numbers.
    EXPECT_THAT(
        Sent(),
        ElementsAre("shop_plan origin=Shop product_id=quillo.gems.pack2 af_currency=EUR af_revenue=3.493 "
                    "gross_revenue=4.99 coins_received=0 gems_received=80",
                    "currency_received currency_type=Gems currency_amount=80 item_origin=Shop "
                    R"(user_extra_params={"current_coins" : "100", "current_gems" : "10", "current_lives" : "5"} )"
                    R"(extra_params={"game_mode" : "-1"})",
                    "shop_plan2_gemspack2 origin=25 product_id=quillo.gems.pack2 coins_received=0 gems_received=80",
                    "iap_purchased purchase_transaction_id=T1 purchase_currency=EUR purchase_revenue=4.99 "
                    "purchase_source=HomeCard purchase_item_type=gems product_id=quillo.gems.pack2 "
                    R"(user_extra_params={"origin" : "Shop", "coins_received" : 0, "gems_received" : 80, "level" : 3, )"
                    R"("liga" : "Bronze", "rank" : 12, "current_coins" : 100, "current_gems" : 10})",
                    "in_app_purchase_firebase product_id=quillo.gems.pack2 price=4.99 currency=EUR quantity=1 "
                    "subscription=0 free_trial=0 introductory_price=4.99",
                    "shop_offer product_id=quillo.gems.pack2 shop_offer_source=OfferModal shop_offer_accepted=1",
                    "rev_12"));
}

// The tracker is restarted before every ad, so the milestones can be reached only if the count
// outlives a restart.
TEST_F(TrackerTest, SendsTheAdMilestonesOfEachCountAcrossRestarts) {
    // Suffixes expected at chosen counts, repeating ones first and in rising order, then the
    // one-time one. At 30, both 10 and 30 divide the count and 30_once is due; at 40, 10 and 20
    // divide it and no one-time event exists. The empty entry for 11 checks that an ordinary count
    // sends ad_show alone.
    const std::map<int, std::vector<std::string>> milestones = {
        {5, {"5_once"}},
        {10, {"repeat_10", "10_once"}},
        {11, {}},
        {30, {"repeat_10", "repeat_30", "30_once"}},
        {40, {"repeat_10", "repeat_20"}},
        {75, {"75_once"}},
        {100, {"repeat_10", "repeat_20", "repeat_50", "repeat_100", "100_once"}},
    };
    for (int count = 1; count <= 100; ++count) {
        Start();
        Tracker->ad_show();
        const auto sent = SentNames();
        // Counts outside the table are not checked, but their ad has been shown and their events
        // read by now, so neither the count nor the next comparison is disturbed.
        if (!milestones.contains(count)) continue;
        std::vector<std::string> expected{"ad_show"};
        for (const std::string& name : milestones.at(count)) expected.push_back("ads_anywhere_" + name);
        EXPECT_EQ(sent, expected) << count;
    }

    // Six rewarded ads give a single rwd_3: it does not come again at the sixth, and there is no
    // plain event per ad.
    for (int i = 0; i < 6; ++i) Tracker->ad_rwd_show();
    EXPECT_THAT(SentNames(), ElementsAre("rwd_3"));
}

// A mission is reported when it first appears in the list, not on every view. What has been seen
// survives a restart, but is forgotten once the mission leaves the list.
TEST_F(TrackerTest, ReportsAMissionAsSeenOnceWhileItStaysInTheList) {
    const auto first = DailyMission(1);
    const auto second = DailyMission(2);
    const auto collected = DailyMission(3);
    // A mission whose prize has been taken is left out, so the first view reports mission 1 alone.
    collected->PremiacaoRetirada = true;
    Tracker->mission_viewed({first, collected});
    EXPECT_THAT(
        Sent(),
        ElementsAre("mission_viewed mission_private_name=1_2_Daily mission_type=Daily mission_slot=1 mission_pool=2"));

    Start();
    // Mission 1 is known from before the restart, so just mission 2 is reported. The next list
    // drops mission 1, and its return in the third makes it new again; mission 2 stayed throughout
    // and is not repeated.
    Tracker->mission_viewed({first, second});
    Tracker->mission_viewed({second});
    Tracker->mission_viewed({first, second});
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("name=2_2_Daily"), HasSubstr("name=1_2_Daily")));
}

// Doubling applies to the earned amounts, 50 coins to 100, while currency_received keeps the base
// amount of 50.
TEST_F(TrackerTest, DoublesWhatWasEarnedButNotTheCurrencyReceived) {
    const auto mission = DailyMission(1);
    mission->SetDoubleRewardCollected();
    Tracker->mission_reward_collected(mission);
    // The doubled state stays on the mission when its prize is replaced, so 20 XP is reported as
    // 40. XP is not a currency here and brings no currency_received.
    mission->Premio = New<Premio>(PremioType::Xp, 20);
    Tracker->mission_reward_collected(mission);
    // 30 coins are reported as 60, again without a currency_received event.
    Tracker->daily_reward_collected(true, true, Prize(30, 0, 0));

    EXPECT_THAT(
        Sent(),
        ElementsAre("mission_reward_collected mission_private_name=1_2_Daily mission_pool=2 mission_type=Daily "
                    "mission_reward_double=True gems_earned=0 coins_earned=100 xp_earned=0",
                    StartsWith("currency_received currency_type=Coins currency_amount=50 item_origin=Missao "),
                    EndsWith("coins_earned=0 xp_earned=40"),
                    "daily_reward_collected daily_reward=True daily_reward_double=True gems_earned=0 coins_earned=60"));
}

TEST_F(TrackerTest, ReportsProgressThroughMissions) {
    // The mission number is left unset, hence the leading 0 in "0_4_Weekly".
    const auto done = New<MissionProgresso>();
    done->PoolNumero = 4;
    done->MissionType = "Weekly";
    Tracker->mission_completed(done);
    // The old mission comes first and the new one second, but the event leads with the new one:
    // mission_private_name is 2_2_Daily and swapped_private_name is 1_2_Daily.
    Tracker->mission_swapped(DailyMission(1), DailyMission(2));
    const auto track = New<MissionMilestone>();
    track->SecondPrize = New<MissionMilestonePrize>(6);
    track->ThirdPrize = New<MissionMilestonePrize>(9);
    // The stage is chosen by comparing progress with the second and third prizes, limits included:
    // 5 is below 6 and gives Primeiro, 6 gives Segundo, 9 gives Terceiro.
    for (const int progress : {5, 6, 9}) {
        track->Progresso = progress;
        // The prize is set just for the last step, so the first two send no currency_received and
        // the third sends one for 3 gems.
        if (progress == 9) track->Premiacao = Prize(0, 3, 0);
        Tracker->mission_progress_achieved(track);
    }

    EXPECT_THAT(
        Sent(),
        ElementsAre("mission_completed mission_private_name=0_4_Weekly mission_pool=4 mission_type=Weekly",
                    "mission_swapped mission_private_name=2_2_Daily mission_pool=2 mission_type=Daily "
                    "swapped_private_name=1_2_Daily swapped_mission_pool=2",
                    EndsWith("mission_progress=Primeiro"), EndsWith("mission_progress=Segundo"),
                    EndsWith("mission_progress=Terceiro"), HasSubstr("currency_amount=3 item_origin=MissaoMarco")));
}

TEST_F(TrackerTest, ReportsCollectiblesAndTheFirstUnlockedItem) {
    const auto theme =
        New<Collectible>(Id("night"), "night_theme", "Night", CollectibleType::Theme, CollectibleStatus::Disponivel,
                         New<CollectibleUnlockMethod>(), std::vector<CollectibleFlag>(), true);
    const auto list = New<CollectibleList>();
    list->Themes = {theme};
    // The 40 in gems_spent is 50 less 10. As the expense is in gems, coins_spent stays 0.
    Tracker->collectible_unlocked(New<Despesa>(true, 50, 10, DespesaType::Gems, Game->Player->Bank), theme, list);
    Tracker->collectible_equipped(theme, list);
    // Both events must end with the same description of the collectible, with the owned and
    // purchased counts taken from a list of one theme.
    const std::string owned = "collectible=night_theme collectible_type=1 collectible_owned=1 collectible_purchased=1";
    EXPECT_THAT(Sent(), ElementsAre("collectible_unlocked coins_spent=0 gems_spent=40 " + owned,
                                    "collectible_equipped " + owned));

    ConsoleCapture console;
    const auto avatar = New<AvatarIdentificavel>(Id("fox"), "https://example.com/fox.png");
    // The order of the items is category, collectible, avatar. The auto pack lets a call pass
    // nullptr for a missing one, since its own type is kept and converts to any of the pointer
    // types.
    const auto unlock = [&](FeatureType feature, auto... items) {
        Tracker->item_unlocked(Screen::XpRoad, Game->Player, GameMode::Ladder, feature, items...);
    };
    // The calls run down the order of precedence: a known feature wins even with a theme present,
    // then category, then collectible, then avatar. Zen is reported as a GameMode, AbaEventos as a
    // Feature.
    unlock(FeatureType::Zen, nullptr, theme, nullptr);
    unlock(FeatureType::AbaEventos, nullptr, nullptr, nullptr);
    unlock(FeatureType::Unknown, Category("fruit"), theme, avatar);
    unlock(FeatureType::Unknown, nullptr, theme, avatar);
    unlock(FeatureType::Unknown, nullptr, nullptr, avatar);
    // With nothing to report, no event is sent and an error is logged instead, so six calls give
    // five events.
    unlock(FeatureType::Unknown, nullptr, nullptr, nullptr);

    EXPECT_THAT(
        Sent(),
        ElementsAre("item_unlocked item_type=GameMode item_id=Zen item_origin=XpRoad level=3 "
                    R"(user_extra_params={"current_coins" : 100, "current_gems" : 10, "current_lives" : 5} )"
                    R"(extra_params={"game_mode" : 1})",
                    HasSubstr("item_type=Feature item_id=AbaEventos"), HasSubstr("item_type=Categoria item_id=fruit"),
                    HasSubstr("item_type=Colecionavel item_id=night_theme"),
                    HasSubstr("item_type=Avatar item_id=fox")));
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("sem item desbloqueado")));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
