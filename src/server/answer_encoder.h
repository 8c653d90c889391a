#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/guid.h"

namespace Velkor::Server {

/// Gzips an answer and then enciphers it with AES-128-CBC, under a key derived from the one that the client holds.
class AnswerEncoder {
public:
    static constexpr const char* HeaderName = "vlkr-response";
    static constexpr const char* HeaderValue = "crypto,gzip";

    explicit AnswerEncoder(const Guid& cipherKey);

    std::string Encode(std::string_view answer) const;

private:
    std::array<unsigned char, 16> key_{};
    std::array<unsigned char, 16> initVector_{};
};

}  // namespace Velkor::Server
