/*
 * Decides which tutorials, announcements and home pop-ups are due for a player. The fixture ties
 * together one player, a configuration, an XP road that can be switched on, and a set of flags
 * whose listener counts saves. Tests change the shared player's level, bank or the road and then
 * ask the flags again. The clock is virtual because the profile reminder depends on the time since
 * it was last shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/config/global_config.h"
#include "quillo/domain/config/xp_road_config.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/tutorial/home_modals_priority.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "support/domain/config_samples.h"
#include "support/domain/samples.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;
using namespace Domain::Samples;

struct SaveCounter : ITriggerTutorialsListener {
    void SaveTutorial() override { ++Saves; }

    int Saves = 0;
};

class Tutorials : public Test {
protected:
    // The members declared below are already built when this body runs, so the flags and the
    // listener can be joined here.
    Tutorials() { Flags->SetListener(Store); }

    // Changes the shared player and returns it, so the level remains for later uses of Me in the
    // same test.
    Ref<PlayerLocal> AtLevel(int level) {
        Me->Level->CurrentLevel = level;
        return Me;
    }

    VirtualClock Time;
    // The name counts as one the player has not chosen, which keeps the profile reminder coming.
    Ref<PlayerLocal> Me = Player("Player123");
    Ref<XpRoadConfig> Road = New<XpRoadConfig>();
    Ref<Config> Settings = Configuration(Global(3, 6), Road);
    Ref<SaveCounter> Store = New<SaveCounter>();
    Ref<TriggerTutorials> Flags = New<TriggerTutorials>();
};

// Flags made from a player start as finished for what that level has outgrown: two at 5, a third
// at 8 and a fourth at 10. The report stays open at all the levels tried.
TEST_F(Tutorials, ANewInstallSkipsWhatThePlayerHasOutgrown) {
    const auto finishedAt = [&](int level) {
        const TriggerTutorials flags(AtLevel(level), Settings);
        return std::vector{flags.FinishedReveal, flags.FinishedSuggestionCards, flags.FinishedEventsTab,
                           flags.FinishedCollectiblesTab, flags.FinishedReport};
    };
    EXPECT_THAT(finishedAt(4), Each(false));
    EXPECT_THAT(finishedAt(5), ElementsAre(true, true, false, false, false));
    EXPECT_THAT(finishedAt(8), ElementsAre(true, true, true, false, false));
    EXPECT_THAT(finishedAt(10), ElementsAre(true, true, true, true, false));
}

TEST_F(Tutorials, NoScreenHasAnyDuringTheOnboarding) {
    const auto onboarding = New<OnboardingTutorial>(AtLevel(1));
    // Captures by reference, so after the flags are replaced below the same lambda asks the new
    // ones.
    const auto gates = [&] {
        return std::vector{Flags->CanShowOnRoundSetup(onboarding), Flags->CanShowOnLetterSelection(onboarding),
                           Flags->CanShowOnRound(onboarding), Flags->CanShowOnRoundResult(onboarding),
                           Flags->CanShowOnHome(onboarding)};
    };
    EXPECT_THAT(gates(), Each(false));
    onboarding->Finish();
    EXPECT_THAT(gates(), Each(true));
    // The onboarding is already over here, so it is the level 5 start that closes the four round
    // screens, while home still has something to show.
    Flags = New<TriggerTutorials>(AtLevel(5), Settings);
    EXPECT_THAT(gates(), ElementsAre(false, false, false, false, true));
}

TEST_F(Tutorials, FinishingOneSavesAndMayMakeTheNextDue) {
    // Shuffling all waits for the tutorial about shuffling one; finishing that one closes it and
    // opens the next.
    EXPECT_FALSE(Flags->CanShowShuffleAll());
    Flags->FinishShuffleOne();
    EXPECT_TRUE(Flags->CanShowShuffleAll() && !Flags->CanShowShuffleOne());
    Flags->FinishSecretWordGuide();
    // Finishing the guide also settles the one about the new power-up, yet it is saved once, so
    // the total is two.
    EXPECT_FALSE(Flags->CanShowSecretWordGuide() || Flags->CanShowSecretWordNewPowerUpGuide());
    EXPECT_EQ(Store->Saves, 2);

    // Reveal is due from 3 upwards, whereas the secret word report is due up to 5 and no longer at
    // 6.
    EXPECT_TRUE(!Flags->CanShowReveal(2) && Flags->CanShowReveal(3));
    EXPECT_TRUE(Flags->CanShowSecretWordReport(5) && !Flags->CanShowSecretWordReport(6));
}

TEST_F(Tutorials, AVerdictIsExplainedWhoeverGotIt) {
    const auto answers = [](Resultado mine, const Ref<Resposta>& theirs) {
        return New<CategoriaResposta>(Guid(), "Fruit", "Fruit", 1, false, New<Resposta>("Apple", mine, 0), theirs);
    };
    // The first row has no opponent answer, which must be tolerated. The rare verdict appears only
    // on the opponent's side of the second, so finding it proves that both sides are searched.
    const std::vector rows{answers(Resultado::Errado, nullptr),
                           answers(Resultado::Certo, New<Resposta>("Ackee", Resultado::Raro, 15))};
    const auto result = New<RodadaResultado>(Guid(), "A", 1, rows, TimeSpan(), TimeSpan(), TimeSpan(),
                                             ResultadoState::Derrota, 0, 15, nullptr);
    EXPECT_TRUE(Flags->CanShowWrong(result) && Flags->CanShowCorrect(result) && Flags->CanShowRare(result));
    // The report needs level 5 as well as a suitable result, so the same result gives false at 4.
    EXPECT_FALSE(Flags->CanShowHalf(result) || Flags->CanShowReport(result, AtLevel(4)));
    EXPECT_TRUE(Flags->CanShowReport(result, AtLevel(5)));
}

// Level 3 is the first that gets the reminder. After it, exactly 24 hours are still too few and
// one second more is enough.
TEST_F(Tutorials, TheProfileReminderComesOnceADayUntilThePlayerHasAName) {
    EXPECT_FALSE(Flags->CanShowProfile(AtLevel(2), Settings));
    EXPECT_TRUE(Flags->CanShowProfile(AtLevel(3), Settings));
    Time.Advance(TimeSpan::FromHours(24));
    EXPECT_FALSE(Flags->CanShowProfile(Me, Settings));
    Time.Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Flags->CanShowProfile(Player("Ana"), Settings));
    EXPECT_TRUE(Flags->CanShowProfile(Me, Settings));
    // Only the two positive answers were saved, so asking is not free of effects: a true answer
    // records the time, and a repeated question gets false.
    EXPECT_EQ(Store->Saves, 2);
}

TEST_F(Tutorials, ModesAreAnnouncedByTheXpRoadOrElseWhenLivesRunOut) {
    const auto feature = New<Feature>(FeatureType::Consensus, 4);
    const auto due = [&](int level) {
        // The elements of a braced list are evaluated from left to right, so the first one sets
        // the level on Me before the other two read it.
        return std::vector{Flags->CanShowConsensusUnlockedInfo(AtLevel(level), Settings, feature),
                           Flags->CanShowEventsTab(Me, Settings, nullptr),
                           Flags->CanShowLadderUnlockedInfo(Me, Settings, feature)};
    };
    EXPECT_THAT(due(6), ElementsAre(false, true, false));
    EXPECT_THAT(due(3), Each(false));
    // A default bank has no lives. At level 3 that alone makes the Consensus notice and the events
    // tab due, without the road.
    Me->Bank = New<PlayerBank>();
    EXPECT_THAT(due(3), ElementsAre(true, true, false));
    // With the road on, the feature's own level of 4 decides and the empty bank no longer matters.
    // The events tab is given no feature and stays false.
    Road->Enabled = true;
    EXPECT_THAT(due(3), Each(false));
    EXPECT_THAT(due(4), ElementsAre(true, false, true));
}

TEST_F(Tutorials, HomePopUpsFollowUnlockLevelsOnTheXpRoad) {
    using enum HomeModalsPriority::HomeModal;
    // Each feature gets a different unlock level, 20 plus its enum value, so a priority taken from
    // a level shows which feature it came from. Not const, because one is removed below.
    auto features = Lists::Select(EnumValues<FeatureType>(),
                                  [](FeatureType type) { return New<Feature>(type, 20 + static_cast<int>(type)); });
    // Builds a new table at each call, since the priorities are worked out from the road and the
    // features as they are then. It also checks that no pop-up is left without a priority.
    const auto priorities = [&] {
        const HomeModalsPriority table(features, Road);
        EXPECT_THAT(table.ModalsPriorityDict.Keys(),
                    UnorderedElementsAreArray(EnumValues<HomeModalsPriority::HomeModal>()));
        return std::vector{table.GetPriority(OngoingGames), table.GetPriority(EventsTabTutorial),
                           table.GetPriority(ArcadeUnlocked)};
    };
    EXPECT_THAT(priorities(), ElementsAre(2, 1, 22));
    Road->Enabled = true;
    // The events tutorial moves from 1 to its unlock level 23, while the arcade notice stays at 22
    // either way.
    EXPECT_THAT(priorities(), ElementsAre(13, 23, 22));
    std::erase_if(features, [](const auto& feature) { return feature->Type == FeatureType::AbaEventos; });
    // With the road on, the events tutorial needs the level of its feature, so removing that
    // feature is an error and gets no default.
    EXPECT_THROW(priorities(), InvalidOperationError);
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
