#pragma once

#include <optional>

#include "tamsel/core/i_service.h"
#include "tamsel/plugins/keychain/keychain_data.h"

namespace Velkor::Tamsel::Plugins {

/// Keeps an account's token in the platform's keychain.
class IKeychainManager : public virtual Core::IPluginManager {
public:
    virtual bool Supported() const = 0;
    virtual void Write(const KeychainData& data) = 0;
    /// Nothing when the token is missing or is not a GUID.
    virtual std::optional<KeychainData> Read() const = 0;
    virtual void ClearAllData() = 0;
    virtual void ForceSynchronize() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
