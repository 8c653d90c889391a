#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velkor {

/// A 128-bit identifier; all zeros by default.
class Guid {
public:
    using ByteArray = std::array<std::uint8_t, 16>;

    constexpr Guid() = default;
    /// The bytes are in the order in which the text shows them.
    constexpr explicit Guid(const ByteArray& bytes) : Bytes_(bytes) {}

    /// Version 4, from the system's secure source.
    static Guid NewGuid();
    /// Version 5: always the same for one namespace and name.
    static Guid FromName(const Guid& space, std::string_view name);

    /// Takes 32 hexadecimal digits, with or without the four hyphens.
    static std::optional<Guid> TryParse(std::string_view text);
    /// Throws FormatError.
    static Guid Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    const ByteArray& Bytes() const { return Bytes_; }

    /// Lower case, with hyphens.
    std::string ToString() const;
    /// Lower case, 32 digits.
    std::string ToCompactString() const;

    auto operator<=>(const Guid&) const = default;

private:
    ByteArray Bytes_{};
};

}  // namespace Velkor
