#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "base/date_time.h"

namespace Velkor {

/// Where all time comes from, on any thread: the system, unless a VirtualClock exists.
namespace Clock {

DateTime UtcNow();
/// Real time since some fixed moment. It never goes back, and it runs on while the game is in the background.
TimeSpan Monotonic();
/// The time zone's offset at that instant.
TimeSpan UtcOffsetAt(DateTime utc);
/// Whether a VirtualClock stands in for the system's now.
bool IsVirtual();

}  // namespace Clock

/// Takes the system clock's place for as long as it exists, and moves only when told to.
class VirtualClock {
public:
    /// Starts on a Wednesday, 2025-01-15, at noon UTC.
    VirtualClock();
    /// One that takes over from the system's clock starts at its monotonic time, which must never go back.
    explicit VirtualClock(DateTime utcStart, TimeSpan monotonicStart = TimeSpan::Zero());
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock();

    void Advance(TimeSpan span);
    /// Sets the calendar alone, as a user who changes the device's date does.
    void SetUtcNow(DateTime utc);

    DateTime UtcNow() const { return DateTime::FromTicks(UtcTicks_, DateTimeKind::Utc); }
    TimeSpan Monotonic() const { return TimeSpan::FromTicks(MonotonicTicks_); }

private:
    std::atomic<std::int64_t> UtcTicks_;
    std::atomic<std::int64_t> MonotonicTicks_;
    VirtualClock* Outer_;
};

/// Measures real time, and can be stopped and started again.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    TimeSpan Elapsed() const;

private:
    TimeSpan Earlier_;
    std::optional<TimeSpan> StartedAt_;
};

}  // namespace Velkor
