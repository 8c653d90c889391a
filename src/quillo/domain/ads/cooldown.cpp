/*
 * Works out the end of a waiting time from LastSeen and Timeout at each question, so no timer
 * runs.
 */
#include "quillo/domain/ads/cooldown.h"

#include <algorithm>

#include "base/field_table.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(Cooldown, (), LastSeen, Timeout);

Cooldown::Cooldown(TimeSpan timeout) : LastSeen(DateTime::Now()), Timeout(timeout) {}

bool Cooldown::Finished() const {
    return DateTime::Now() >= NextPossibleTime();
}

TimeSpan Cooldown::RemainingTime() const {
    return std::max(NextPossibleTime() - DateTime::Now(), TimeSpan::Zero());
}

void Cooldown::Update() {
    LastSeen = DateTime::Now();
}

// Discards the time already waited: ten minutes set now end ten minutes from now.
void Cooldown::SetTimeout(TimeSpan timeout) {
    Update();
    Timeout = timeout;
}

}  // namespace Velkor::Quillo::Domain
