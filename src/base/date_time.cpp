#include "base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "base/clock.h"
#include "base/errors.h"
#include "base/time_text.h"

namespace Velkor {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t MaximumTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr std::string_view WholeSeconds = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view AllDigits = "yyyy-MM-ddTHH:mm:ss.fffffff";

chrono::year_month_day CalendarOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::optional<std::int64_t> MidnightTicks(int year, int month, int day) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (year < 1 || year > 9999 || !date.ok()) return std::nullopt;
    return (chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay;
}

DateTime Shifted(DateTime date, TimeSpan offset, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(date.Ticks() + offset.Ticks(), 0, MaximumTicks), kind);
}

TimeSpan OffsetOfLocalTime(DateTime local) {
    return Clock::UtcOffsetAt(Shifted(local, -Clock::UtcOffsetAt(local), DateTimeKind::Utc));
}

std::string OffsetText(TimeSpan offset) {
    return offset.ToString(offset < TimeSpan() ? "-hh:mm" : "+hh:mm");
}

std::string KindSuffix(DateTime date) {
    if (date.Kind() == DateTimeKind::Local) return OffsetText(OffsetOfLocalTime(date));
    return date.Kind() == DateTimeKind::Utc ? "Z" : "";
}

std::string ShortestIsoText(DateTime date) {
    if (date.Ticks() % TimeSpan::TicksPerSecond == 0) return date.ToString(WholeSeconds);
    const std::string text = date.ToString(AllDigits);
    return text.substr(0, text.find_last_not_of('0') + 1);
}

struct IsoDate {
    DateTime ClockTime;  ///< Of kind Utc after a "Z".
    std::optional<TimeSpan> Offset;
};

std::optional<IsoDate> ParseIso(std::string_view text) {
    Detail::TimeScanner scanner(text);
    const int year = scanner.Number(4, 9999);
    scanner.Expect('-');
    const int month = scanner.Number(2, 12);
    scanner.Expect('-');
    const std::optional<std::int64_t> midnight = MidnightTicks(year, month, scanner.Number(2, 31));

    const auto readTime = [&scanner](int maximumHours) {
        const std::int64_t hours = scanner.Number(2, maximumHours);
        scanner.Expect(':');
        const std::int64_t minutes = hours * 60 + scanner.Number(2, 59);
        return TimeSpan::FromTicks(minutes * TimeSpan::TicksPerMinute + scanner.OptionalSeconds());
    };
    const TimeSpan time = scanner.Accept('T') || scanner.Accept(' ') ? readTime(23) : TimeSpan();

    std::optional<TimeSpan> offset;
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (scanner.Accept('Z')) {
        kind = DateTimeKind::Utc;
    } else if (scanner.Accept('+')) {
        offset = readTime(14);
    } else if (scanner.Accept('-')) {
        offset = -readTime(14);
    }
    if (!midnight || !scanner.Succeeded()) return std::nullopt;
    return IsoDate{DateTime::FromTicks(*midnight, kind) + time, offset};
}

template <class Date>
Date ParseOrThrow(std::string_view text) {
    if (const std::optional<Date> date = Date::TryParse(text)) return *date;
    throw FormatError(fmt::format("'{}' is not a date.", text));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<std::int64_t> midnight = MidnightTicks(year, month, day);
    if (!midnight) throw ArgumentOutOfRangeError("There is no such date.");
    *this = FromTicks(*midnight, kind).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaximumTicks) throw ArgumentOutOfRangeError("The date lies outside the calendar.");
    DateTime date;
    date.Ticks_ = ticks;
    date.Kind_ = kind;
    return date;
}

DateTime DateTime::MaxValue() {
    return FromTicks(MaximumTicks);
}
DateTime DateTime::UnixEpoch() {
    return FromTicks(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}
DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::optional<IsoDate> iso = ParseIso(text);
    if (!iso) return std::nullopt;
    return iso->Offset ? DateTimeOffset(iso->ClockTime, *iso->Offset).LocalDateTime() : iso->ClockTime;
}

DateTime DateTime::Parse(std::string_view text) {
    return ParseOrThrow<DateTime>(text);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(Ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(Ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(Ticks_).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>((Ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::ToUniversalTime() const {
    return Kind_ == DateTimeKind::Utc ? *this : Shifted(*this, -OffsetOfLocalTime(*this), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return Kind_ == DateTimeKind::Local ? *this : Shifted(*this, Clock::UtcOffsetAt(*this), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ShortestIsoText(*this) + KindSuffix(*this);
}

std::string DateTime::ToString(std::string_view pattern, std::string_view am, std::string_view pm) const {
    if (pattern == "o" || pattern == "O") return ToString(AllDigits) + KindSuffix(*this);
    constexpr int HalfDay = 12;
    const auto component = [this](char letter, int run) -> std::optional<int> {
        if (letter == 'y') return run == 2 ? Year() % 100 : Year();
        if (letter == 'M') return Month();
        if (letter == 'd') return Day();
        if (letter == 'H') return Hour();
        if (letter == 'h') return Hour() % HalfDay == 0 ? HalfDay : Hour() % HalfDay;
        if (letter == 'm') return Minute();
        if (letter == 's') return Second();
        return std::nullopt;
    };
    return Detail::FormatTimePattern(pattern, Ticks_, component, Hour() < HalfDay ? am : pm);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(Ticks_) + span).Ticks(), Kind_);
}

DateTimeOffset::DateTimeOffset(DateTime date)
    : DateTimeOffset(date,
                     date.Kind() == DateTimeKind::Utc || date == DateTime() ? TimeSpan() : OffsetOfLocalTime(date)) {}

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset)
    : ClockTime_(DateTime::FromTicks(clockTime.Ticks())), Offset_(offset) {}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    const std::optional<IsoDate> iso = ParseIso(text);
    if (!iso) return std::nullopt;
    return iso->Offset ? DateTimeOffset(iso->ClockTime, *iso->Offset) : DateTimeOffset(iso->ClockTime);
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    return ParseOrThrow<DateTimeOffset>(text);
}

DateTime DateTimeOffset::UtcDateTime() const {
    return Shifted(ClockTime_, -Offset_, DateTimeKind::Utc);
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
    return {LocalDateTime(), Clock::UtcOffsetAt(UtcDateTime())};
}

std::string DateTimeOffset::ToString() const {
    return ShortestIsoText(ClockTime_) + OffsetText(Offset_);
}

}  // namespace Velkor
