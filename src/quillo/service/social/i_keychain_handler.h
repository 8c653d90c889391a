#pragma once

#include <optional>
#include <string>

#include "base/object.h"
#include "tamsel/plugins/keychain/keychain_data.h"

namespace Velkor::Quillo::Service {

/// The copy of the account's token that outlives the installation.
class IKeychainHandler : public virtual Object {
public:
    virtual bool Supported() const = 0;
    virtual void ClearData() = 0;
    virtual void ForceSynchronize() = 0;
    /// An entry that was blanked reads as one with the empty token.
    virtual std::optional<Tamsel::Plugins::KeychainData> Read() const = 0;
    virtual void Write(const Guid& token, const std::string& country, const std::string& language) = 0;
};

}  // namespace Velkor::Quillo::Service
