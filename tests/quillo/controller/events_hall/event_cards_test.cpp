/*
 * Checks the ladder, daily prize and marathon cards one by one on a plain screen, and then the
 * events hall that puts them together. The helpers build a domain summary, instantiate the card's
 * template and call Init with callbacks that record into Entered and Refreshes. The tests let time
 * pass with Advance and read the card through its named children. The hall test goes through the
 * real navigation screen instead and looks at the order and the number of the cards it made.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/console.h"
#include "engine/controls/button.h"
#include "quillo/controller/events_hall/daily_prize_card_controller.h"
#include "quillo/controller/events_hall/events_hall_scene_data.h"
#include "quillo/controller/events_hall/events_hall_tab_page_controller.h"
#include "quillo/controller/events_hall/ladder_item_controller.h"
#include "quillo/controller/events_hall/marathon_card_controller.h"
#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/marathon/marathon.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/view/events_hall/events_hall_card_views.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

// The game boots at this level, so a feature set to PlayerLevel + 1 is locked and one set to 1 is
// open.
constexpr int PlayerLevel = 6;

class EventCardsTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(PlayerLevel);
        Screen = OpenPlainScreen();
    }

    Handle<Engine::IAudioManager> Audio() const { return Screen->GetManager<Engine::IAudioManager>(); }
    Ref<PlayerLocal> Player() const { return App().GetService<Service::IAccountService>()->PlayerLocal(); }

    static Ref<Feature> FeatureAt(int level) {
        return New<Feature>(Feature{.Type = FeatureType::Arcade, .LevelDesbloqueio = level});
    }

    // Step and round both count from 1 and name where the player stands now. The notification flag
    // is set for every ladder made here, so a badge of 0 has to come from the card itself.
    static Ref<LadderResumo> Ladder(int steps, int rounds, int step, int round, bool complete = false) {
        const auto challenger = New<ChallengerResumo>(Guid::NewGuid(), "", "");
        const auto current = New<StepResumo>(challenger, LadderStepStatus::Atual, step, round);
        return New<LadderResumo>(Guid::NewGuid(), Guid::NewGuid(), current, complete, "The Inkwell Cup", steps, rounds,
                                 TimeSpan::FromDays(2), TimeSpan::Zero(), /*iniciada=*/false,
                                 /*shouldShowNotification=*/true);
    }

    // Entering the ladder stores it in Entered, and a request to rebuild the hall raises
    // Refreshes, so a test can check either after the card has run for a while.
    Handle<LadderItemController> LadderCard(const Ref<LadderResumo>& ladder, int unlockLevel = 1) {
        const auto card = Instantiate<LadderItemController>("templates/events_hall/ladder_card", Screen);
        card->Init(
            ladder, [this](Ref<LadderResumo> entered) { Entered = entered; }, [this] { ++Refreshes; }, 1, Audio(),
            App().GetService<Service::IImageFetcherService>(), Player(), FeatureAt(unlockLevel));
        return card;
    }

    // The last callback fails the test if it runs, since no test here taps the collect button. The
    // goal is always 3 rounds for 75 coins; only status and time differ.
    Handle<DailyPrizeCardController> DailyCard(DailyGoalStatus status, TimeSpan remaining) {
        const auto goal =
            New<DailyGoal>(remaining, status, New<Goal>(GoalItemType::Rodada, 3), New<Premio>(PremioType::Coins, 75));
        const auto card = Instantiate<DailyPrizeCardController>("templates/events_hall/daily_card", Screen);
        card->Init(
            goal, App().GetService<Service::IDailyGoalService>(), App().GetService<Service::IQuilloAnalyticsService>(),
            Screen->GetManager<Tamsel::Engine::LoadingManager>(), Screen->GetManager<Tamsel::Engine::AlertManager>(),
            Audio(), 0, [this] { ++Refreshes; }, [](auto, auto, auto) { ADD_FAILURE() << "Nothing was collected."; });
        return card;
    }

    // Asks for the object's own active flag and ignores its parents, so a child can count as shown
    // inside a hidden parent.
    static bool Shows(const AnyObject& card, std::string_view path) { return card->FindChild(path)->IsActiveSelf(); }
    static int Badge(const AnyObject& card) {
        return card->FindChild("Badge")->GetComponent<CircleNotificationController>()->CurrentNotificationAmount();
    }

    Handle<NavigableScene> Screen;
    Ref<LadderResumo> Entered;
    int Refreshes = 0;
};

TEST_F(EventCardsTest, ALadderCardFillsItsBarWithTheRoundsWon) {
    struct Case {
        int Step, Round;
        int Filled;
        bool LeftBorder, Pointer, PrizeBox, RightBorder;
    };
    // The bar counts the rounds already won: (step - 1) * rounds + (round - 1). Step 2, round 2
    // gives 3 + 1 = 4 of 9. Step 3, round 4 gives 6 + 3 = 9, so a round one past the last stands
    // for a finished ladder.
    for (const Case& c : {Case{1, 1, 0, false, false, true, false}, Case{2, 2, 4, true, true, true, false},
                          Case{3, 4, 9, true, false, false, true}}) {
        const auto card = LadderCard(Ladder(3, 3, c.Step, c.Round));
        const auto bar = card->FindChild("Progress")->GetComponent<View::LadderCardProgressBarView>();
        SCOPED_TRACE(c.Filled);
        EXPECT_EQ(bar->TotalRounds(), 9);
        EXPECT_EQ(bar->RoundIndex(), c.Filled);
        EXPECT_EQ(Shows(card, "LeftBorder"), c.LeftBorder);
        EXPECT_EQ(Shows(card, "StepPointer"), c.Pointer);
        EXPECT_EQ(Shows(card, "PrizeBox"), c.PrizeBox);
        EXPECT_EQ(Shows(card, "RightBorder"), c.RightBorder);
        // The summary is made with complete set to false, so the bar must judge by the rounds
        // alone that the ladder is done.
        EXPECT_EQ(bar->LadderCompleted(), c.RightBorder);
    }
}

TEST_F(EventCardsTest, ALadderCardMarksEachStepAndOpensItsLadder) {
    // Made complete although the player stands at its first round, which leads to the "Climb
    // again" text.
    const auto ladder = Ladder(4, 3, 1, 1, /*complete=*/true);
    const auto card = LadderCard(ladder);
    Advance(1);

    const auto steps = card->FindChild("Steps");
    ASSERT_EQ(steps->ChildCount(), 4);
    EXPECT_EQ(TextOf(steps->Child(3), "Number"), "4");
    EXPECT_EQ(TextOf(card, "Title"), "The Inkwell Cup");
    EXPECT_EQ(TextOf(card, "Body"), "Climb again");
    EXPECT_EQ(Badge(card), 1);
    EXPECT_TRUE(Shows(card, "NewCard/Sparkles"));

    Tap(card);
    Advance(1);
    // Compares with the very summary passed in, so the card has to hand its own ladder to the
    // callback.
    EXPECT_EQ(Entered, ladder);
}

TEST_F(EventCardsTest, ALockedLadderCardNeitherShinesNorCountsNorOpens) {
    // This ladder asks for a notification as well, but the lock wins: the badge stays at 0 and the
    // sparkles stay off.
    const auto card = LadderCard(Ladder(3, 3, 1, 1), PlayerLevel + 1);
    Advance(1);

    EXPECT_EQ(Badge(card), 0);
    EXPECT_FALSE(Shows(card, "NewCard/Sparkles"));
    EXPECT_TRUE(Shows(card, "Locked"));
    EXPECT_FALSE(card->GetComponent<Button>()->Interactable());
    EXPECT_EQ(TextOf(card, "UnlockText"), "Unlocks at level 7");
}

TEST_F(EventCardsTest, WhatTheLockCoversIsNotDrawnUntilTheCardOpens) {
    const auto card = LadderCard(Ladder(3, 3, 1, 1), PlayerLevel + 1);
    Advance(1);
    // Unlike Shows, this also needs all the parents to be active, because a part can be hidden
    // through the object that holds it.
    const auto drawn = [&card](std::string_view path) { return card->FindChild(path)->IsActiveInHierarchy(); };
    for (const std::string_view covered : {"Art", "Title", "Body", "TimeLeft", "Progress", "NewCard"}) {
        EXPECT_FALSE(drawn(covered)) << covered << " would show through the lock as the card fades in.";
    }
    EXPECT_TRUE(drawn("Locked/UnlockText"));
    // The badge object stays active under the lock, though its count is 0.
    EXPECT_TRUE(drawn("Badge"));

    // No time passes between this call and the checks, so the parts have to be back as soon as
    // Unlock returns.
    card->GetComponent<UnlockableFeatureCardController>()->Unlock();
    for (const std::string_view shown : {"Art", "Title", "Body", "TimeLeft", "Progress", "NewCard"}) {
        EXPECT_TRUE(drawn(shown)) << shown;
    }
    EXPECT_FALSE(drawn("Locked"));
    EXPECT_FALSE(drawn("Head")) << "What was hidden before the lock stays hidden.";
}

TEST_F(EventCardsTest, TheDailyCardShowsItsGoalByItsStatus) {
    using enum DailyGoalStatus;
    struct Case {
        DailyGoalStatus Status;
        int Badge;
        bool Button;
        std::string Text;
    };
    // An empty text means that the text is not compared, as for the status whose prize is waiting
    // to be collected.
    for (const Case& c :
         {Case{Disponivel, 0, false, "Play today's rounds to earn your prize."}, Case{Resgate, 1, true, ""},
          Case{Cooldown, 0, false, "All yours! Come back tomorrow for more."}}) {
        SCOPED_TRACE(EnumName(c.Status));
        const auto card = DailyCard(c.Status, TimeSpan::FromHours(3));
        Advance(1);
        EXPECT_EQ(Badge(card), c.Badge);
        EXPECT_EQ(Shows(card, "CollectButton"), c.Button);
        if (!c.Text.empty()) EXPECT_EQ(TextOf(card, "Text"), c.Text);
    }
    // Unknown has no collect state, and the conversion throws instead of choosing one.
    EXPECT_THROW(DailyPrizeCardController::ToCollectState(Unknown), ArgumentOutOfRangeError);
}

TEST_F(EventCardsTest, TheDailyCardRebuildsTheHallOnceItsTimeHasRunOut) {
    // A card whose time was over before it was shown must not ask for a rebuild. Otherwise each
    // new hall would make such a card again and be rebuilt without end.
    DailyCard(DailyGoalStatus::Cooldown, TimeSpan::FromSeconds(-5));
    Advance(3);
    EXPECT_EQ(Refreshes, 0);

    // Two seconds are left: none has asked after 1 second, and after 6 seconds exactly one request
    // has come. The count would be higher if the card asked again on every tick.
    DailyCard(DailyGoalStatus::Disponivel, TimeSpan::FromSeconds(2));
    Advance(1);
    EXPECT_EQ(Refreshes, 0);
    Advance(5);
    EXPECT_EQ(Refreshes, 1);
}

TEST_F(EventCardsTest, TheMarathonCardShowsWhatItsStatusAsks) {
    using enum MarathonResumoStatus;
    struct Case {
        MarathonResumoStatus Status;
        bool Score, Clock, Prize, Sparkles;
        std::string Title;
    };
    // The shoes and the prize box take turns, so the shoes have no column of their own and are
    // expected wherever the prize is not.
    for (const Case& c : {Case{NovoEvento, false, true, false, true, "A new Marathon!"},
                          Case{Jogavel, true, true, false, false, "Beat your best"},
                          Case{Resultado, false, false, true, true, "Marathon over!"}}) {
        SCOPED_TRACE(EnumName(c.Status));
        const auto marathon = New<MarathonResumo>(c.Status, 420, TimeSpan::FromHours(5), TimeSpan::Zero(), true);
        const auto card = Instantiate<MarathonCardController>("templates/events_hall/marathon_card", Screen);
        card->Init(marathon, [] {}, [] {}, 1, Audio(), FeatureAt(1), Player());
        Advance(1);
        EXPECT_EQ(Shows(card, "ScoreHolder"), c.Score);
        EXPECT_EQ(Shows(card, "ClockHolder"), c.Clock);
        EXPECT_EQ(Shows(card, "PrizeBoxHolder"), c.Prize);
        EXPECT_EQ(Shows(card, "RunningShoesHolder"), !c.Prize);
        EXPECT_EQ(Shows(card, "NewCard/Sparkles"), c.Sparkles);
        EXPECT_EQ(TextOf(card, "Title"), c.Title);
        // The score is written for every status, even when its holder is hidden.
        EXPECT_EQ(TextOf(card, "ScoreText"), "420");
        EXPECT_EQ(Badge(card), 1);
    }

    // With the time already below zero, the card hides its time and must leave the countdown
    // callback alone, which would fail the test if it ran.
    const auto over = New<MarathonResumo>(Resultado, 0, TimeSpan::FromSeconds(-1), TimeSpan::Zero(), false);
    const auto card = Instantiate<MarathonCardController>("templates/events_hall/marathon_card", Screen);
    card->Init(
        over, [] {}, [] { ADD_FAILURE() << "An event that is over has no countdown."; }, 1, Audio(), FeatureAt(1),
        Player());
    Advance(2);
    EXPECT_FALSE(Shows(card, "TimeLeft"));
    EXPECT_EQ(Badge(card), 0);
}

TEST_F(EventCardsTest, TheExplanationClosedByBackOnItsFirstPageStillCounts) {
    int closes = 0;
    // The callback counts how often the explanation reports its closing. Leaving by the back key
    // on the first page has to report it once, no more and no less.
    Screen->PushOverlay(New<EventsInfoTutorialSceneData>([&] { ++closes; }), true);
    const auto overlay = AwaitScreen("EventsInfoTutorial");
    EXPECT_FALSE(overlay.As<QuilloOverlayScene>()->CanBeClosedByDeeplink);

    overlay->OnBackClick();
    Advance(2);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(closes, 1);
}

class EventsHallTest : public GameFixture {};

// The order of the passes matters: the first boots the game with a ladder, and the second goes on
// in the same game without one. The switch is set before the boot or the refetch, so that the
// ladders are asked for under the new setting.
TEST_F(EventsHallTest, TheMarathonCardFollowsTheLaddersEvenWhenThereAreNone) {
    for (const bool ladders : {true, false}) {
        SCOPED_TRACE(ladders ? "a ladder" : "no ladder");
        Switch(ladders ? "ladders open" : "ladders none");
        if (ladders) {
            Boot(PlayerLevel);
        } else {
            // A fresh list, not the one the ladder service keeps for a while.
            App().GetService<Service::ILadderService>()->SetShouldUpdateAfterMatch(true);
        }
        // Starts listening before the hall is opened, as the line looked for below is logged while
        // the cards are made.
        ConsoleCapture console;
        AwaitScreen("Navigation")->Replace(New<NavigationSceneData>(NavigationIntent::EventsHall, SceneId::Events));
        // The old and the new screen are both called Navigation. Time has to pass before the next
        // wait, or it could find the screen that is being replaced.
        Advance(1);
        const auto navigation = AwaitScreen("Navigation");
        Advance(3);
        const auto page = navigation->GetComponentInChildren<EventsHallTabPageController>();
        ASSERT_TRUE(page);

        const auto holder = page->FindChild("Cards");
        // The holder has the ladder card first, if there is one, and the marathon card last. The
        // daily card sits elsewhere on the page.
        ASSERT_EQ(holder->ChildCount(), ladders ? 2 : 1);
        EXPECT_EQ(static_cast<bool>(holder->Child(0)->GetComponent<LadderItemController>()), ladders);
        EXPECT_TRUE(holder->Child(holder->ChildCount() - 1)->GetComponent<MarathonCardController>());
        EXPECT_TRUE(page->GetComponentInChildren<DailyPrizeCardController>()->IsActiveSelf());
        // The logged number includes the daily card, so it is one more than the children of the
        // holder: 2 + 1 = 3 with a ladder, 1 + 1 = 2 without.
        const std::string logged = ladders ? "Instanciados 3 cards" : "Instanciados 2 cards";
        EXPECT_TRUE(std::ranges::any_of(
            console.TakeInfos(), [&](const std::string& line) { return line.find(logged) != std::string::npos; }));
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
