/*
 * Repairs text by a round trip through UTF-32 and wraps OpenSSL's block functions for base64,
 * trimming their output to its true length.
 */
#include "tamsel/util/bytes.h"

#include <openssl/evp.h>

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Util {
namespace {

constexpr size_t BytesPerGroup = 3;
constexpr size_t DigitsPerGroup = 4;

unsigned char* Output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Input(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string ByteExtension::ToText(std::string_view bytes) {
    return Strings::ToUtf8(Strings::ToUtf32(bytes));
}

std::string ByteExtension::EncodeUTF8(std::string_view bytes) {
    const std::string mark = Strings::ToUtf8(BOMByte);
    return ToText(bytes.substr(bytes.starts_with(mark) ? mark.size() : 0));
}

std::string Base64::Encode(std::string_view bytes) {
    // Room for one group more than the whole ones, as EVP_EncodeBlock also writes a closing NUL: 3
    // bytes reserve 8 characters and keep 4.
    std::string text((bytes.size() / BytesPerGroup + 1) * DigitsPerGroup, '\0');
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    // An empty text would decode to 0 bytes, which the check below takes for an error.
    if (text.empty()) return {};
    std::string bytes(text.size(), '\0');
    const int paddedSize = EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size()));
    if (paddedSize <= 0 || text.size() % DigitsPerGroup != 0) throw FormatError("The text is not valid base64.");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, and taking off 2 leaves the
    // one real byte.
    bytes.resize(paddedSize - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

}  // namespace Velkor::Tamsel::Util
