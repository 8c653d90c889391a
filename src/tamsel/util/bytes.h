#pragma once

#include <string>
#include <string_view>

namespace Velkor::Tamsel::Util {

namespace ByteExtension {

constexpr char32_t BOMByte = U'\uFEFF';

/// The bytes as valid UTF-8: what is malformed becomes U+FFFD.
std::string ToText(std::string_view bytes);
/// The same, without a leading byte-order mark.
std::string EncodeUTF8(std::string_view bytes);

}  // namespace ByteExtension

/// Standard base64, with padding.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Throws FormatError.
std::string Decode(std::string_view text);

}  // namespace Base64

}  // namespace Velkor::Tamsel::Util
