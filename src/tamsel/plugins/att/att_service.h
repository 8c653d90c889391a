#pragma once

#include "platform/i_tracking_prompt.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Plugins {

using Platform::AttResult;

/// Asks for leave to track the player, on the platforms that have a prompt for that.
class IAttService : public virtual Core::IService {
public:
    virtual Task<AttResult> ShowAttModalIfNecessary() = 0;
};

class AttService : public Service::BaseService, public virtual IAttService {
public:
    using BaseService::BaseService;

    Task<AttResult> ShowAttModalIfNecessary() override;
};

}  // namespace Velkor::Tamsel::Plugins
