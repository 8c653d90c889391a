#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class AvatarIdentificavelList;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Lists the pictures that the player may wear.
class IAvatarService : public virtual IService, public virtual IBootable {
public:
    virtual Task<ServiceResponse<Ref<Domain::AvatarIdentificavelList>>> List() = 0;
};

}  // namespace Velkor::Quillo::Service
