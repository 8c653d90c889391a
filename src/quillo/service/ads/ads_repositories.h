#pragma once

#include "quillo/service/datamapper/repositories.h"

// The documents by which the game rations its ads and reports what they earn, each stored once per device. Their
// services load and save them with the service base's LoadOrCreateDocument and SaveDocument, which use these same
// repositories.

namespace Velkor::Quillo::Service {

using Datamapper::AdsCooldownRepository;
using Datamapper::ConversionSavedDataRepository;
using Datamapper::ConversionSchemaRepository;
using Datamapper::EventsCountRepository;
using Datamapper::RepeatableAdCountRepository;

}  // namespace Velkor::Quillo::Service
