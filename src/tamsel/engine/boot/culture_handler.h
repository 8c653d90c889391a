#pragma once

#include <string>

#include "base/culture.h"

namespace Velkor::Tamsel::Engine {

/// Keeps the culture with which the process started, while the application may run under the invariant one.
class CultureHandler {
public:
    CultureHandler();

    void UseInvariantCulture(bool useInvariant) const;
    void RestoreOriginalCulture() const { Culture::SetCurrent(CultureInfo); }

    Culture CultureInfo;
    /// The two letters of the culture's region; empty when it names none.
    std::string RegionInfo;
};

}  // namespace Velkor::Tamsel::Engine
