#pragma once

#include "tamsel/core/tamsel_settings.h"
#include "tamsel/service/base_crypto.h"

namespace Velkor::Quillo::Service {

/// The cipher of the game server's answers, with the key from the settings file.
class Crypto : public Tamsel::Service::BaseCrypto {
public:
    explicit Crypto(const Tamsel::Core::ITamselSettings& settings)
        : BaseCrypto(Guid::TryParse(settings.CipherKey).value_or(Guid())) {}
};

}  // namespace Velkor::Quillo::Service
