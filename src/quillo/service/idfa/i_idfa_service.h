#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Asks for leave to track the player, where the platform wants that, and reports the answer.
class IIdfaService : public virtual IService, public virtual IBootable {
public:
    virtual Task<ServiceResponse<>> ShowIfNecessary() = 0;
};

}  // namespace Velkor::Quillo::Service
