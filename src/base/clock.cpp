#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace Velkor {
namespace {

std::atomic<VirtualClock*> virtualClock;

template <class SystemClock>
TimeSpan SinceEpoch() {
    return TimeSpan::FromTicks(std::chrono::nanoseconds(SystemClock::now().time_since_epoch()).count() / 100);
}

}  // namespace

DateTime Clock::UtcNow() {
    const VirtualClock* clock = virtualClock;
    return clock ? clock->UtcNow() : DateTime::UnixEpoch() + SinceEpoch<std::chrono::system_clock>();
}

TimeSpan Clock::Monotonic() {
    const VirtualClock* clock = virtualClock;
    return clock ? clock->Monotonic() : SinceEpoch<std::chrono::steady_clock>();
}

bool Clock::IsVirtual() {
    return virtualClock != nullptr;
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    // Before 1970 the zone tables hold local mean times, whose odd seconds ISO 8601 cannot write.
    const std::time_t seconds =
        std::max<std::time_t>(0, (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

VirtualClock::VirtualClock() : VirtualClock(DateTime(2025, 1, 15, 12, 0, 0, DateTimeKind::Utc)) {}

VirtualClock::VirtualClock(DateTime utcStart, TimeSpan monotonicStart)
    : UtcTicks_(utcStart.Ticks()), MonotonicTicks_(monotonicStart.Ticks()), Outer_(virtualClock.exchange(this)) {}

VirtualClock::~VirtualClock() {
    virtualClock = Outer_;
}

void VirtualClock::Advance(TimeSpan span) {
    UtcTicks_ += span.Ticks();
    MonotonicTicks_ += span.Ticks();
}

void VirtualClock::SetUtcNow(DateTime utc) {
    UtcTicks_ = utc.Ticks();
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    if (!StartedAt_) StartedAt_ = Clock::Monotonic();
}

void Stopwatch::Stop() {
    Earlier_ = Elapsed();
    StartedAt_.reset();
}

TimeSpan Stopwatch::Elapsed() const {
    return StartedAt_ ? Earlier_ + (Clock::Monotonic() - *StartedAt_) : Earlier_;
}

}  // namespace Velkor
