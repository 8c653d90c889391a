/*
 * Reads, writes and adds up time spans over one signed count of ticks. The shared pattern writer
 * drops signs, so the minus is taken off first when reading and put in front when writing. Sums
 * that leave the 64-bit range throw, whereas text too long for it makes TryParse return nothing.
 */
#include "base/time_span.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/time_text.h"

namespace Velkor {

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    Detail::TimeScanner scanner(text);
    const bool isNegative = scanner.Accept('-');
    std::int64_t days = 0;
    std::int64_t hours = scanner.Number(8, MaxValue().Days());
    // A dot after the first number shows that it was the days: "1.02:03" is 1 day and 2 hours.
    // Without a dot it stays the hours, so it may be as large as a day count here and is held to
    // 23 below.
    if (scanner.Accept('.')) days = std::exchange(hours, scanner.Number(2, 23));
    scanner.Expect(':');
    const std::int64_t minutes = scanner.Number(2, 59);
    const std::int64_t seconds = scanner.OptionalSeconds();
    if (!scanner.Succeeded() || hours > 23) return std::nullopt;

    std::int64_t ticks = hours * TicksPerHour + minutes * TicksPerMinute + seconds;
    // The day count is capped at 10,675,199, whose ticks still fit, so only the sum can overflow.
    if (__builtin_add_overflow(ticks, days * TicksPerDay, &ticks)) return std::nullopt;
    return FromTicks(isNegative ? -ticks : ticks);
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (const std::optional<TimeSpan> span = TryParse(text)) return *span;
    throw FormatError(fmt::format("'{}' is not a time span.", text));
}

std::string TimeSpan::ToString() const {
    // For 93,784.5 seconds the pattern is "d.hh:mm:ss.fffffff" and the text "1.02:03:04.5000000".
    return ToString(fmt::format("{}{}hh:mm:ss{}", Ticks_ < 0 ? "-" : "", Days() != 0 ? "d." : "",
                                Ticks_ % TicksPerSecond != 0 ? ".fffffff" : ""));
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    return Detail::FormatTimePattern(pattern, Ticks_, [this](char letter, int) -> std::optional<int> {
        if (letter == 'd') return Days();
        if (letter == 'h') return Hours();
        if (letter == 'm') return Minutes();
        if (letter == 's') return Seconds();
        return std::nullopt;
    });
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    if (__builtin_add_overflow(Ticks_, other.Ticks_, &other.Ticks_)) ThrowOverflow();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(Ticks_, other.Ticks_, &other.Ticks_)) ThrowOverflow();
    return other;
}

void TimeSpan::ThrowOverflow() {
    throw ArgumentOutOfRangeError("The time span is too long.");
}

}  // namespace Velkor
