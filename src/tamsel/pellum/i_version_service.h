#pragma once

#include "tamsel/core/i_service.h"
#include "tamsel/pellum/version.h"

namespace Velkor::Tamsel::Pellum {

/// Keeps the version record.
class IVersionService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// Null until SetCurrentSessionVersion() has run.
    virtual Ref<IVersion> Version() const = 0;
    /// Stores that this version has finished booting.
    virtual void UpdateLastBootedVersion() = 0;
    /// Loads the record and puts the running version into it, without storing anything yet.
    virtual void SetCurrentSessionVersion() = 0;
};

}  // namespace Velkor::Tamsel::Pellum
