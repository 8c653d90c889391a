#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/guid.h"
#include "base/object.h"

namespace Velkor::Tamsel::Service {

/// The cipher of the server's answers. Any thread.
class ICrypto : public virtual Object {
public:
    virtual std::string Encrypt(std::string_view bytes) const = 0;
    /// Throws FormatError for bytes that were not enciphered with this key.
    virtual std::string Decrypt(std::string_view bytes) const = 0;
};

/// AES-128 in CBC mode, with the key, salt and vector all derived from one GUID, as the game server does it.
class BaseCrypto : public ICrypto {
public:
    std::string Encrypt(std::string_view bytes) const override;
    std::string Decrypt(std::string_view bytes) const override;

protected:
    explicit BaseCrypto(const Guid& key);

private:
    std::string Transform(std::string_view bytes, bool encrypt) const;

    std::string key_;
    std::string initVectorBytes_;
    std::string salt_;
    std::vector<unsigned char> cipherKey_;
};

}  // namespace Velkor::Tamsel::Service
