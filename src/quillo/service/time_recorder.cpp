/*
 * Stamps a start and an end time under each timer name, and hands the pairs back for reporting.
 * Nothing removes a timer, so a name can be started only once, even after it has finished.
 */
#include "quillo/service/time_recorder.h"

#include "base/logging.h"
#include "engine/scene/time.h"

namespace Velkor::Quillo::Service {

TimeRecorder::Timer::Timer() : StartingTime(Time::Now()) {}

void TimeRecorder::Timer::FinishTimer() {
    FinishingTime = Time::Now();
}

void TimeRecorder::StartNewTimer(const std::string& timerName) {
    if (timers_.Contains(timerName)) {
        return Log::I(this, "Error starting timer, the timer " + timerName + " already started.");
    }
    timers_.Add(timerName, Timer());
}

void TimeRecorder::FinishTimer(const std::string& timerName) {
    Timer* timer = timers_.Find(timerName);
    if (!timer) return Log::I(this, "Error finishing timer, the timer " + timerName + " hasn't started.");
    timer->FinishTimer();
}

std::vector<std::pair<std::string, TimeRecorder::Timer>> TimeRecorder::LogAllTimers() const {
    std::vector timers(timers_.begin(), timers_.end());
    // A running timer stays in the list, since its -1 never equals a start time.
    std::erase_if(timers, [](const auto& entry) { return entry.second.FinishingTime == entry.second.StartingTime; });
    return timers;
}

}  // namespace Velkor::Quillo::Service
