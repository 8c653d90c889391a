#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velkor {

/// An exact decimal number of up to 18 digits that keeps its scale: 1.50 stays "1.50", and 10.00 x 0.7 is "7.000".
/// A result with more digits loses the last ones of its fraction; one too large throws ArgumentOutOfRangeError.
class Decimal {
public:
    constexpr Decimal() = default;
    /// `units` / 10^`scale`
    constexpr explicit Decimal(std::int64_t units, int scale = 0) : Units_(units), Scale_(scale) {}

    static std::optional<Decimal> TryParse(std::string_view text);
    /// Throws FormatError.
    static Decimal Parse(std::string_view text);

    double ToDouble() const;
    std::string ToString() const;

    Decimal operator*(const Decimal& other) const;

private:
    std::int64_t Units_ = 0;
    int Scale_ = 0;
};

}  // namespace Velkor
