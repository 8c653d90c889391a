#include "server/answer_encoder.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/errors.h"

namespace Velkor::Server {
namespace {

constexpr int KeyHashRounds = 4096;
constexpr std::size_t SaltLength = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Sha1(std::string_view input) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(Bytes(input), input.size(), WritableBytes(digest));
    return digest;
}

std::string Gzip(std::string_view input) {
    constexpr int WithGzipHeader = 16;
    constexpr int MemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + WithGzipHeader, MemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw Error("The compressor could not be started.");
    }
    std::string output(deflateBound(&stream, input.size()), '\0');
    stream.next_in = const_cast<unsigned char*>(Bytes(input));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = WritableBytes(output);
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw Error("An answer could not be compressed.");
    return output;
}

}  // namespace

AnswerEncoder::AnswerEncoder(const Guid& cipherKey) {
    const std::string keyText = cipherKey.ToCompactString();
    std::string digest = keyText + keyText.substr(keyText.size() - SaltLength);
    for (int round = 0; round < KeyHashRounds; ++round) digest = Sha1(digest);
    std::copy_n(Bytes(digest), key_.size(), key_.begin());
    std::copy_n(Bytes(keyText), initVector_.size(), initVector_.begin());
}

std::string AnswerEncoder::Encode(std::string_view answer) const {
    const std::string packed = Gzip(answer);
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(packed.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0;
    int padding = 0;
    const bool done =
        cipher && EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key_.data(), initVector_.data()) &&
        EVP_EncryptUpdate(cipher.get(), WritableBytes(output), &body, Bytes(packed), static_cast<int>(packed.size())) &&
        EVP_EncryptFinal_ex(cipher.get(), WritableBytes(output) + body, &padding);
    if (!done) throw Error("An answer could not be enciphered.");
    output.resize(static_cast<std::size_t>(body + padding));
    return output;
}

}  // namespace Velkor::Server
