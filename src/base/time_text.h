#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The reading and writing that dates and time spans share.
namespace Velkor::Detail {

/// Writes a pattern: each run of a letter for which `component` has a value becomes that value, padded to the run's
/// length. A run of 'f' gives the first digits of the second's fraction in `ticks`, and one of 'a' the half of the day,
/// when it is given.
std::string FormatTimePattern(std::string_view pattern, std::int64_t ticks,
                              const std::function<std::optional<int>(char letter, int run)>& component,
                              std::optional<std::string_view> dayPeriod = std::nullopt);

/// Takes pieces off the front of a text, and remembers whether one was missing.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : Rest_(text) {}

    bool Accept(char character);
    void Expect(char character);
    int Number(int maximumDigits, int maximum);
    /// The ticks of "[:ss[.fffffff]]".
    std::int64_t OptionalSeconds();

    bool Succeeded() const { return !Failed_ && Rest_.empty(); }

private:
    std::optional<int> AcceptDigit();

    std::string_view Rest_;
    bool Failed_ = false;
};

}  // namespace Velkor::Detail
