/*
 * Turns patterns into text and takes text apart for time values. The writer eats its pattern run
 * by run from the front, and the scanner does the same with its input. A scanner never stops at a
 * fault: it sets a flag that stays set, so a caller can read all the pieces in order and ask once
 * at the end whether they were good.
 */
#include "base/time_text.h"

#include <fmt/format.h>

#include "base/time_span.h"

namespace Velkor::Detail {

std::string FormatTimePattern(std::string_view pattern, std::int64_t ticks,
                              const std::function<std::optional<int>(char, int)>& component,
                              std::optional<std::string_view> dayPeriod) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (letter == '\\') {
            text += pattern.substr(1, 1);
            // Only the backslash and the character after it are used up, however many backslashes
            // follow one another.
            run = 2;
        } else if (letter == '\'') {
            // Counts both quotes. If the closing one is missing, the rest of the pattern is
            // literal and the run ends one past it.
            run = std::min(pattern.find('\'', 1), pattern.size()) + 1;
            text += pattern.substr(1, run - 2);
        } else if (letter == 'a' && dayPeriod) {
            text += *dayPeriod;
        } else if (letter == 'f') {
            // All seven digits are written first and then cut, not rounded: 5,000,000 ticks under
            // "ff" give "50", and 9,999,999 under "f" give "9".
            text += fmt::format("{:07}", std::abs(ticks % TimeSpan::TicksPerSecond)).substr(0, run);
        } else if (const std::optional<int> value = component(letter, static_cast<int>(run))) {
            // The run is a least width, so 123 days under "dd" still give "123".
            text += fmt::format("{:0{}}", std::abs(*value), run);
        } else if (letter != '%') {
            text += pattern.substr(0, run);
        }
        // An unclosed quote or a last lone backslash makes the run longer than what is left, and
        // removing more than that is undefined.
        pattern.remove_prefix(std::min(run, pattern.size()));
    }
    return text;
}

bool TimeScanner::Accept(char character) {
    if (!Rest_.starts_with(character)) return false;
    Rest_.remove_prefix(1);
    return true;
}

void TimeScanner::Expect(char character) {
    Failed_ |= !Accept(character);
}

std::optional<int> TimeScanner::AcceptDigit() {
    if (Rest_.empty() || Rest_.front() < '0' || Rest_.front() > '9') return std::nullopt;
    const int digit = Rest_.front() - '0';
    Rest_.remove_prefix(1);
    return digit;
}

int TimeScanner::Number(int maximumDigits, int maximum) {
    int value = 0;
    int digits = 0;
    for (; digits < maximumDigits; ++digits) {
        const std::optional<int> digit = AcceptDigit();
        if (!digit) break;
        value = value * 10 + *digit;
    }
    Failed_ |= digits == 0 || value > maximum;
    // Capped even on failure, so that the caller's arithmetic stays in range until it asks
    // Succeeded().
    return std::min(value, maximum);
}

std::int64_t TimeScanner::OptionalSeconds() {
    if (!Accept(':')) return 0;
    std::int64_t ticks = Number(2, 59) * TimeSpan::TicksPerSecond;
    if (!Accept('.')) return ticks;

    // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000 ticks. After
    // the seventh digit the weight is 0, so further digits are read but add nothing.
    std::int64_t weight = TimeSpan::TicksPerSecond;
    while (const std::optional<int> digit = AcceptDigit()) {
        weight /= 10;
        ticks += *digit * weight;
    }
    // An untouched weight means that no digit followed the dot.
    Failed_ |= weight == TimeSpan::TicksPerSecond;
    return ticks;
}

}  // namespace Velkor::Detail
