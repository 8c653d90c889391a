/*
 * Declares the service that awaits the tracking prompt and passes its answer on to the analytics.
 */
#pragma once

#include "quillo/service/idfa/i_idfa_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

class IdfaService : public Tamsel::Service::BaseService, public virtual IIdfaService {
public:
    using BaseService::BaseService;

    Task<ServiceResponse<>> ShowIfNecessary() override;
};

}  // namespace Velkor::Quillo::Service
