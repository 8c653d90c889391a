#pragma once

#include "base/object.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// A consensus power-up that applies itself. The two reveals do not: the round screen applies them.
class IConsensusPowerUp : public virtual Object {
public:
    /// Tells whether it took effect.
    virtual bool UsePowerUp() = 0;
};

}  // namespace Velkor::Quillo::Domain
