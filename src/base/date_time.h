#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time_span.h"

namespace Velkor {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and time of day, in ticks since the year 1. Comparisons and differences look at the ticks alone, not at the
/// kind. Leaving the years 1 to 9999 throws ArgumentOutOfRangeError.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch();

    // These three read the Clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    /// Takes ISO 8601. "Z" gives a UTC date, an offset gives the same instant as a local date.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Throws FormatError.
    static DateTime Parse(std::string_view text);

    std::int64_t Ticks() const { return Ticks_; }
    DateTimeKind Kind() const { return Kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The day's midnight.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(Ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    // Both use the offset that the time zone has on that date, and stop at the ends of the calendar.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    /// ISO 8601 with the kind's suffix, and a fraction only when it is not zero.
    std::string ToString() const;
    /// By a pattern of y, M, d, H, h (the hour on a clock of 12), m, s, f and a (`am` or `pm`, by the half of the day);
    /// "o" alone is ISO 8601 with all seven digits of the fraction.
    std::string ToString(std::string_view pattern, std::string_view am = "AM", std::string_view pm = "PM") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromTicks(Ticks_ - other.Ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    bool operator==(const DateTime& other) const { return Ticks_ == other.Ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks_ <=> other.Ticks_; }

private:
    std::int64_t Ticks_ = 0;
    DateTimeKind Kind_ = DateTimeKind::Unspecified;
};

/// An instant, together with the offset from UTC at which it is told.
class DateTimeOffset {
public:
    DateTimeOffset() = default;
    /// A date that is not UTC takes the time zone's offset.
    explicit DateTimeOffset(DateTime date);
    DateTimeOffset(DateTime clockTime, TimeSpan offset);

    static DateTimeOffset MinValue() { return {}; }
    static DateTimeOffset MaxValue() { return {DateTime::MaxValue(), {}}; }
    static DateTimeOffset UtcNow() { return DateTimeOffset(DateTime::UtcNow()); }
    static DateTimeOffset Now() { return UtcNow().ToLocalTime(); }
    static std::optional<DateTimeOffset> TryParse(std::string_view text);
    static DateTimeOffset Parse(std::string_view text);

    TimeSpan Offset() const { return Offset_; }
    DateTime UtcDateTime() const;
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    DateTimeOffset ToLocalTime() const;

    std::string ToString() const;

    DateTimeOffset operator+(TimeSpan span) const { return {ClockTime_ + span, Offset_}; }
    DateTimeOffset operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTimeOffset& other) const { return UtcDateTime() - other.UtcDateTime(); }
    bool operator==(const DateTimeOffset& other) const { return UtcDateTime() == other.UtcDateTime(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const {
        return UtcDateTime() <=> other.UtcDateTime();
    }

private:
    /// What a clock at that offset shows.
    DateTime ClockTime_;
    TimeSpan Offset_;
};

}  // namespace Velkor
