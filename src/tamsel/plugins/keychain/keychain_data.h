#pragma once

#include <string>

#include "base/guid.h"

namespace Velkor::Tamsel::Plugins {

/// An account's token, and the codes of the player's locale when it was written.
struct KeychainData {
    /// For diagnostics, and so without the token.
    std::string ToString() const { return "KeychainData { Country = " + Country + ", Language = " + Language + " }"; }

    Guid Token;
    std::string Country;
    std::string Language;
};

using IKeychainData = KeychainData;

}  // namespace Velkor::Tamsel::Plugins
