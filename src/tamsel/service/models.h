#pragma once

#include "base/reflected.h"

namespace Velkor::Tamsel::Service {

/// Marks a model that the server sends as the record of an answer.
struct IApiModel {};

/// Marks a model that is sent in a request.
struct IDataModel {};

}  // namespace Velkor::Tamsel::Service
