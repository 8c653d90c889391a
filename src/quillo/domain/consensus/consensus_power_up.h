#pragma once

#include "base/object.h"
#include "base/ref.h"
#include "quillo/domain/custo/custo.h"

namespace Velkor::Quillo::Domain {

/// A consensus power-up that applies itself. The two reveals do not: the round screen applies them.
class IConsensusPowerUp : public virtual Object {
public:
    /// Tells whether it took effect.
    virtual bool UsePowerUp() = 0;
};

/// Shows a letter of one of the words still hidden. The match counts it through the configured power-up.
class ConsensusRevealLetterPowerUp : public IConsensusPowerUp {
public:
    bool UsePowerUp() override { return false; }

    Ref<Domain::Custo> Custo;
};

/// Shows the length of the words still hidden. The match counts it through the configured power-up.
class ConsensusRevealSizePowerUp : public IConsensusPowerUp {
public:
    bool UsePowerUp() override { return false; }

    Ref<Domain::Custo> Custo;
};

}  // namespace Velkor::Quillo::Domain
