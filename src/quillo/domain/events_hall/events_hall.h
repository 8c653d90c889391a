/*
 * Bundles the marathon, the ladders and the daily goal for display. The marathon and the goal are
 * required, while the list of ladders may be empty.
 */
#pragma once

#include <vector>
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class DailyGoal;
class LadderResumo;
class MarathonResumo;

/// Everything that the events tab shows.
class EventsHall {
public:
    EventsHall(Ref<MarathonResumo> marathon, std::vector<Ref<LadderResumo>> ladders, Ref<Domain::DailyGoal> dailyGoal)
        : Marathon(NotNull(marathon, "marathon")),
          Ladders(std::move(ladders)),
          DailyGoal(NotNull(dailyGoal, "dailyGoal")) {}

    // The members are const, so showing another marathon or goal takes a new hall.
    const Ref<MarathonResumo> Marathon;
    const std::vector<Ref<LadderResumo>> Ladders;
    const Ref<Domain::DailyGoal> DailyGoal;
};
using IEventsHall = EventsHall;

}  // namespace Velkor::Quillo::Domain
