#pragma once

#include "quillo/service/endpoints.h"
#include "quillo/service/service_types.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/base_service.h"

// What a service of the game is built on.
namespace Velkor::Quillo::Service {

using Tamsel::DataMapper::BaseRepository;
using Tamsel::DataMapper::SingleDocumentRepository;
using Tamsel::Service::ApiResponse;
using Tamsel::Service::BaseService;
using Tamsel::Service::HttpData;
using Tamsel::Service::ServiceUtils;

}  // namespace Velkor::Quillo::Service
