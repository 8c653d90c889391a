#pragma once

#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/conversion_schema.h"
#include "quillo/domain/ads/repeatable_ad_count.h"
#include "quillo/domain/analytics/events_count.h"
#include "tamsel/data_mapper/repository.h"

// The documents by which the game rations its ads and reports what they earn, each stored once per device. Their
// services load and save them with the service base's LoadOrCreateDocument and SaveDocument, which use these same
// repositories.

namespace Velkor::Quillo::Service {

using AdsCooldownRepository = Tamsel::DataMapper::SingleDocumentRepository<Domain::AdsCooldown>;
using RepeatableAdCountRepository = Tamsel::DataMapper::SingleDocumentRepository<Domain::RepeatableAdCount>;
using EventsCountRepository = Tamsel::DataMapper::SingleDocumentRepository<Domain::EventsCount>;
using ConversionSchemaRepository = Tamsel::DataMapper::SingleDocumentRepository<Domain::ConversionSchema>;
using ConversionSavedDataRepository = Tamsel::DataMapper::SingleDocumentRepository<Domain::ConversionSavedData>;

}  // namespace Velkor::Quillo::Service
