#pragma once

#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/service/service_response.h"

// What the interface of a service is written in. The whole game knows these names without a prefix.
namespace Velkor::Quillo {

using Tamsel::Core::CallbackResponse;
using Tamsel::Core::IBootable;
using Tamsel::Core::ICallbackResponse;
using Tamsel::Core::IService;
using Tamsel::Service::IServiceResponse;
using Tamsel::Service::ServiceResponse;
using Tamsel::Service::ServiceResponseStatus;

}  // namespace Velkor::Quillo
