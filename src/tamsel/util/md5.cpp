/*
 * Hashes text with a single OpenSSL call and prints the digest as hexadecimal.
 */
#include "tamsel/util/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <array>

#include "base/errors.h"

namespace Velkor::Tamsel::Util::Md5 {

std::string ComputeHash(std::string_view text) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw NotSupportedError("MD5 is not available.");
    }
    // Padding gives each byte two digits: 10 becomes 0a, which keeps the length fixed.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace Velkor::Tamsel::Util::Md5
