/*
 * Merges a newer mission summary into one already held and watches which completions are
 * announced. The fixture subscribes to the shared event stream before each test and collects the
 * missions it hears of, so the tests can compare the flags on the held missions with the events
 * sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/mission/on_mission_completed.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;

class MissionMerge : public Test {
protected:
    // The goal is 5, so a progress of 5 also passes true as the last argument.
    static Ref<MissionPorPeriodoResumo> Period(int number, int progress, bool closed = false) {
        return New<MissionPorPeriodoResumo>(
            closed, std::vector{New<MissionProgresso>(3, number, "Play", progress, 5, progress == 5)});
    }

    void SetUp() override {
        Tamsel::Events::DomainEventsStream::GetStream<IOnMissionCompleted>().Subscribe(Bind(
            Listener, [this](const Ref<OnMissionCompleted>& event) { Completed.push_back(event->MissionProgresso); }));
    }

    Ref<Object> Listener = New<Object>();
    std::vector<Ref<MissionProgresso>> Completed;
    MissionResumo Held{Period(7, 4), Period(12, 1)};
    // Taken once from the held summary, after it in declaration order. Assertions through these
    // references prove that Update changes the existing missions in place and does not swap them.
    Ref<MissionProgresso> Daily = Held.Diaria->Missions[0];
    Ref<MissionProgresso> Weekly = Held.Semanal->Missions[0];
};

TEST_F(MissionMerge, AnnouncesACompletionOnce) {
    const auto newer = New<MissionResumo>(Period(7, 5), Period(12, 2));
    EXPECT_TRUE(Held.Update(newer));
    EXPECT_TRUE(Held.HasUpdate && Daily->HasProgress && Weekly->HasProgress);
    EXPECT_EQ(Held.MissaoParaColetar(), 1);
    // A null summary reports no change and also leaves the flags of the previous merge standing.
    EXPECT_FALSE(Held.Update(nullptr));
    EXPECT_TRUE(Held.HasUpdate);

    // Progress is equal this time, so the merge clears the update flags, but it still takes over
    // that the prize was withdrawn, and nothing remains to collect.
    newer->Diaria->Missions[0]->PremiacaoRetirada = true;
    EXPECT_FALSE(Held.Update(newer));
    EXPECT_FALSE(Held.HasUpdate || Daily->HasProgress || Daily->ColetarMissao());
    EXPECT_EQ(Held.MissaoParaColetar(), 0);
    // Two merges with a finished daily mission yield one event, which carries the newer mission.
    EXPECT_EQ(Completed, newer->Diaria->Missions);
}

// The closed daily period is skipped although it shows 5, while weekly goes from 1 to 2. In the
// second merge daily 1 is behind the held 4, and weekly 13 is not the held 12, so neither counts.
TEST_F(MissionMerge, IgnoresClosedPeriodsAndMissionsThatItDoesNotHold) {
    EXPECT_TRUE(Held.Update(New<MissionResumo>(Period(7, 5, true), Period(12, 2))));
    EXPECT_FALSE(Held.Update(New<MissionResumo>(Period(7, 1), Period(13, 5))));
    EXPECT_EQ(std::pair(Daily->Progresso, Weekly->Progresso), std::pair(4, 2));
    EXPECT_FALSE(Weekly->HasProgress);
    EXPECT_THAT(Completed, IsEmpty());
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
