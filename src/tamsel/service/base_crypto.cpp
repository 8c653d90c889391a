/*
 * Enciphers and deciphers byte strings with AES-128-CBC through OpenSSL. The constructor derives
 * all key material from one GUID and stores it; after that, Encrypt and Decrypt only read it and
 * share Transform, which makes a new cipher context for each call, so concurrent calls share no
 * changing state.
 */
#include "tamsel/service/base_crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <array>
#include <memory>

#include "base/errors.h"

namespace Velkor::Tamsel::Service {
namespace {

constexpr int BlockSize = 16;
constexpr int SaltSize = 8;
constexpr int Iterations = 4096;

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// PBKDF1 over SHA-1; the cipher takes the first 16 bytes.
auto DeriveKey(const std::string& password, const std::string& salt) {
    const std::string seed = password + salt;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(BytesOf(seed), seed.size(), digest.data());
    // Starts at 1 because the hash of password and salt above is the first round: 4095 more make
    // 4096.
    for (int round = 1; round < Iterations; ++round) {
        const auto previous = digest;
        SHA1(previous.data(), previous.size(), digest.data());
    }
    return digest;
}

}  // namespace

// The vector and salt are cut from key_, which must therefore stay declared before them. In a text
// of 32 characters the vector is characters 0 to 15 and the salt 24 to 31.
BaseCrypto::BaseCrypto(const Guid& key)
    : key_(key.ToCompactString()),
      initVectorBytes_(key_.substr(0, BlockSize)),
      salt_(key_.substr(key_.size() - SaltSize)) {
    if (key.IsEmpty()) throw ArgumentError("[Crypto] Key não pode ser nula ou GUID.Empty.");
    // Thousands of hashes: derived once, rather than for every answer.
    const auto digest = DeriveKey(key_, salt_);
    cipherKey_.assign(digest.begin(), digest.begin() + BlockSize);
}

std::string BaseCrypto::Encrypt(std::string_view bytes) const {
    return Transform(bytes, true);
}

std::string BaseCrypto::Decrypt(std::string_view bytes) const {
    return Transform(bytes, false);
}

std::string BaseCrypto::Transform(std::string_view bytes, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, hence the spare block. Enciphering 20 bytes reserves 36, writes
    // 16 in the update and 16 at the end, and is cut to 32; deciphering those 32 gives 16 and then
    // 4.
    std::string result(bytes.size() + BlockSize, '\0');
    auto* output = reinterpret_cast<unsigned char*>(result.data());
    int bulkSize = 0;
    int finalSize = 0;
    // The chain stops at the first step that fails, a context that could not be made included, and
    // each failure ends in the same FormatError.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, cipherKey_.data(), BytesOf(initVectorBytes_),
                          encrypt) &&
        EVP_CipherUpdate(context.get(), output, &bulkSize, BytesOf(bytes), static_cast<int>(bytes.size())) &&
        EVP_CipherFinal_ex(context.get(), output + bulkSize, &finalSize);
    if (!done) throw FormatError("The data does not fit the cipher: wrong length or padding.");
    result.resize(bulkSize + finalSize);
    return result;
}

}  // namespace Velkor::Tamsel::Service
