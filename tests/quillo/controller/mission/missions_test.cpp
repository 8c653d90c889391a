/*
 * Drives the missions panel, its tracker and cards, the progress toasts and the info modal inside
 * a booted game. The first fixture plays the host: its callbacks record prizes, info showings,
 * navigation intents and chest previews in vectors that the tests read back. No prize overlay
 * really opens there. The close callback that the panel hands over is stored, and a test must call
 * it to let the panel go on. Milestone progress lives in the mission service's list, so a test can
 * write to it and then ask the panel or the tracker to react.
 */
#include <gtest/gtest.h>

#include "base/console.h"

#include "engine/assets/assets.h"
#include "engine/controls/button.h"
#include "quillo/controller/mission/mission_card_controllers.h"
#include "quillo/controller/mission/mission_scene_data.h"
#include "quillo/controller/mission/mission_toast_controllers.h"
#include "quillo/controller/mission/missions_controller.h"
#include "quillo/controller/mission/progression_tracker_controllers.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/mission/missions_progress_views.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

/// The missions' panel on the navigation scene, with the host's actions counted.
class MissionsTest : public GameFixture {
protected:
    // Tests that click a card straight away need its mission complete. Those that need an open
    // mission copy one and clear Completed on the copy.
    void SetUp() override {
        Boot(12);
        Switch("missions complete");
        Navigation = AwaitScreen("Navigation").As<NavigationScene>();
        Content = Instantiate<MissionsController>("templates/missions/missions_content", Navigation);
        IMissionsContent::Actions actions{
            .CloseMissionsContentAction = [] {},
            .OpenPrizeScene =
                [this](Ref<PremiacaoRecebida> prize, Ref<Mission> mission, Action<> afterClose, bool golden) {
                    // Only the latest close callback is kept, so a test has to close one prize
                    // before the next arrives or the earlier callback is lost.
                    Prizes.push_back({prize, mission, golden});
                    AfterClose = afterClose;
                },
            .ShowMissionsInfo = [this](bool firstTime) { InfoShowings.push_back(firstTime); },
            .OpenShop = [] {},
            .OpenScene = [this](SceneNavigationIntent intent, Ref<NavigationIntentInfo>) { Intents.push_back(intent); },
            .OpenChestPrizeModal = [this](Ref<Premiacao>, bool golden,
                                          bool mystery) { Chests.push_back({golden, mystery}); },
        };
        Content->Init(Navigation, actions, Navigation->GetPersistentObject<Engine::BannerNotificationController>());
    }

    void Show() {
        Content->Show();
        Advance(3);
    }

    /// Closes the prize overlay that is open, as the host does.
    void ClosePrize() {
        // The stored callback is emptied before it is called. Closing one prize may bring up the
        // next, which stores a new callback, and clearing afterwards would wipe that one out. A
        // prize must be open when this is called.
        std::exchange(AfterClose, nullptr)();
        Advance(3);
    }

    // Gives the service's own milestone and not a copy, so what a test writes to it is what the
    // tracker and the panel read.
    Ref<MissionMilestone> Milestone() const {
        return App().GetService<Service::IMissionService>()->MissionList()->Milestone;
    }

    // The cards are looked up at each call, because collecting removes them. A vector kept from an
    // earlier call still holds the handles of cards that have since left.
    std::vector<Handle<MissionCardController>> DailyCards() const {
        return Content->FindChild("Daily")->GetComponent<MissionCardsHolderController>()->Cards();
    }

    // One call of OpenPrizeScene. A card's prize carries its mission, while a milestone's chest
    // comes with an empty Mission, which is how the tests tell the two apart.
    struct Shown {
        Ref<PremiacaoRecebida> Prize;
        Ref<Mission> Mission;
        bool Golden;
    };

    Handle<NavigationScene> Navigation;
    Handle<MissionsController> Content;
    std::vector<Shown> Prizes;
    Action<> AfterClose;
    std::vector<bool> InfoShowings;
    std::vector<SceneNavigationIntent> Intents;
    std::vector<std::pair<bool, bool>> Chests;
};

TEST_F(MissionsTest, TheFirstShowingExplainsTheMissionsAndTheInfoButtonDoesAgain) {
    Show();
    Content->FindChild("Tracker/InfoButton")->GetComponent<Engine::ButtonController>()->GetButton()->OnClick.Invoke();
    Advance(1);
    // The panel's own first showing passes true and the button passes false, so the order of the
    // two values matters as well as their number.
    EXPECT_EQ(InfoShowings, (std::vector{true, false}));
}

TEST_F(MissionsTest, AMilestonesChestOpensOnceThoughLaterPrizesLeaveItOnTheList) {
    Show();
    // The first milestone asks for three collected missions.
    for (int collected = 1; collected <= 4; ++collected) {
        // Daily cards are used up first and weekly ones fill in after them. The check for no daily
        // cards at the end therefore needs at most four of them.
        const auto weekly = Content->FindChild("Weekly")->GetComponent<MissionCardsHolderController>();
        (DailyCards().empty() ? weekly->Cards() : DailyCards()).front()->OnMissionCardClick();
        Advance(3);
        ASSERT_FALSE(Prizes.empty());
        ASSERT_TRUE(Prizes.back().Mission) << collected;
        ClosePrize();
        // Closing the third card's prize brings the chest without another click: three card prizes
        // and one chest make four. The chest has to be closed too before the fourth card is
        // collected.
        if (collected == 3) {
            ASSERT_EQ(Prizes.size(), 4u);
            EXPECT_FALSE(Prizes.back().Mission);
            EXPECT_FALSE(Prizes.back().Golden);
            EXPECT_TRUE(Prizes.back().Prize->PossuiPremios());
            ClosePrize();
        }
    }
    // The milestone still holds its prize after the fourth collection, yet the count is five: four
    // cards and one chest. A prize left in Premiacao must not open the chest a second time.
    EXPECT_EQ(Milestone()->Progresso, 4);
    EXPECT_TRUE(Milestone()->Premiacao);
    EXPECT_EQ(Prizes.size(), 5u);
    EXPECT_EQ(DailyCards().size(), 0u);
}

TEST_F(MissionsTest, TheLastMilestonesChestIsGolden) {
    Show();
    const auto milestone = Milestone();
    // Progress equal to the total puts the player on the last milestone, which is what turns the
    // chest golden. At three collected missions the same flag is false.
    milestone->Progresso = milestone->TotalMissions();
    milestone->Premiacao =
        New<PremiacaoRecebida>(std::vector{New<Premio>(PremioType::Coins, 5)}, std::vector<Ref<CollectibleResumo>>());
    // No card is collected here, so the panel is asked directly to show the prize that was just
    // put on the milestone.
    Content->TryShowMarcoPrize();
    Advance(3);
    ASSERT_EQ(Prizes.size(), 1u);
    EXPECT_TRUE(Prizes.back().Golden);
}

TEST_F(MissionsTest, TheTrackFillsByMilestoneAndOnlyChestsAheadOpenTheirPreview) {
    Show();
    const auto tracker = Content->FindChild("Tracker")->GetComponent<ProgressionTrackerController>();
    const auto units = Content->FindChild("Tracker")->GetComponentsInChildren<ProgressionUnitController>();
    ASSERT_EQ(units.size(), 3u);
    const auto missions = App().GetService<Service::IMissionService>();
    // The milestones lie at 3, 8 and 15 missions. Each unit fills over its own stretch, so at 5
    // the second one stands at (5 - 3) / (8 - 3) = 0.4. Fill stays at 1 beyond the end, as 20
    // shows. The marco is the last milestone reached but never less than 1, even at 0.
    const struct {
        int Progress;
        float First, Second, Third;
        int Marco;
    } cases[] = {{0, 0, 0, 0, 1}, {3, 1, 0, 0, 1},  {5, 1, 0.4f, 0, 1},
                 {8, 1, 1, 0, 2}, {15, 1, 1, 1, 3}, {20, 1, 1, 1, 3}};
    for (const auto& [progress, first, second, third, marco] : cases) {
        Milestone()->Progresso = progress;
        EXPECT_FLOAT_EQ(units[0]->GetFillPercentageByMission(missions), first) << progress;
        EXPECT_FLOAT_EQ(units[1]->GetFillPercentageByMission(missions), second) << progress;
        EXPECT_FLOAT_EQ(units[2]->GetFillPercentageByMission(missions), third) << progress;
        EXPECT_EQ(tracker->GetCurrentMarco(), marco) << progress;
    }

    // The loop left the progress at 20. At 8 the second milestone is exactly reached and the third
    // still lies ahead, which the balloon clicks below depend on.
    Milestone()->Progresso = 8;
    int completions = 0;
    tracker->UpdateMarcoWithNewProgress(missions, [&] { ++completions; });
    Advance(2);
    // The callback has to come exactly once for the whole update, not once for each unit that
    // fills.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(units[1]->GetComponent<View::MissionsProgress::ProgressionUnitView>()->UnitCompleted());
    EXPECT_EQ(TextOf(Content, "Tracker/Progress/ProgressText"), "8/15");

    // All three balloons are clicked, but the first two chests are already reached at 8 and stay
    // silent. Only the third reports, and as the last one it is golden.
    for (const auto& unit : units) unit->FindChild("Balloon")->GetComponent<Button>()->OnClick.Invoke();
    EXPECT_EQ(Chests, (std::vector<std::pair<bool, bool>>{{true, true}}));
}

TEST_F(MissionsTest, TwoCardsCollectedOneAfterTheOtherLeaveOneAllDoneCard) {
    Show();
    const auto daily = Content->FindChild("Daily");
    // Counts afresh at each call, so it sees cards that were added after the lambda was made.
    const auto allDone = [&] { return daily->GetComponentsInChildren<AllMissionsFinishedCardController>().size(); };
    // Each card is collected as soon as its prize arrives, the next while the last one's exit still plays.
    const auto awaitPrize = [&](const Handle<MissionCardController>& card) {
        // The count is taken before the click, so a prize that arrives during the click itself is
        // noticed too.
        const std::size_t shown = Prizes.size();
        card->OnMissionCardClick();
        return StepUntil([&] { return Prizes.size() > shown; });
    };
    const auto cards = DailyCards();
    ASSERT_GE(cards.size(), 2u);
    // Takes every card but the last, which is handled apart so that the overlap of the exits can
    // be checked first.
    for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
        ASSERT_TRUE(awaitPrize(cards[i]));
        // ClosePrize is avoided on purpose: it would advance the game and let this card's exit
        // finish before the next card is clicked.
        std::exchange(AfterClose, nullptr)();
    }
    const auto last = cards.back();
    ASSERT_TRUE(awaitPrize(last));
    // Guards the premise of the test. If the card before had already left, the two exits would not
    // overlap and the count at the end would prove nothing.
    ASSERT_TRUE(cards[cards.size() - 2]->IsActiveInHierarchy()) << "the exit before is already over";
    std::exchange(AfterClose, nullptr)();

    ASSERT_TRUE(StepUntil([&] { return !last->IsActiveInHierarchy(); }));
    // Gives a second all-done card time to appear, so the count does not pass merely because it
    // was taken too early.
    Advance(1);
    EXPECT_EQ(allDone(), 1u);
    EXPECT_TRUE(DailyCards().empty());
}

TEST_F(MissionsTest, ACompletedCardCollectsAndAnOpenOneLeadsToItsMode) {
    Show();
    const auto card = DailyCards().front();
    EXPECT_FALSE(card->FindChild("SwapButton")->IsActiveInHierarchy());

    // Each mode has its own destination, except that Unknown falls back to the classic opponent
    // choice.
    const struct {
        GameMode Mode;
        SceneNavigationIntent Intent;
    } cases[] = {{GameMode::Classic, SceneNavigationIntent::ChooseOpponentClassic},
                 {GameMode::Zen, SceneNavigationIntent::ChooseOpponentZen},
                 {GameMode::Marathon, SceneNavigationIntent::Marathon},
                 {GameMode::Ladder, SceneNavigationIntent::Events},
                 {GameMode::SecretWord, SceneNavigationIntent::SecretWord},
                 {GameMode::Consensus, SceneNavigationIntent::Consensus},
                 {GameMode::Unknown, SceneNavigationIntent::ChooseOpponentClassic}};
    for (const auto& [mode, intent] : cases) {
        // A fresh copy for each case keeps the changes off the mission that the card is showing.
        const auto open = New<Mission>(*card->CurrentMission());
        open->ModoJogo = mode;
        open->Completed = false;
        open->Progresso = 0;
        card->OnRefreshMission(open);
        EXPECT_TRUE(card->FindChild("SwapButton")->IsActiveInHierarchy());
        card->OnMissionCardClick();
        ASSERT_FALSE(Intents.empty());
        EXPECT_EQ(Intents.back(), intent) << EnumName(mode);
        // Only Consensus carries extra info. Unknown comes after it in the table, so the check
        // also shows that the info does not linger once the card gets another mission.
        EXPECT_EQ(static_cast<bool>(card->IntentInfo()), mode == GameMode::Consensus) << EnumName(mode);
    }
    // An open card navigates and must not collect, so none of the clicks above may have asked for
    // a prize.
    EXPECT_TRUE(Prizes.empty());
}

TEST_F(MissionsTest, ASwapWithTooFewCoinsOffersCoinsAndAsksTheServerNothing) {
    Show();
    const auto bank = App().GetService<Service::IAccountService>()->PlayerLocal()->Bank;
    // Spends all but five coins: with 100 in the bank, 95 go. The test holds as long as a swap
    // costs more than five.
    bank->Gastar(New<Custo>(CustoType::Coins, bank->Coins() - 5));
    // Requests made while the panel was opening must not count in the check for a swap request at
    // the end.
    Switch("forget");

    const auto mission = New<Mission>(*DailyCards().front()->CurrentMission());
    mission->Completed = false;
    int swaps = 0;
    Content->RefreshMission(mission, [&](Ref<Mission>) { ++swaps; });
    Advance(2);

    const auto alerts = Navigation->GetManager<Tamsel::Engine::AlertManager>();
    EXPECT_TRUE(alerts->GetComponentInChildren<NoCurrencyCoinsAlertController>());
    // The refusal must leave everything as it was: the five coins are still there, the swap
    // callback has not run and no request has gone out.
    EXPECT_EQ(bank->Coins(), 5);
    EXPECT_EQ(swaps, 0);
    EXPECT_FALSE(Switch("expect request missao/troca"));
}

TEST_F(MissionsTest, ASwapPricedInGemsOrAnAdIsNotSentWithoutTheGems) {
    Show();
    const auto bank = App().GetService<Service::IAccountService>()->PlayerLocal()->Bank;
    const auto missionConfig = App().GetService<Service::IConfigService>()->Config()->MissionConfig;
    const auto alerts = Navigation->GetManager<Tamsel::Engine::AlertManager>();
    const int gems = bank->Gems();
    // The gem price is one more than the player holds, so the shortage holds for whatever balance
    // the game starts with. An ad is not accepted as a price: it logs an error and offers nothing.
    const struct {
        CustoType Kind;
        int Amount;
        bool OffersGems;
        std::vector<std::string> Errors;
    } cases[] = {{CustoType::Gems, gems + 1, true, {}}, {CustoType::Ad, 1, false, {"Ad invalid type of despesa"}}};
    for (const auto& [kind, amount, offersGems, errors] : cases) {
        SCOPED_TRACE(EnumName(kind));
        ConsoleCapture console;
        // The price is changed on the shared config, so each case overwrites the one before it.
        missionConfig->CustoTrocar = New<Custo>(kind, amount);
        Switch("forget");
        int swaps = 0;
        Content->RefreshMission(DailyCards().front()->CurrentMission(), [&](Ref<Mission>) { ++swaps; });
        Advance(3);

        const auto offer = alerts->GetComponentInChildren<NoCurrencyGemsAlertController>();
        EXPECT_EQ(static_cast<bool>(offer), offersGems);
        // An offer left open would still be found among the alert manager's children in the next
        // case, which expects none.
        if (offer) offer->Close();
        EXPECT_EQ(bank->Gems(), gems);
        EXPECT_EQ(swaps, 0);
        EXPECT_FALSE(Switch("expect request missao/troca"));
        const auto logged = console.TakeErrors();
        // The sizes have to match before the loop below indexes both lists, hence an assertion
        // that stops the test.
        ASSERT_EQ(logged.size(), errors.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NE(logged[i].find(errors[i]), std::string::npos);
    }
}

// Toasts and the info modal do not need the missions panel, so these tests start from a plain
// screen.
class MissionScreensTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(12);
        Screen = OpenPlainScreen();
    }

    Ref<TriggerTutorials> Tutorials() const {
        return App().GetService<Service::ITutorialService>()->TriggerTutorials();
    }

    Handle<NavigableScene> Screen;
};

TEST_F(MissionScreensTest, AToastComesOncePerRiseOfProgress) {
    // The last argument sets HasProgress, which says whether the entry rose. The progress value
    // alone does not earn a toast.
    const auto entry = [](int progress, bool rose) {
        const auto progresso = New<MissionProgresso>();
        progresso->Titulo = "Play 2 classic matches";
        progresso->Progresso = progress;
        progresso->Total = 2;
        progresso->HasProgress = rose;
        return progresso;
    };
    const auto summary = New<MissionResumo>();
    summary->Diaria = New<MissionPorPeriodoResumo>();
    summary->Diaria->Missions = {entry(1, true), entry(0, false)};
    summary->Semanal = New<MissionPorPeriodoResumo>();
    summary->Semanal->Missions = {entry(2, true)};
    const auto audio = Screen->GetManager<Engine::IAudioManager>();

    const auto holder = Instantiate<MissionsToastsHolder>("templates/missions/toasts_holder", Screen);
    // A missing summary is accepted and gives no toasts. The next call shows that a summary with
    // risen entries gives none either while HasUpdate is unset.
    holder->Init(nullptr, [] {}, audio);
    EXPECT_FALSE(holder->HasProgress());
    holder->Init(summary, [] {}, audio);
    EXPECT_FALSE(holder->HasProgress());

    summary->HasUpdate = true;
    holder->Init(summary, [] {}, audio);
    EXPECT_TRUE(holder->HasProgress());
    // Three entries went in, two daily and one weekly, but one daily entry did not rise, which
    // leaves two toasts.
    EXPECT_EQ(holder->ChildCount(), 2);
    EXPECT_EQ(TextOf(holder->Child(1), "Entrance/Face/MissionTitleText"), "Play 2 classic matches");
    // The same summary comes a second time. The count must stay at two and not grow to four.
    holder->Init(summary, [] {}, audio);
    Advance(1);
    EXPECT_EQ(holder->ChildCount(), 2);
}

TEST_F(MissionScreensTest, OnlyTheInfoModalsFirstShowingCountsAsSeen) {
    // The order matters: a first showing marks the info as seen, so the showing that must leave it
    // unseen has to run before it.
    for (const bool firstTime : {false, true}) {
        Screen->PushOverlay(New<MissionsInfoModalSceneData>(firstTime), false);
        const auto modal = AwaitScreen("MissionsInfoModal");
        EXPECT_EQ(TextOf(modal, "ActionButton/Face/Lift/TextContent"), "Next");
        modal->OnBackClick();
        Advance(2);
        EXPECT_EQ(Tutorials()->CanShowMissionsInfo(), !firstTime);
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
