/*
 * Decides when a stored reminder is due again, the wait doubling with each showing that WasShown
 * counts.
 */
#include "quillo/domain/tutorial/timed_tutorial.h"

#include <algorithm>

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(TimedTutorial, (), Id, LastTimeShown, TimesShown, Type, Enabled);

TimedTutorial::TimedTutorial(TimedTutorialType type) : Type(type) {
    Id = Guid::NewGuid();
}

bool TimedTutorial::CanShow() const {
    constexpr int MostDoublings = 5;
    // TimesShown 0 gives 1 day, 3 gives 8, and 5 or more stays at 32.
    const int days = 1 << std::clamp(TimesShown, 0, MostDoublings);
    return Enabled && DateTime::Now() - LastTimeShown >= TimeSpan::FromDays(days);
}

void TimedTutorial::WasShown() {
    ++TimesShown;
    LastTimeShown = DateTime::Now();
}

}  // namespace Velkor::Quillo::Domain
