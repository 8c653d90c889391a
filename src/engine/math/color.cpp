/*
 * Converts colours to and from bytes and hexadecimal text, and describes the type for reflection.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Velkor {

const TypeInfo& DescribeType(Tag<Color>) {
    static const TypeInfo type(TypeKind::Custom, "Color", Tag<Color>{});
    return type;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Eight digits at most, so the value fits into 32 bits.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is no digit, so "12G456" ends early and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) return FromRgb(value);
    // The lowest byte is alpha: "FF800080" gives the colour 0xFF8000 and alpha 128 / 255.
    return FromRgb(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

std::array<uint8_t, 4> Color::ToBytes() const {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::nearbyint(Clamp01(channel) * 255)); };
    return {toByte(R), toByte(G), toByte(B), toByte(A)};
}

std::string Color::ToHex() const {
    const auto bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Velkor
