/*
 * Makes, reads and writes identifiers of sixteen bytes. NewGuid and FromName fill the bytes from
 * random data or a hash and let WithVersion mark them; Parse is TryParse with an error in place of
 * an empty result.
 */
#include "base/guid.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <charconv>

#include "base/errors.h"

namespace Velkor {
namespace {

// Offsets in the finished 36-character text. They must ascend, as ToString inserts from left to
// right and each offset counts the hyphens already in place.
constexpr std::size_t HyphenPositions[] = {8, 13, 18, 23};

Guid WithVersion(Guid::ByteArray bytes, int version) {
    // The high half of byte 6 takes the version, so 0xAB becomes 0x4B for version 4; the top two
    // bits of byte 8 become 10, so 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | version << 4);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

}  // namespace

Guid Guid::NewGuid() {
    ByteArray bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw InvalidOperationError("The system gave no random bytes.");
    return WithVersion(bytes, 4);
}

Guid Guid::FromName(const Guid& space, std::string_view name) {
    std::vector<std::uint8_t> input(space.Bytes_.begin(), space.Bytes_.end());
    input.insert(input.end(), name.begin(), name.end());
    std::uint8_t digest[SHA_DIGEST_LENGTH];
    SHA1(input.data(), input.size(), digest);

    ByteArray bytes;
    std::copy_n(digest, bytes.size(), bytes.begin());
    return WithVersion(bytes, 5);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(text);
    if (text.size() == 36 && std::ranges::all_of(HyphenPositions, [&](std::size_t at) { return text[at] == '-'; })) {
        // Hyphens elsewhere are erased too, which leaves fewer than 32 digits and fails the length
        // check.
        std::erase(digits, '-');
    }
    if (digits.size() != 32) return std::nullopt;

    ByteArray bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        // Both characters must be consumed: "1g" stops after one, "g1" at once.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return Guid(bytes);
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) return *guid;
    throw FormatError("The text is not a GUID.");
}

std::string Guid::ToString() const {
    std::string text = ToCompactString();
    for (const std::size_t position : HyphenPositions) text.insert(position, "-");
    return text;
}

std::string Guid::ToCompactString() const {
    return fmt::format("{:02x}", fmt::join(Bytes_, ""));
}

}  // namespace Velkor
