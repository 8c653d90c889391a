#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class CarrosselItemManager;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Rotates the promotional cards of the home screen.
class IHomeService : public virtual IService, public virtual IBootable {
public:
    virtual void Boot() = 0;
    /// The card that would be selected now; null when none can be shown.
    virtual Ref<Domain::CarrosselItemManager> PeekNextCarrosselCard() = 0;
    /// The same card, which then gives way to the others.
    virtual Ref<Domain::CarrosselItemManager> SelectNextCarrosselCard() = 0;
};

}  // namespace Velkor::Quillo::Service
