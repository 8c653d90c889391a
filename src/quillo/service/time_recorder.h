#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace Velkor::Quillo::Service {

/// Measures named intervals of game time.
class TimeRecorder {
public:
    /// In seconds since the start of the game.
    struct Timer {
        Timer();
        void FinishTimer();

        double StartingTime;
        /// -1 while it runs.
        double FinishingTime = -1;
    };

    void StartNewTimer(const std::string& timerName);
    void FinishTimer(const std::string& timerName);
    /// The timers that are running or took any time, earliest first. Writing them out is left to the caller.
    std::vector<std::pair<std::string, Timer>> LogAllTimers() const;

private:
    OrderedMap<std::string, Timer> timers_;
};

}  // namespace Velkor::Quillo::Service
