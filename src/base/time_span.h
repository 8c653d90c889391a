/*
 * Holds a length of time as one 64-bit count of ticks, from which components, totals and
 * comparisons are worked out on demand. The factories that take a double, and scaling by a factor,
 * go through Rounded, which refuses what does not fit. Sums and differences stay in integers, so
 * they are exact.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velkor {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.Ticks_ = ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double count) { return Rounded(count * TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return Rounded(count * TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return Rounded(count * TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return Rounded(count * TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return Rounded(count * TicksPerDay); }

    /// Takes [-][d.]hh:mm[:ss[.fffffff]].
    static std::optional<TimeSpan> TryParse(std::string_view text);
    /// Throws FormatError.
    static TimeSpan Parse(std::string_view text);

    constexpr std::int64_t Ticks() const { return Ticks_; }

    // The components, each with the span's sign.
    constexpr int Days() const { return static_cast<int>(Ticks_ / TicksPerDay); }
    // Division cuts toward zero, so minus 90 minutes has Hours() -1 and Minutes() -30.
    constexpr int Hours() const { return static_cast<int>(Ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks_ / TicksPerSecond % 60); }

    // The whole length in one unit, not a component: for 36 hours this is 36, while Days() is 1
    // and Hours() is 12.
    constexpr double TotalHours() const { return static_cast<double>(Ticks_) / TicksPerHour; }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks_) / TicksPerMillisecond; }

    /// [-][d.]hh:mm:ss[.fffffff]
    std::string ToString() const;
    /// By a pattern of d, h, m, s and f, without a sign; a backslash takes the next character as it is ("mm\\:ss").
    std::string ToString(std::string_view pattern) const;

    // Sums that do not fit throw ArgumentOutOfRangeError.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    // Subtracting from zero brings the overflow check along: the lowest tick count has no positive
    // counterpart, so negating it throws.
    TimeSpan operator-() const { return Zero() - *this; }
    // Goes through double, so above 2^53 ticks, about 10,425 days, the last ticks may be rounded
    // away even by a factor of 1.
    constexpr TimeSpan operator*(double factor) const { return Rounded(static_cast<double>(Ticks_) * factor); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Defaulted, it also supplies == and !=, and orders spans by their signed ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    [[noreturn]] static void ThrowOverflow();

    // Rounds to the nearest tick, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3, as the
    // cast cuts off what is left after the half is added.
    static constexpr TimeSpan Rounded(double ticks) {
        // Asked as "not inside the range" so that NaN, which fails both comparisons, throws too.
        // The bounds lie just within 64 bits, which keeps the cast below defined.
        if (!(ticks > -9.2e18 && ticks < 9.2e18)) ThrowOverflow();
        return FromTicks(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    }

    std::int64_t Ticks_ = 0;
};

}  // namespace Velkor
